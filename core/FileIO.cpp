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
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EAppError(QStringLiteral("No es pot escriure el fitxer %1: %2").arg(path, file.errorString()));
}

} // namespace FileIO
