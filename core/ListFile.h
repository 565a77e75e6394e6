#pragma once

#include <QString>
#include <QStringList>

// Shipped lookup lists: enciphered Windows-1252 text, one entry per line (CR LF or LF).
namespace ListFile {

// Deciphers the list in memory and returns its lines, header included. A line break at the end
// of the file does not add an empty last line. Throws EAppError naming the file.
QStringList readLines(const QString &path);

} // namespace ListFile
