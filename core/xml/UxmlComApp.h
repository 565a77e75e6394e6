#pragma once

#include "core/xml/XmlNode.h"

#include <optional>

// The converter exchange document, root `comApp`: the system lists the page files to convert under
// `workPaths`/`inFiles` and reads the converter's answer from `response`. Always plain UTF-8 XML.
namespace UxmlComApp {

class TXMLConfType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLConfType)
    TAVEX_XML_TEXT(lang)
    TAVEX_XML_TEXT(theme)
    TAVEX_XML_TEXT(responseType)
};

class TXMLParamsType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLParamsType)
    TAVEX_XML_TEXT(type)
    TAVEX_XML_TEXT(action)
};

class TXMLInFilesType : public Xml::TextList
{
public:
    TAVEX_XML_TEXT_LIST(TXMLInFilesType, inFile)
};

// Its own text goes through text()/setText(); `format` is the model's only attribute.
class TXMLInContentType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLInContentType)
    QString Get_format() const;
    void Set_format(const QString &value) const;
};

class TXMLInContentsType : public Xml::List<TXMLInContentType>
{
public:
    TAVEX_XML_LIST(TXMLInContentsType, TXMLInContentType, inContent)
};

class TXMLWorkPathsType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLWorkPathsType)
    TAVEX_XML_CHILD(TXMLInFilesType, inFiles)
    TAVEX_XML_CHILD(TXMLInContentsType, inContents)
    TAVEX_XML_TEXT(inDir)
    TAVEX_XML_TEXT(instancesDir)
    TAVEX_XML_TEXT(outFile)
    TAVEX_XML_TEXT(outDir)
};

class TXMLAppPathsType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLAppPathsType)
    TAVEX_XML_TEXT(jre)
    TAVEX_XML_TEXT(gent)
    TAVEX_XML_TEXT(controlPanel)
    TAVEX_XML_TEXT(signInterface)
    TAVEX_XML_TEXT(saveInterface)
    TAVEX_XML_TEXT(signDOC)
    TAVEX_XML_TEXT(signDOCjar)
    TAVEX_XML_TEXT(savePDFjar)
};

class TXMLPdfType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLPdfType)
    TAVEX_XML_TEXT(pages)
    TAVEX_XML_TEXT(pagewidth)
    TAVEX_XML_TEXT(pageheight)
};

class TXMLDataType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLDataType)
    TAVEX_XML_TEXT(date)
    TAVEX_XML_TEXT(nif)
    TAVEX_XML_TEXT(charge)
    TAVEX_XML_TEXT(organization)
    TAVEX_XML_TEXT(reason)
};

class TXMLAspectType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLAspectType)
    TAVEX_XML_TEXT(units)
    TAVEX_XML_TEXT(width)
    TAVEX_XML_TEXT(height)
    TAVEX_XML_TEXT(posX)
    TAVEX_XML_TEXT(posY)
    TAVEX_XML_TEXT(rotation)
    TAVEX_XML_TEXT(image)
};

class TXMLSignatureType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLSignatureType)
    TAVEX_XML_TEXT(visible)
    TAVEX_XML_TEXT(page)
    TAVEX_XML_CHILD(TXMLDataType, data)
    TAVEX_XML_CHILD(TXMLAspectType, aspect)
};

class TXMLSignaturePDFType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLSignaturePDFType)
    TAVEX_XML_CHILD(TXMLPdfType, pdf)
    TAVEX_XML_CHILD(TXMLSignatureType, signature)
};

class TXMLSavePDFType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLSavePDFType)
    TAVEX_XML_TEXT(position)
    TAVEX_XML_TEXT(width)
    TAVEX_XML_TEXT(height)
    TAVEX_XML_TEXT(posX)
    TAVEX_XML_TEXT(posY)
    TAVEX_XML_TEXT(color)
    TAVEX_XML_TEXT(image)
    TAVEX_XML_TEXT(text)
};

class TXMLErrorType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLErrorType)
    TAVEX_XML_TEXT(code)
    TAVEX_XML_TEXT(description)
    TAVEX_XML_TEXT(detail)
};

class TXMLResultType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLResultType)
    TAVEX_XML_TEXT(type)
    TAVEX_XML_TEXT(ext)
    TAVEX_XML_TEXT(content)
};

class TXMLResponseType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLResponseType)
    TAVEX_XML_TEXT(state)
    TAVEX_XML_CHILD(TXMLErrorType, error)
    TAVEX_XML_CHILD(TXMLResultType, result)
};

class TXMLComAppType : public Xml::Node
{
public:
    TAVEX_XML_NODE(TXMLComAppType)
    TAVEX_XML_CHILD(TXMLConfType, conf)
    TAVEX_XML_CHILD(TXMLParamsType, params)
    TAVEX_XML_CHILD(TXMLWorkPathsType, workPaths)
    TAVEX_XML_CHILD(TXMLAppPathsType, appPaths)
    TAVEX_XML_CHILD(TXMLSignaturePDFType, signaturePDF)
    TAVEX_XML_TEXT(signatureXMLZIP)
    TAVEX_XML_CHILD(TXMLSavePDFType, savePDF)
    TAVEX_XML_CHILD(TXMLResponseType, response)
};

using IXMLComAppType = TXMLComAppType;
using IXMLConfType = TXMLConfType;
using IXMLParamsType = TXMLParamsType;
using IXMLWorkPathsType = TXMLWorkPathsType;
using IXMLInFilesType = TXMLInFilesType;
using IXMLInContentsType = TXMLInContentsType;
using IXMLInContentType = TXMLInContentType;
using IXMLAppPathsType = TXMLAppPathsType;
using IXMLSignaturePDFType = TXMLSignaturePDFType;
using IXMLPdfType = TXMLPdfType;
using IXMLSignatureType = TXMLSignatureType;
using IXMLDataType = TXMLDataType;
using IXMLAspectType = TXMLAspectType;
using IXMLSavePDFType = TXMLSavePDFType;
using IXMLResponseType = TXMLResponseType;
using IXMLErrorType = TXMLErrorType;
using IXMLResultType = TXMLResultType;

inline TXMLComAppType GetComApp(const QDomDocument &document)
{
    return Xml::root<TXMLComAppType>(document, QStringLiteral("comApp"));
}

// The three file functions never raise: creating and loading give no document on any error,
// saving gives false.
std::optional<TXMLComAppType> CrearComApp();
std::optional<TXMLComAppType> CargarComApp(const QString &path);
// Writes the document as UTF-8 with its declaration, replacing the file whole.
bool GuardarComApp(const TXMLComAppType &comApp, const QString &path);

// The converter's answer: state "0" is success; state "1" with error code "0" is success with a
// notice to show; anything else, a missing answer included, is a failure whose message is the
// error description.
struct Respuesta
{
    enum Resultado { Exito, Aviso, Fallo };
    Resultado resultado;
    QString texto;
};
Respuesta LeerRespuesta(const TXMLComAppType &comApp);

} // namespace UxmlComApp
