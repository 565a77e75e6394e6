/*
 * Converts one attachment between its XML element text and its name, format and data fields.
 * CreateDesdeXML parses an element text into a new object, and anexoXML writes the fields back as
 * indented element text with the name and data escaped.
 */
#include "output/TAnexo.h"

#include "core/Textos.h"
#include "output/VexdocXml.h"

namespace {

const QString kTab = QStringLiteral("\t");

} // namespace

TAnexo::TAnexo(QString nombre, QString datos, quint8 formato)
    : m_format(formato), m_data(std::move(datos)), m_name(std::move(nombre))
{
}

TAnexo TAnexo::CreateDesdeXML(const QString &attachmentText)
{
    TAnexo anexo;
    anexo.cargarAnexo(attachmentText);
    return anexo;
}

void TAnexo::cargarAnexo(const QString &attachmentText)
{
    QDomDocument document;
    m_attachmentText = VexdocXml::parseFragment(attachmentText, document);
    QDomElement attachment = document.documentElement();
    // A root other than attachment becomes a null element, so the name and data come out empty and
    // the format falls to ZLIB_B64.
    if (attachment.tagName() != QLatin1String("attachment"))
        attachment = QDomElement();
    m_name = VexdocXml::textOf(attachment.firstChildElement(QStringLiteral("name")));
    const QString format = VexdocXml::textOf(attachment.firstChildElement(QStringLiteral("format")));
    // Case is ignored, so "b64" gives B64; any other text, the empty one included, gives ZLIB_B64.
    m_format = format.toUpper() == QLatin1String("B64") ? B64 : ZLIB_B64;
    m_data = VexdocXml::textOf(attachment.firstChildElement(QStringLiteral("data")));
}

QString TAnexo::anexoXML() const
{
    const QString &crlf = VexdocXml::kCrLf;
    QString xml = kTab + QStringLiteral("<attachment>") + crlf;
    xml += kTab + kTab + QStringLiteral("<name>") + EscaparXML(m_name) + QStringLiteral("</name>") + crlf;
    // A format value other than B64 or ZLIB_B64 writes no format element at all.
    if (m_format == B64)
        xml += kTab + kTab + QStringLiteral("<format>B64</format>") + crlf;
    else if (m_format == ZLIB_B64)
        xml += kTab + kTab + QStringLiteral("<format>ZLIB_B64</format>") + crlf;
    // The data is the large part: appended once into room made for it, not through temporaries.
    const QString data = EscaparXML(m_data);
    xml.reserve(xml.size() + data.size() + 64);
    xml += kTab + kTab + QStringLiteral("<data>");
    xml += data;
    xml += QStringLiteral("</data>") + crlf;
    xml += kTab + QStringLiteral("</attachment>") + crlf;
    return xml;
}
