/*
 * Tests how TXMLVEXDOC builds, reads and encodes a VEXDOC: the fixed section layout, how added
 * pages are normalised or refused, how attachment blocks are written and escaped, the four byte
 * encodings and saving, and loading pages, instance and attachments back from text. Every test
 * starts from a fresh document. The helper page() builds a valid page and messageOf() captures
 * EAppError messages. The last test hands the composed bytes to a Python XML parser, so an
 * independent reader confirms the structure.
 */
#include "output/TXMLVEXDOC.h"

#include "core/AppError.h"
#include "core/FileIO.h"
#include "core/PayloadEncoding.h"
#include "core/Windows1252.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Prepended to inputs to check that a leading declaration is accepted and stripped from stored
// pages.
const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1252\"?>");

// The body sits inside CDATA, so characters such as < and & in it stay page text and never become
// markup.
QString page(const QString &body)
{
    return QStringLiteral("<vexpag><html><![CDATA[<html><body><p>%1</p></body></html>]]></html></vexpag>").arg(body);
}

// Returns the message of a thrown EAppError, or the "(no error)" marker so a missing error fails
// the comparison visibly; other exception types propagate to the test.
QString messageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const EAppError &e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

TEST(TXMLVEXDOC, NewDocumentComposesTheFixedSections)
{
    // Sections come in this fixed order with CRLF line ends, and the signatures lines are indented
    // by one space.
    const QString expected = kDeclaration + QStringLiteral(
        "\r\n<vexdoc>\r\n<procedure></procedure>\r\n<workflow>\r\n</workflow>\r\n<instance>\r\n</instance>\r\n"
        "<attachments>\r\n</attachments>\r\n<security>\r\n <signatures>\r\n </signatures>\r\n</security>\r\n</vexdoc>\r\n");
    TXMLVEXDOC doc;
    EXPECT_EQ(doc.componerXML(), expected);
    EXPECT_EQ(doc.numDocumentos(), 0);
    EXPECT_EQ(doc.numAnexos(), 0);
    // A new document has no instance until one is loaded by cargarXML.
    EXPECT_EQ(doc.instancia(), nullptr);
}

// The name becomes the test name suffix through the generator lambda below.
struct PageCase
{
    const char *name;
    QString given;
    QString stored;
};

class PageNormalisation : public testing::TestWithParam<PageCase> {};

TEST_P(PageNormalisation, StoresThePageText)
{
    TXMLVEXDOC doc;
    doc.agregarDocumento(GetParam().given);
    ASSERT_EQ(doc.numDocumentos(), 1);
    EXPECT_EQ(doc.documento(0)->texto(), GetParam().stored);
    // xmlDocumento wraps the stored page text in one CRLF before and one after.
    EXPECT_EQ(doc.xmlDocumento(0), QStringLiteral("\r\n") + GetParam().stored + QStringLiteral("\r\n"));
}

// A page is kept as is, loses its declaration, or is cut to the first vexpag of a whole vexdoc; a
// different root element is stored unchanged.
INSTANTIATE_TEST_SUITE_P(Pages, PageNormalisation, testing::Values(
    PageCase{"plain_page_unchanged", page(QStringLiteral("u")), page(QStringLiteral("u"))},
    PageCase{"declaration_removed", kDeclaration + page(QStringLiteral("u")), page(QStringLiteral("u"))},
    PageCase{"whole_document_keeps_first_page",
             kDeclaration + QStringLiteral("<vexdoc><vexpag><p>u</p></vexpag><vexpag><p>dos</p></vexpag></vexdoc>"),
             QStringLiteral("<vexpag><p>u</p></vexpag>")},
    PageCase{"other_root_unchanged", QStringLiteral("<pagina a=\"1\"/>"), QStringLiteral("<pagina a=\"1\"/>")}),
    [](const testing::TestParamInfo<PageCase> &info) { return std::string(info.param.name); });

