/*
 * Holds a VEXDOC document as its pages, attachments and read instance, and turns it back into text
 * and bytes. cargarXML parses a whole text and replaces those parts only after every part has been
 * read, while agregarDocumento and the agregarAnexo methods append one part each. componerXML
 * builds the document text from the pages and attachments around empty process sections.
 * codificarXML and guardar start from that composed text, and convertirPDF hands the object itself
 * to the converter.
 */
#include "output/TXMLVEXDOC.h"

#include "core/AppError.h"
#include "core/FileIO.h"
#include "core/PayloadEncoding.h"
#include "core/Windows1252.h"
#include "output/ComandoJava.h"
#include "output/ConversorPDF.h"
#include "output/VexdocXml.h"

using VexdocXml::kCrLf;

TXMLVEXDOC::TXMLVEXDOC()
{
    // Starts from a minimal document that parses, so m_text is set and there are no pages,
    // attachments or instance.
    cargarXML(VexdocXml::kDeclaration + QStringLiteral("<vexdoc></vexdoc>"));
}

void TXMLVEXDOC::cargarXML(const QString &text)
{
    QDomDocument document;
    VexdocXml::parse(text, document);
    const QDomElement root = document.documentElement();
    // Any root other than vexdoc is refused before any member is changed.
    if (root.tagName() != QLatin1String("vexdoc"))
        throw EAppError(QStringLiteral("El XML no se corresponde con un XML VEXDOC."));

    // Read into locals and take them only when everything was read.
    std::vector<std::unique_ptr<TDocumento>> pages;
    // Pages are taken in document order; each TDocumento re-parses its serialised element and may
    // throw, which leaves the members untouched.
    for (QDomElement page = root.firstChildElement(QStringLiteral("vexpag")); !page.isNull();
         page = page.nextSiblingElement(QStringLiteral("vexpag")))
        pages.push_back(std::make_unique<TDocumento>(VexdocXml::serialise(page)));
    std::unique_ptr<TInstancia> instance;
    const QDomElement instanceElement = root.firstChildElement(QStringLiteral("instance"));
    if (!instanceElement.isNull())
        instance = std::make_unique<TInstancia>(VexdocXml::serialise(instanceElement));
    std::vector<std::unique_ptr<TAnexo>> attachments;
    // Only the first attachments element is read; with none, the null element has no children and
    // the list stays empty.
    const QDomElement list = root.firstChildElement(QStringLiteral("attachments"));
    for (QDomElement attachment = list.firstChildElement(QStringLiteral("attachment")); !attachment.isNull();
         attachment = attachment.nextSiblingElement(QStringLiteral("attachment")))
        attachments.push_back(std::make_unique<TAnexo>(TAnexo::CreateDesdeXML(VexdocXml::serialise(attachment))));

    // Assigned last, after every constructor that could throw has already run.
    m_text = text;
    m_pages = std::move(pages);
    m_attachments = std::move(attachments);
    m_instance = std::move(instance);
}

void TXMLVEXDOC::agregarDocumento(const QString &pageText)
{
    m_pages.push_back(std::make_unique<TDocumento>(pageText));
}

const TDocumento *TXMLVEXDOC::documento(int index) const
{
    // Negative or too large indexes give nullptr; with two pages, for example, index 2 returns
    // nullptr.
    return index >= 0 && index < numDocumentos() ? m_pages[std::size_t(index)].get() : nullptr;
}

QString TXMLVEXDOC::xmlDocumento(int index) const
{
    const TDocumento *page = documento(index);
    // For a page text "<vexpag/>" the result is CR LF, then "<vexpag/>", then CR LF.
    return page ? kCrLf + page->texto() + kCrLf : QString();
}

void TXMLVEXDOC::agregarAnexo(const QString &nombre, const QString &datos, quint8 formato)
{
    m_attachments.push_back(std::make_unique<TAnexo>(nombre, datos, formato));
}

