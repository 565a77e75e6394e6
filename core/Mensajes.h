#pragma once

#include <QString>

// The file of the Catalan message library in the program folder.
inline constexpr char kMessageLibraryFile[] = "libFallix_ca.so";

// The text of a message code ("2003") from the message library. Only Catalan exists, so every
// language gets it. Without the library file in the program folder every code gives
// "No es troba la llibreria Fallix_ca.dll". A text that is no decimal code (a finished message
// passed by mistake) comes back unchanged instead of failing.
QString ObtenerMensaje(const QString &code, const QString &language);

// What the user reads for an error's message: the Catalan text of a message code ("1001", raised
// by the number and date helpers), any other text unchanged.
QString TextoDeError(const QString &mensaje);