TEST(TXMLVEXDOC, ABrokenPageIsRefusedAndNotAdded)
{
    TXMLVEXDOC doc;
    doc.agregarDocumento(page(QStringLiteral("u")));
    const QString before = doc.componerXML();
    // Unclosed element, two roots, empty text and an internal DTD with an entity are all refused
    // with the same message prefix.
    for (const QString &broken : {QStringLiteral("<vexpag><p></vexpag>"), QStringLiteral("<a/><b/>"), QString(),
                                  QStringLiteral("<!DOCTYPE vexpag [<!ENTITY x \"y\">]><vexpag>&x;</vexpag>")}) {
        EXPECT_TRUE(messageOf([&] { doc.agregarDocumento(broken); })
                        .startsWith(QStringLiteral("Error al abrir el XML del proceso: ")));
    }
    // A refused page adds nothing and leaves the composed text exactly as before.
    EXPECT_EQ(doc.numDocumentos(), 1);
    EXPECT_EQ(doc.componerXML(), before);
}

TEST(TXMLVEXDOC, IndexesOutOfRangeGiveNothing)
{
    TXMLVEXDOC doc;
    doc.agregarDocumento(page(QStringLiteral("u")));
    // -1 and the count are the nearest indexes outside the range on each side.
    for (int index : {-1, doc.numDocumentos()}) {
        EXPECT_EQ(doc.documento(index), nullptr);
        EXPECT_TRUE(doc.xmlDocumento(index).isEmpty());
    }
}

TEST(TXMLVEXDOC, AttachmentLinesFollowTheFormat)
{
    TXMLVEXDOC doc;
    doc.agregarAnexo(QStringLiteral("a.pdf"), QStringLiteral("QUJD"), TAnexo::B64);
    doc.agregarAnexo(QStringLiteral("b.xml"), QStringLiteral("eJw="), TAnexo::ZLIB_B64);
    // A format value without a name of its own gets no format element; only name and data are
    // written.
    doc.agregarAnexo(QStringLiteral("c.bin"), QStringLiteral("Zm9v"), 2);
    const QString xml = doc.componerXML();
    // Each attachment is a tab-indented block with CRLF line ends, in the order the attachments
    // were added.
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<attachments>\r\n"
        "\t<attachment>\r\n\t\t<name>a.pdf</name>\r\n\t\t<format>B64</format>\r\n\t\t<data>QUJD</data>\r\n\t</attachment>\r\n"
        "\t<attachment>\r\n\t\t<name>b.xml</name>\r\n\t\t<format>ZLIB_B64</format>\r\n\t\t<data>eJw=</data>\r\n\t</attachment>\r\n"
        "\t<attachment>\r\n\t\t<name>c.bin</name>\r\n\t\t<data>Zm9v</data>\r\n\t</attachment>\r\n"
        "</attachments>\r\n")));
}

TEST(TXMLVEXDOC, AttachmentNamesCannotChangeTheStructure)
{
    TXMLVEXDOC doc;
    // The name holds every XML special character plus closing and opening tags; reading the
    // document back must give one attachment with this exact name and unchanged data, which shows
    // the composer escapes names.
    const QString hostile = QStringLiteral("a&b<c>\"</name><data>x</data>.pdf");
    doc.agregarAnexo(hostile, QStringLiteral("QUJD"), TAnexo::B64);
    TXMLVEXDOC read;
    read.cargarXML(doc.componerXML());
    ASSERT_EQ(read.numAnexos(), 1);
    EXPECT_EQ(read.anexo(0)->nombre(), hostile);
    EXPECT_EQ(read.anexo(0)->datos(), QStringLiteral("QUJD"));
}

