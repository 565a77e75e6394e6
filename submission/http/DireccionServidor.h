#pragma once

#include "submission/http/tfConexion.h"

#include <QString>

// How the server address of a request record goes out; the program and the checker read it alike.
namespace DireccionServidor {

// The port of a request that names none: the scheme's own, 443 with TLS and 80 without.
QString PuertoPorDefecto(bool ssl);

// Written back into the record: every "https://" and "http://" taken out of the server text (an
// "https://" there asks for TLS, so the request never goes out in plain text because of it), and
// an empty port filled with the scheme's own.
void Preparar(tfConexion &conexion);

} // namespace DireccionServidor
