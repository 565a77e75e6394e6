/*
 * Parses a reply into the typed company document, and any parse failure yields no document.
 */
#include "core/xml/UXMLDadesEmpreses.h"

#include "core/xml/XmlDocument.h"

namespace UXMLDadesEmpreses {

std::optional<TXMLEmpresesType> CargaEmpresesDeTexto(const QByteArray &reply)
{
    return Xml::orNothing([&] { return GetEmpreses(Xml::parse(reply, QString())); });
}

} // namespace UXMLDadesEmpreses
