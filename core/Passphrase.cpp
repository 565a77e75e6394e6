/*
 * Loads the system passphrase from its setting file and caches it in one process-wide slot.
 * current fills the slot lazily; setCurrent overwrites it and forget clears it.
 */
#include "core/Passphrase.h"

#include "core/AppError.h"
#include "core/ProgramFolder.h"
#include "core/Windows1252.h"

#include <QFile>

#include <optional>

namespace {
std::optional<QByteArray> &held()
{
    static std::optional<QByteArray> bytes;
    return bytes;
}
} // namespace

namespace Passphrase {

QString defaultFile()
{
    return ProgramFolder::file(QStringLiteral("passphrase.cfg"));
}

QByteArray load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EAppError(QStringLiteral("No es pot llegir el fitxer de la clau %1: %2").arg(path, file.errorString()));
    // The bounded read keeps a file without line breaks from being read whole; a longer line fails
    // the length check below.
    const QByteArray firstLine = file.readLine(4096);
    QString text = QString::fromUtf8(firstLine);
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    if (text.size() != kLength || !Windows1252::canEncode(text))
        throw EAppError(QStringLiteral("El fitxer de la clau %1 no és vàlid: ha de tenir %2 caràcters.").arg(path).arg(kLength));
    return Windows1252::encode(text);
}

const QByteArray &current()
{
    // A load that throws leaves the slot empty, so the next call reads the file again.
    if (!held())
        held() = load(defaultFile());
    return *held();
}

void setCurrent(const QByteArray &bytes)
{
    held() = bytes;
}

void forget()
{
    held().reset();
}

} // namespace Passphrase
