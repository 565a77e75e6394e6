#pragma once

#include <QString>

// Help documents live in the help folder "Ajuda" as HTML. Callers name them as the program always
// has ("ajuda3.rvf"); this maps such a name to its file, so existence checks and loading agree.
namespace Ayuda {

QString ruta(const QString &nombre);
bool existe(const QString &nombre);

} // namespace Ayuda
