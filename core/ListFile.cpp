/*
 * Turns a shipped enciphered list into lines: deciphered, decoded from Windows-1252 and split on
 * LF.
 */
#include "core/ListFile.h"

#include "core/TCrypto.h"
#include "core/Windows1252.h"

namespace ListFile {

QStringList readLines(const QString &path)
{
    const QString text = Windows1252::decode(TCrypto().DesencriptarFicheroStream(path));
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        // Files with CR LF endings leave a CR on each line after the split on LF.
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

} // namespace ListFile
