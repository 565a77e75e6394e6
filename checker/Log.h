#pragma once

#include <QDateTime>
#include <QString>

// The checker's own log: "log/<name>" under the program folder, enciphered, one entry per line
// ("dd/mm/yyyy hh:mm:ss: text", lines joined by CR LF). A log grown past kLongitudMaximaLog
// characters starts over with the new entry.

inline const QString kFicheroLog = QStringLiteral("log.bd");
constexpr qsizetype kLongitudMaximaLog = 0x40300;

// Appends the entry stamped with the current time. False, and the file left as it was, on any
// failure, a log that does not decipher included; it never raises.
bool EscribirLog(const QString &texto, const QString &nombre);
bool EscribirLog(const QString &texto, const QString &nombre, const QDateTime &momento);
