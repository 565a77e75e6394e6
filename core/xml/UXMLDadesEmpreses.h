#pragma once

#include "core/xml/XmlNode.h"

#include <QByteArray>

#include <optional>

// The company data service's reply: root `empreses` with one `empresa`, its economic data of one
// financial year and the distribution of its capital. Never stored; parsed in memory.
namespace UXMLDadesEmpreses {

class TXMLAccionistaType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLAccionistaType)
    TAVEX_XML_TEXT(anom)
    TAVEX_XML_TEXT(aplant)
    TAVEX_XML_TEXT(afact)
    TAVEX_XML_TEXT(apercent)
};

class TXMLDistribcapType : public Xml::List<TXMLAccionistaType>
{
public:
    TAVEX_XML_LIST(TXMLDistribcapType, TXMLAccionistaType, accionista)
};

class TXMLExerciciType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLExerciciType)
    TAVEX_XML_TEXT(any)
    TAVEX_XML_TEXT(plantilla)
    TAVEX_XML_TEXT(facturacio)
    TAVEX_XML_TEXT(export)
    TAVEX_XML_TEXT(actiu)
    TAVEX_XML_TEXT(pressupost)
    TAVEX_XML_CHILD(TXMLDistribcapType, distribcap)
};

class TXMLDadesecoType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLDadesecoType)
    TAVEX_XML_CHILD(TXMLExerciciType, exercici)
};

class TXMLEmpresaType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLEmpresaType)
    TAVEX_XML_TEXT(nif)
    TAVEX_XML_TEXT(nom)
    TAVEX_XML_TEXT(sigla)
    TAVEX_XML_TEXT(formjurid)
    TAVEX_XML_TEXT(adreca)
    TAVEX_XML_TEXT(cp)
    TAVEX_XML_TEXT(municipi)
    TAVEX_XML_TEXT(comarca)
    TAVEX_XML_TEXT(web)
    TAVEX_XML_TEXT(telefon)
    TAVEX_XML_TEXT(fax)
    TAVEX_XML_TEXT(anyfund)
    TAVEX_XML_TEXT(activitat)
    TAVEX_XML_TEXT(ccae)
    TAVEX_XML_TEXT(iae)
    TAVEX_XML_TEXT(animlucre)
    TAVEX_XML_CHILD(TXMLDadesecoType, dadeseco)
};

class TXMLEmpresesType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLEmpresesType)
    TAVEX_XML_CHILD(TXMLEmpresaType, empresa)
};

using IXMLEmpresesType = TXMLEmpresesType;
using IXMLEmpresaType = TXMLEmpresaType;
using IXMLDadesecoType = TXMLDadesecoType;
using IXMLExerciciType = TXMLExerciciType;
using IXMLDistribcapType = TXMLDistribcapType;
using IXMLAccionistaType = TXMLAccionistaType;

inline TXMLEmpresesType GetEmpreses(const QDomDocument &document)
{
    return Xml::root<TXMLEmpresesType>(document, QStringLiteral("empreses"));
}

// Parses the service's reply as it came over the wire: its encoding follows its own declaration
// or byte order mark. No document when the reply is empty, not well-formed or has another root.
std::optional<TXMLEmpresesType> CargaEmpresesDeTexto(const QByteArray &reply);

} // namespace UXMLDadesEmpreses
