/*
 * Creates, loads and saves the converter exchange document, reads and writes the `format`
 * attribute of an input content, and turns the converter's response into a result. Saving catches
 * EAppError, and creating and loading wrap their work in Xml::orNothing.
 */
#include "core/xml/UxmlComApp.h"

#include "core/AppError.h"
#include "core/FileIO.h"
#include "core/xml/XmlDocument.h"

namespace UxmlComApp {

namespace {

const QString kFormat = QStringLiteral("format");

} // namespace

QString TXMLInContentType::Get_format() const
{
    return element().attribute(kFormat);
}

void TXMLInContentType::Set_format(const QString &value) const
{
    QDomElement self = element();
    // The attribute value goes through Xml::storableText before being set.
    self.setAttribute(kFormat, Xml::storableText(value));
}

std::optional<TXMLComAppType> CrearComApp()
{
    return Xml::orNothing([] {
        return GetComApp(Xml::parse(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<comApp>\n</comApp>"), QString()));
    });
}

std::optional<TXMLComAppType> CargarComApp(const QString &path)
{
    return Xml::orNothing([&] { return GetComApp(Xml::parse(FileIO::readAll(path), path)); });
}

bool GuardarComApp(const TXMLComAppType &comApp, const QString &path)
{
    try {
        FileIO::writeAtomically(path, Xml::serialize(comApp.document()));
        return true;
    } catch (const EAppError &) {
        return false;
    }
}

Respuesta LeerRespuesta(const TXMLComAppType &comApp)
{
    const TXMLResponseType response = comApp.Get_response();
    const QString state = response.Get_state();
    // The state is compared as text, so " 0" or "00" is not success.
    if (state == u"0")
        return {Respuesta::Exito, QString()};
    const TXMLErrorType error = response.Get_error();
    // State "1" with any other code, or any other state, falls through to a failure.
    if (state == u"1" && error.Get_code() == u"0")
        return {Respuesta::Aviso, error.Get_description()};
    return {Respuesta::Fallo, error.Get_description()};
}

} // namespace UxmlComApp
