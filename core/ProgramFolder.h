#pragma once

#include <QString>

// The folder the programs and their data live in; every file of the system is addressed
// relative to it. By default the folder of the running executable; tests point it elsewhere.
namespace ProgramFolder {

QString path();
void setPath(const QString &folder);

// Absolute path of a file or folder given relative to the program folder ("Llistats/cp.bd").
QString file(const QString &relative);

} // namespace ProgramFolder
