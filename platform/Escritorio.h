#pragma once

#include <QString>

// Hands a file or an address to the desktop, which opens it with the user's chosen program.
namespace Escritorio {

// `destino` is a web or mail address ("https://...", "mailto:...") or a file path. Returns
// false when the desktop could not open it. Does not wait for the program it starts.
bool Abrir(const QString &destino);

} // namespace Escritorio
