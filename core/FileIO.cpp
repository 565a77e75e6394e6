#include "core/FileIO.h"

#include "core/AppError.h"

#include <QFile>
#include <QSaveFile>

namespace FileIO {

namespace {

QByteArray readOpened(QFile &file, const QString &path)
{
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EAppError(QStringLiteral("No es pot llegir el fitxer %1: %2").arg(path, file.errorString()));
    return bytes;
}

void open(QFile &file, const QString &path)
{
    if (!file.open(QIODevice::ReadOnly))
        throw EAppError(QStringLiteral("No es pot obrir el fitxer %1: %2").arg(path, file.errorString()));
}

constexpr QFileDevice::Permissions kSoloPropietario = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A QSaveFile keeps the mode of the file it replaces: the new one is the owner's only.
void openPrivately(QSaveFile &file, const QString &path)
{
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(kSoloPropietario))
        throw EAppError(QStringLiteral("No es pot escriure el fitxer %1: %2").arg(path, file.errorString()));
}

// The bytes are buffered: a write that fails while they go out (a full disk) shows only in the
// flush, which commit does not check. Without it an empty file would replace the old one.
void commit(QSaveFile &file, const QString &path)
{
    if (!file.flush() || !file.commit())
        throw EAppError(QStringLiteral("No es pot escriure el fitxer %1: %2").arg(path, file.errorString()));
}

} // namespace

QByteArray readAll(const QString &path)
{
    QFile file(path);
    open(file, path);
    return readOpened(file, path);
}

QByteArray readAll(const QString &path, qint64 maxSize)
{
    QFile file(path);
    open(file, path);
    if (file.size() > maxSize) {
        throw EAppError(QStringLiteral("El fitxer %1 és massa gran (%2 bytes) i no es llegeix: el màxim és de %3 MB.")
                            .arg(path).arg(file.size()).arg(maxSize / (1024 * 1024)));
    }
    return readOpened(file, path);
}

void writeAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    openPrivately(file, path);
    if (file.write(bytes) != bytes.size())
        file.cancelWriting();
    commit(file, path);
}

void copyPrivately(const QString &from, const QString &to)
{
    constexpr qint64 kBlock = 1024 * 1024;
    QFile source(from);
    open(source, from);
    QSaveFile target(to);
    openPrivately(target, to);
    while (!source.atEnd()) {
        const QByteArray block = source.read(kBlock);
        if (source.error() != QFileDevice::NoError)
            throw EAppError(QStringLiteral("No es pot llegir el fitxer %1: %2").arg(from, source.errorString()));
        if (target.write(block) != block.size())
            target.cancelWriting();
    }
    commit(target, to);
}

} // namespace FileIO