TEST(TXMLVEXDOC, EncodingsGiveBackTheComposedBytes)
{
    TXMLVEXDOC doc;
    doc.agregarDocumento(page(QStringLiteral("Sol·licitud d'ajut: 1.000 € à l'empresa")));
    const QByteArray plain = doc.codificarXML(TXMLVEXDOC::Plano);
    EXPECT_EQ(plain, Windows1252::encode(doc.componerXML()));
    // The non-ASCII characters must appear as single Windows-1252 bytes, not multi-byte UTF-8
    // sequences.
    EXPECT_TRUE(plain.contains("Sol\xB7licitud d'ajut: 1.000 \x80 \xE0 l'empresa"));
    // Each of the other encodings must decode back to exactly the Plano bytes. The Base64 forms
    // are ASCII, so fromLatin1 is enough to turn them into text.
    EXPECT_EQ(DecodificarBase64(QString::fromLatin1(doc.codificarXML(TXMLVEXDOC::Base64))), plain);
    EXPECT_EQ(DescomprimirTexto(doc.codificarXML(TXMLVEXDOC::Zlib)), plain);
    EXPECT_EQ(DescomprimirBase64(QString::fromLatin1(doc.codificarXML(TXMLVEXDOC::ZlibBase64)))->data(), plain);
    EXPECT_TRUE(doc.codificarXML(7).isEmpty());
}