void TXMLVEXDOC::agregarAnexoXML(const QString &attachmentText)
{
    m_attachments.push_back(std::make_unique<TAnexo>(TAnexo::CreateDesdeXML(attachmentText)));
}

const TAnexo *TXMLVEXDOC::anexo(int index) const
{
    return index >= 0 && index < numAnexos() ? m_attachments[std::size_t(index)].get() : nullptr;
}

QString TXMLVEXDOC::componerXML() const
{
    QString xml = VexdocXml::kDeclaration + kCrLf;
    xml += QStringLiteral("<vexdoc>") + kCrLf;
    for (int i = 0; i < numDocumentos(); ++i)
        xml += xmlDocumento(i);
    xml += QStringLiteral("<procedure></procedure>") + kCrLf;
    xml += QStringLiteral("<workflow>") + kCrLf + QStringLiteral("</workflow>") + kCrLf;
    // The instance section is always written empty; the TInstancia read by cargarXML is not used
    // here.
    xml += QStringLiteral("<instance>") + kCrLf + QStringLiteral("</instance>") + kCrLf;
    // The attachments carry the bulk of the text: make room for them once.
    QStringList attachments;
    qsizetype attachmentsSize = 0;
    for (const auto &attachment : m_attachments) {
        attachments << attachment->anexoXML();
        // Each attachment is serialised once and its length summed, so the reserve below covers
        // all of them plus 256 characters for the closing sections.
        attachmentsSize += attachments.last().size();
    }
    xml.reserve(xml.size() + attachmentsSize + 256);
    xml += QStringLiteral("<attachments>") + kCrLf;
    for (const QString &attachment : std::as_const(attachments))
        xml += attachment;
    xml += QStringLiteral("</attachments>") + kCrLf;
    xml += QStringLiteral("<security>") + kCrLf + QStringLiteral(" <signatures>") + kCrLf
         + QStringLiteral(" </signatures>") + kCrLf + QStringLiteral("</security>") + kCrLf;
    xml += QStringLiteral("</vexdoc>") + kCrLf;
    return xml;
}

QByteArray TXMLVEXDOC::codificarXML(int codificacion) const
{
    // A character outside the declared code page goes as a character reference: the agency reads
    // the text the form shows, pages included.
    switch (codificacion) {
    case Plano:
        // Every case starts from the same Windows-1252 bytes, and the Base64 results are converted
        // to Latin-1 bytes.
        return Windows1252::encodeXml(componerXML());
    case Base64:
        return CodificarBase64(Windows1252::encodeXml(componerXML())).toLatin1();
    case Zlib:
        return ComprimirTexto(Windows1252::encodeXml(componerXML()));
    case ZlibBase64:
        return ComprimirBase64(Windows1252::encodeXml(componerXML())).toLatin1();
    default:
        return QByteArray();
    }
}

void TXMLVEXDOC::guardar(const QString &ruta, int codificacion) const
{
    // An empty path is refused before anything is composed.
    if (ruta.isEmpty())
        throw EAppError(QStringLiteral("guardar:debe indicar una ruta"));
    // An unknown encoding value yields an empty array, and that empty array is what gets written.
    FileIO::writeAtomically(ruta, codificarXML(codificacion));
}

void TXMLVEXDOC::convertirPDF(const QString &java, const QString &carpetaConversor, const QString &salida,
                              const QString &codigo, const std::function<void(const QString &)> &aviso) const
{
    // The fonts folder is derived from the converter folder and the memory option from
    // ComandoJava::MemoriaFisicaKB(). The conversion reads this document as it stands.
    ConversorPDF::Parametros parametros{java, carpetaConversor, salida, codigo, ConversorPDF::carpetaFuentes(carpetaConversor),
                                        ComandoJava::opcionMemoria(ComandoJava::MemoriaFisicaKB())};
    ConversorPDF::convertir(*this, parametros, aviso);
}
