#pragma once

#include "core/xml/Uxmlini.h"
#include "submission/http/tfConexion.h"

// Whether the agency's server is spoken to over TLS, for every reader of the configuration (the
// calls, the checker's request, the connection settings). TLS is left out only when the
// configuration asks for plain HTTP in so many words ("True", what the connection settings write
// for it); any other text, an empty or missing one included, keeps TLS, so personal data never
// goes out in clear because of a damaged setting.
bool ServidorConTLS(const Uxmlini::TXMLServletType &servlet);

// The request record for one service of the agency's server as the configuration names it: the
// server's address and port, TLS, a POST, and the program's own proxy with its login when the
// configuration switches it on. The caller adds the path's fields and the receive limit.
tfConexion ConexionServidor(const Uxmlini::TXMLIniType &ini, const QString &ruta);