TEST(TXMLVEXDOC, SavingNeedsAPathAndWritesTheEncodedBytes)
{
    QTemporaryDir dir;
    TXMLVEXDOC doc;
    // An empty path is refused before any file is created in the directory.
    EXPECT_EQ(messageOf([&] { doc.guardar(QString(), TXMLVEXDOC::Plano); }), QStringLiteral("guardar:debe indicar una ruta"));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    const QString path = dir.filePath(QStringLiteral("vexdoc.zlib"));
    doc.guardar(path, TXMLVEXDOC::Zlib);
    // The saved file must hold the same bytes that codificarXML returns for the chosen encoding.
    EXPECT_EQ(DescomprimirTexto(FileIO::readAll(path)), doc.codificarXML(TXMLVEXDOC::Plano));

    // An unknown encoding code gives empty bytes, so saving with it overwrites the earlier file
    // with an empty one.
    doc.guardar(path, 7);
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST(TXMLVEXDOC, ReadingATextTakesPagesInstanceAndAttachments)
{
    // Two pages, an empty workflow, an instance, and two attachments: one has a lower-case format
    // and the other has no format element.
    const QString text = kDeclaration + QStringLiteral(
        "<vexdoc><vexpag><p>1</p></vexpag><vexpag><p>2</p></vexpag><workflow/>"
        "<instance><estat>x</estat></instance>"
        "<attachments><attachment><name>m.pdf</name><format>b64</format><data>QUJD</data></attachment>"
        "<attachment><name>d.xml</name><data>eJw=</data></attachment></attachments></vexdoc>");
    TXMLVEXDOC doc;
    doc.cargarXML(text);
    ASSERT_EQ(doc.numDocumentos(), 2);
    EXPECT_EQ(doc.documento(1)->texto(), QStringLiteral("<vexpag><p>2</p></vexpag>"));
    ASSERT_NE(doc.instancia(), nullptr);
    EXPECT_EQ(doc.instancia()->texto(), QStringLiteral("<instance><estat>x</estat></instance>"));
    ASSERT_EQ(doc.numAnexos(), 2);
    EXPECT_EQ(doc.anexo(0)->formato(), TAnexo::B64);          // compared upper-cased
    EXPECT_EQ(doc.anexo(1)->formato(), TAnexo::ZLIB_B64);     // missing format element
    EXPECT_EQ(doc.anexo(1)->nombre(), QStringLiteral("d.xml"));
    // The instance section is always written empty.
    EXPECT_TRUE(doc.componerXML().contains(QStringLiteral("<instance>\r\n</instance>\r\n")));

    // Neither a wrong root nor malformed text may change the loaded document; the two cases give
    // different messages.
    const QString before = doc.componerXML();
    EXPECT_EQ(messageOf([&] { doc.cargarXML(kDeclaration + QStringLiteral("<altre/>")); }),
              QStringLiteral("El XML no se corresponde con un XML VEXDOC."));
    EXPECT_TRUE(messageOf([&] { doc.cargarXML(QStringLiteral("<vexdoc>")); })
                    .startsWith(QStringLiteral("Error al abrir el XML del proceso: ")));
    EXPECT_EQ(doc.componerXML(), before);
}

// The composed document, decoded from Windows-1252, read by Python's XML library: what another
// program that receives it would see.
QJsonObject readWithPython(const QByteArray &bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.xml"));
    FileIO::writeAtomically(path, bytes);
    // The script decodes the file as cp1252 and parses everything after the first "?>". It joins
    // each page's text and Base64-decodes each attachment, inflating it when its format is
    // ZLIB_B64. It then prints root tag, page texts and each attachment's SHA-256 and size as
    // JSON.
    const char *script = R"PY(
import base64, hashlib, json, sys, zlib
import xml.etree.ElementTree as ET
text = open(sys.argv[1], 'rb').read().decode('cp1252')
root = ET.fromstring(text.split('?>', 1)[1])
pages = [''.join(p.itertext()) for p in root.findall('vexpag')]
attachments = []
for a in root.findall('attachments/attachment'):
    data = base64.b64decode(a.findtext('data'))
    if a.findtext('format') == 'ZLIB_B64':
        data = zlib.decompress(data)
    attachments.append({'name': a.findtext('name'), 'sha256': hashlib.sha256(data).hexdigest(), 'size': len(data)})
print(json.dumps({'root': root.tag, 'pages': pages, 'attachments': attachments}))
)PY";
    QProcess python;
    python.start(QStringLiteral(TAVEX_PYTHON3), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    // Waits at most 60 seconds; on a non-zero exit code the interpreter's stderr is shown with the
    // failure.
    python.waitForFinished(60000);
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

TEST(TXMLVEXDOC, AnIndependentReaderSeesPagesAndAttachments)
{
    // 3 MiB of random bytes from the fixed seed 42: a large attachment that is the same on every
    // run.
    QByteArray report(3 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(42);
    for (char &b : report)
        b = char(generator.bounded(256));
    // Attachment data with & and non-ASCII text, taken as UTF-8 bytes.
    const QByteArray data = QStringLiteral("<dades><nom>Cooperativa l'Àliga & Cia</nom></dades>").toUtf8();

    TXMLVEXDOC doc;
    const QStringList texts = {QStringLiteral("Pàgina u: Sol·licitud"), QStringLiteral("Pàgina dos: 1.250,00 €"),
                               QStringLiteral("Pàgina tres: <b> & \"c\"")};
    for (const QString &t : texts)
        doc.agregarDocumento(kDeclaration + page(t));
    doc.agregarAnexo(QStringLiteral("Memòria & <annex>.pdf"), ComprimirBase64(report), TAnexo::ZLIB_B64);
    doc.agregarAnexo(QStringLiteral("xmlvorik.xml"), TextoABase64(data), TAnexo::B64);

    const QJsonObject read = readWithPython(doc.codificarXML(TXMLVEXDOC::Plano));
    EXPECT_EQ(read.value(QStringLiteral("root")).toString(), QStringLiteral("vexdoc"));
    const QJsonArray pages = read.value(QStringLiteral("pages")).toArray();
    ASSERT_EQ(pages.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_TRUE(pages[i].toString().contains(texts[i])) << pages[i].toString().toStdString();

    const QJsonArray attachments = read.value(QStringLiteral("attachments")).toArray();
    ASSERT_EQ(attachments.size(), 2);
    const struct {
        QString name;
        QByteArray bytes;
    } expected[] = {{QStringLiteral("Memòria & <annex>.pdf"), report}, {QStringLiteral("xmlvorik.xml"), data}};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject a = attachments[i].toObject();
        EXPECT_EQ(a.value(QStringLiteral("name")).toString(), expected[i].name);
        // Size and SHA-256 compare the decoded bytes without printing megabytes of data when they
        // differ.
        EXPECT_EQ(a.value(QStringLiteral("size")).toInteger(), expected[i].bytes.size());
        EXPECT_EQ(a.value(QStringLiteral("sha256")).toString().toLatin1(),
                  QCryptographicHash::hash(expected[i].bytes, QCryptographicHash::Sha256).toHex());
    }
}

} // namespace
