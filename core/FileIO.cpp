#include "core/FileIO.h"

#include "core/AppError.h"

#include <QFile>
#include <QSaveFile>

namespace FileIO {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EAppError(QStringLiteral("No es pot obrir el fitxer %1: %2").arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EAppError(QStringLiteral("No es pot llegir el fitxer %1: %2").arg(path, file.errorString()));
    return bytes;
}

void writeAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EAppError(QStringLiteral("No es pot escriure el fitxer %1: %2").arg(path, file.errorString()));
}

} // namespace FileIO
