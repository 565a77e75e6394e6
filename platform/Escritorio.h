#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Hands a file or an address to the desktop, which opens it with the user's chosen program.
namespace Escritorio {

// `destino` is a web or mail address ("https://...", "mailto:...") or a file path. Returns
// false when the desktop could not open it. Does not wait for the program it starts.
bool Abrir(const QString &destino);

// What hands an address to the desktop; true when the desktop took it.
using Apertura = std::function<bool(const QUrl &)>;
// Tests put their own desktop in place; an empty one gives back the real desktop.
void Instalar(Apertura apertura);

} // namespace Escritorio
