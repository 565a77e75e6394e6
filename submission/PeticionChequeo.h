#pragma once

#include "core/xml/Uxmlini.h"

#include <QDomDocument>
#include <QString>

// The check request the configuration panel hands to the checker: what to test (the PDF reader, the
// Java runtime, the proxy and the two services of the agency's server), taken from the
// configuration. It lies in the program folder only while the checker runs, enciphered like every
// other data file, since it may carry the proxy password.
namespace PeticionChequeo {

// "check.xml" in the program folder.
QString Ruta();

// The request document for the configuration. The proxy's server, port and login are written only
// when the configuration uses a proxy ("si"); both services are tested over TLS exactly when the
// program's calls use it (ServidorConTLS).
QDomDocument Construir(const Uxmlini::TXMLIniType &ini);

// Writes the request enciphered into Ruta(), replacing any old one whole, readable by its owner only.
void Escribir(const QDomDocument &peticion);

} // namespace PeticionChequeo
