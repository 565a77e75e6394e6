#pragma once

#include "core/xml/XmlNode.h"

// The application file: root `solicitud` with the header `cabecera` and the form's data `datos`
// (its fields `campos`, its grids `tablas` and the attachments `anexos`).
namespace FicheroDatos {

class TXMLCampoType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLCampoType)
    TAVEX_XML_TEXT(nombre)
    TAVEX_XML_TEXT(valor)
};

class TXMLCamposType : public Xml::List<TXMLCampoType>
{
public:
    TAVEX_XML_LIST(TXMLCamposType, TXMLCampoType, campo)
};

// One grid row: its cells in column order.
class TXMLFilaType : public Xml::TextList
{
public:
    TAVEX_XML_TEXT_LIST(TXMLFilaType, columna)
};

class TXMLFilasType : public Xml::List<TXMLFilaType>
{
public:
    TAVEX_XML_LIST(TXMLFilasType, TXMLFilaType, fila)
};

class TXMLTablaType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLTablaType)
    TAVEX_XML_TEXT(id)
    TAVEX_XML_CHILD(TXMLFilasType, filas)
};

class TXMLTablasType : public Xml::List<TXMLTablaType>
{
public:
    TAVEX_XML_LIST(TXMLTablasType, TXMLTablaType, tabla)
};

class TXMLDatos_anexoType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLDatos_anexoType)
    TAVEX_XML_CHILD(TXMLCamposType, campos)
    TAVEX_XML_CHILD(TXMLTablasType, tablas)
};

class TXMLAnexoType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLAnexoType)
    TAVEX_XML_TEXT(id)
    TAVEX_XML_CHILD(TXMLDatos_anexoType, datos_anexo)
};

class TXMLAnexosType : public Xml::List<TXMLAnexoType>
{
public:
    TAVEX_XML_LIST(TXMLAnexosType, TXMLAnexoType, anexo)
};

class TXMLDatosType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLDatosType)
    TAVEX_XML_CHILD(TXMLCamposType, campos)
    TAVEX_XML_CHILD(TXMLTablasType, tablas)
    TAVEX_XML_CHILD(TXMLAnexosType, anexos)
};

class TXMLCabeceraType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLCabeceraType)
    TAVEX_XML_TEXT(versionform)
    TAVEX_XML_TEXT(versionproy)
    TAVEX_XML_TEXT(version)
    TAVEX_XML_TEXT(hash)
    TAVEX_XML_TEXT(estado)
    TAVEX_XML_TEXT(codigoVORIK)
    TAVEX_XML_TEXT(cdnumrefdocum)
    TAVEX_XML_TEXT(fcregistro)
    TAVEX_XML_TEXT(dsdestino)
    TAVEX_XML_TEXT(codigoSeguro)
};

class TXMLSolicitudType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLSolicitudType)
    TAVEX_XML_CHILD(TXMLCabeceraType, cabecera)
    TAVEX_XML_CHILD(TXMLDatosType, datos)
};

using IXMLSolicitudType = TXMLSolicitudType;
using IXMLCabeceraType = TXMLCabeceraType;
using IXMLDatosType = TXMLDatosType;
using IXMLCamposType = TXMLCamposType;
using IXMLCampoType = TXMLCampoType;
using IXMLTablasType = TXMLTablasType;
using IXMLTablaType = TXMLTablaType;
using IXMLFilasType = TXMLFilasType;
using IXMLFilaType = TXMLFilaType;
using IXMLAnexosType = TXMLAnexosType;
using IXMLAnexoType = TXMLAnexoType;
using IXMLDatos_anexoType = TXMLDatos_anexoType;

// The typed root of an application file document, created when the document has none.
inline TXMLSolicitudType GetSolicitud(const QDomDocument &document)
{
    return Xml::root<TXMLSolicitudType>(document, QStringLiteral("solicitud"));
}

// The integrity hash: empties the header's `hash`, takes SHA-256 of the `solicitud` element as the
// serialiser writes it, writes the 64 upper-case digits into `hash` and returns them.
QString ActualizarHash(const TXMLSolicitudType &solicitud);

} // namespace FicheroDatos
