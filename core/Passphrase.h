#pragma once

#include <QByteArray>
#include <QString>

// The system passphrase is a setting shipped beside the programs, never a constant in the code.
// It is held as its Windows-1252 bytes, never logged or shown.
namespace Passphrase {

constexpr int kLength = 50;

// The settings file beside the programs.
QString defaultFile();

// Reads a passphrase file: its first line, exactly kLength Windows-1252 characters.
// Throws EAppError naming the file when it is missing or malformed.
QByteArray load(const QString &path);

// The passphrase in use: the one set explicitly, else the one of defaultFile(), read once.
const QByteArray &current();
void setCurrent(const QByteArray &bytes);
// Forgets the passphrase in use: the next current() reads the setting file again.
void forget();

} // namespace Passphrase
