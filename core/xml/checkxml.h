/*
 * Binds the check-request document. GetMovrel returns the root `Movrel`: it creates it in a
 * document without a root, and raises EAppError for a root of another name. From there, getters
 * reach text settings and nested views. urls and Certificados are lists of url and certificado
 * items, and each url holds a parametros list of parametro name/value pairs. Any getter creates
 * its element empty when it is missing.
 */
#pragma once

#include "core/xml/XmlNode.h"

// The check request the main program hands to the checker: root `Movrel` with the language, the
// proxy, the server addresses to test, the PDF reader and Java checks and the certificates.
// Element names are case-sensitive (`Acrobat`, `Java`, `Certificados` begin with a capital).
namespace checkxml {

class TXMLConf_internetType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLConf_internetType)
    TAVEX_XML_TEXT(proxy)
    TAVEX_XML_TEXT(servidor)
    TAVEX_XML_TEXT(port)
    TAVEX_XML_TEXT(usuario)
    TAVEX_XML_TEXT(password)
};

class TXMLParametroType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLParametroType)
    TAVEX_XML_TEXT(nombre)
    TAVEX_XML_TEXT(valor)
};

class TXMLParametrosType : public Xml::List<TXMLParametroType>
{
public:
    // Get_parametro(index) raises EAppError outside 0..Count()-1, and Add appends an empty
    // parametro.
    TAVEX_XML_LIST(TXMLParametrosType, TXMLParametroType, parametro)
};

class TXMLUrlType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLUrlType)
    TAVEX_XML_TEXT(servidor)
    TAVEX_XML_TEXT(port)
    TAVEX_XML_TEXT(ssl)
    TAVEX_XML_TEXT(ruta)
    TAVEX_XML_TEXT(metodo)
    TAVEX_XML_TEXT(descripcion)
    TAVEX_XML_CHILD(TXMLParametrosType, parametros)
};

class TXMLUrlsType : public Xml::List<TXMLUrlType>
{
public:
    // Items are only the direct `url` children of `urls`; other child elements are not counted.
    TAVEX_XML_LIST(TXMLUrlsType, TXMLUrlType, url)
};

class TXMLAcrobatType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLAcrobatType)
    TAVEX_XML_TEXT(check)
    TAVEX_XML_TEXT(version)
    TAVEX_XML_TEXT(ruta)
};

class TXMLJavaType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLJavaType)
    TAVEX_XML_TEXT(check)
    TAVEX_XML_TEXT(version)
    TAVEX_XML_TEXT(ruta)
};

class TXMLCertificadoType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLCertificadoType)
    TAVEX_XML_TEXT(nombre)
    TAVEX_XML_TEXT(huella)
    TAVEX_XML_TEXT(nserie)
};

class TXMLCertificadosType : public Xml::List<TXMLCertificadoType>
{
public:
    TAVEX_XML_LIST(TXMLCertificadosType, TXMLCertificadoType, certificado)
};

class TXMLMovrelType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLMovrelType)
    TAVEX_XML_TEXT(idioma)
    TAVEX_XML_CHILD(TXMLConf_internetType, conf_internet)
    TAVEX_XML_CHILD(TXMLUrlsType, urls)
    TAVEX_XML_CHILD(TXMLAcrobatType, Acrobat)
    TAVEX_XML_CHILD(TXMLJavaType, Java)
    TAVEX_XML_CHILD(TXMLCertificadosType, Certificados)
};

using IXMLMovrelType = TXMLMovrelType;
using IXMLConf_internetType = TXMLConf_internetType;
using IXMLUrlsType = TXMLUrlsType;
using IXMLUrlType = TXMLUrlType;
using IXMLParametrosType = TXMLParametrosType;
using IXMLParametroType = TXMLParametroType;
using IXMLAcrobatType = TXMLAcrobatType;
using IXMLJavaType = TXMLJavaType;
using IXMLCertificadosType = TXMLCertificadosType;
using IXMLCertificadoType = TXMLCertificadoType;

inline TXMLMovrelType GetMovrel(const QDomDocument &document)
{
    return Xml::root<TXMLMovrelType>(document, QStringLiteral("Movrel"));
}

} // namespace checkxml
