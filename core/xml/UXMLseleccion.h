#pragma once

#include "core/xml/XmlNode.h"

// The lookup-list document: root `form` with the pick list's caption, language, row colouring and
// columns under `config`, and its rows under `datos`.
namespace UXMLseleccion {

class TXMLColumnaType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLColumnaType)
    TAVEX_XML_TEXT(nombre)
    TAVEX_XML_TEXT(tamanyo)
    TAVEX_XML_TEXT(exportacion)
    TAVEX_XML_TEXT(busqueda)
    TAVEX_XML_TEXT(oculto)
};

class TXMLColumnasType : public Xml::List<TXMLColumnaType>
{
public:
    TAVEX_XML_LIST(TXMLColumnasType, TXMLColumnaType, columna)
};

class TXMLConfigType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLConfigType)
    TAVEX_XML_TEXT(caption)
    TAVEX_XML_TEXT(idioma)
    TAVEX_XML_TEXT(duplicados)
    TAVEX_XML_CHILD(TXMLColumnasType, columnas)
};

// One row: its cells in column order.
class TXMLFilaType : public Xml::TextList
{
public:
    TAVEX_XML_TEXT_LIST(TXMLFilaType, col)
};

class TXMLDatosType : public Xml::List<TXMLFilaType>
{
public:
    TAVEX_XML_LIST(TXMLDatosType, TXMLFilaType, fila)
};

class TXMLFormType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLFormType)
    TAVEX_XML_CHILD(TXMLConfigType, config)
    TAVEX_XML_CHILD(TXMLDatosType, datos)
};

using IXMLFormType = TXMLFormType;
using IXMLConfigType = TXMLConfigType;
using IXMLColumnasType = TXMLColumnasType;
using IXMLColumnaType = TXMLColumnaType;
using IXMLDatosType = TXMLDatosType;
using IXMLFilaType = TXMLFilaType;

inline TXMLFormType GetForm(const QDomDocument &document)
{
    return Xml::root<TXMLFormType>(document, QStringLiteral("form"));
}

} // namespace UXMLseleccion
