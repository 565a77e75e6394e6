/*
 * Binds the configuration document. GetIni returns the root element `ini` as a view: it creates
 * that root in a document that has none, and raises EAppError when the root has another name. Each
 * getter creates its element empty when it is missing, so reading alone can add elements to the
 * tree. The I-prefixed aliases name the same classes.
 */
#pragma once

#include "core/xml/XmlNode.h"

// The configuration document: root `ini` with the proxy, the agency's server, and the paths of the
// PDF reader and the Java runtime.
namespace Uxmlini {

class TXMLProxyType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLProxyType)
    TAVEX_XML_TEXT(activo)
    TAVEX_XML_TEXT(server)
    TAVEX_XML_TEXT(pport)
    TAVEX_XML_TEXT(autentificacion)
    TAVEX_XML_TEXT(user)
    TAVEX_XML_TEXT(pwd)
};

class TXMLServletType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLServletType)
    TAVEX_XML_TEXT(servidor)
    TAVEX_XML_TEXT(puerto)
    TAVEX_XML_TEXT(obtener)
    TAVEX_XML_TEXT(procesar)
    TAVEX_XML_TEXT(registrar)
    TAVEX_XML_TEXT(datosempresa)
    TAVEX_XML_TEXT(modo)
};

class TXMLAcrobatType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLAcrobatType)
    TAVEX_XML_TEXT(valor)
};

class TXMLJavaType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLJavaType)
    TAVEX_XML_TEXT(valor)
};

class TXMLIniType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLIniType)
    TAVEX_XML_CHILD(TXMLProxyType, proxy)
    TAVEX_XML_CHILD(TXMLServletType, servlet)
    TAVEX_XML_CHILD(TXMLAcrobatType, acrobat)
    TAVEX_XML_CHILD(TXMLJavaType, java)
};

using IXMLIniType = TXMLIniType;
using IXMLProxyType = TXMLProxyType;
using IXMLServletType = TXMLServletType;
using IXMLAcrobatType = TXMLAcrobatType;
using IXMLJavaType = TXMLJavaType;

inline TXMLIniType GetIni(const QDomDocument &document)
{
    return Xml::root<TXMLIniType>(document, QStringLiteral("ini"));
}

} // namespace Uxmlini
