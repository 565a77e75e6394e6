// The whole conversion on the real Java runtime and the project's converter tools.
#include "output/TXMLVEXDOC.h"

#include "EntornoSinUtf8.h"
#include "HerramientasJava.h"
#include "core/AppError.h"
#include "core/FileIO.h"
#include "core/PayloadEncoding.h"
#include "output/ConversorPDF.h"
#include "submission/ServidorPrueba.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Waits up to two minutes and returns standard output followed by standard error as one string;
// the exit code is handed back only when asked for.
QString run(const QString &program, const QStringList &args, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(120000);
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

QString jpegBase64()
{
    // The picture has the 300 by 37 size that the page's img tag declares; the black bars start
    // every 6 pixels and are 2 to 4 pixels wide.
    QImage picture(300, 37, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int x = 1; x < 290; x += 6)
        painter.fillRect(x, 1, 2 + x % 3, 30, Qt::black);
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 95);
    // The JPEG bytes go out in base64, the form the page's resource content carries.
    return StreamABase64(buffer);
}

QString page(const QString &title, const QString &picture)
{
    // The source HTML is ASCII only: the middle dot and the euro sign are character references
    // that the converter must turn into "Import sol·licitat" and the amount.
    const QString html = QStringLiteral(
        "<html><head><style>@page { size: A4; margin: 2.5cm } body { font-family: 'DejaVu Sans'; font-size: 10pt }"
        " td.gris { background-color: #EFEFEF }</style></head><body><h1>%1</h1>"
        "<table><tr><td class=\"gris\">Import sol&#183;licitat</td><td>1.250,00 &#8364;</td></tr></table>"
        "<img src=\"codigobarras.jpg\" width=\"300\" height=\"37\"/></body></html>").arg(title);
    // The resource name matches the img src, so the converter takes the picture from this entry
    // and not from a file.
    return QStringLiteral("<vexpag><html><![CDATA[%1]]></html><recursos><recurso><name>codigobarras.jpg</name>\r\n"
                          "<content>%2</content></recurso></recursos></vexpag>").arg(html, picture);
}

// Each test gets its own temporary folder with the tools installed, an output folder PDF and a
// three-page document built in SetUp.
class ConversionJava : public testing::Test
{
protected:
    void SetUp() override
    {
        // A converter folder of its own: the conversion writes its header files into it.
        instalarHerramientasJava(m_dir.path());
        QDir(m_dir.path()).mkpath(QStringLiteral("PDF"));
        const QString picture = jpegBase64();
        // One picture is encoded once and shared by the three pages.
        for (const QString &title : m_titles)
            m_document.agregarDocumento(page(title, picture));
    }

    QString convert(const QString &name, const QString &code) { return convert(m_document, name, code); }

    // Output goes to PDF/<name> under the test folder, with the tools in its java folder; notices
    // are collected and not thrown. The path comes back whether or not a file was written.
    QString convert(const TXMLVEXDOC &document, const QString &name, const QString &code)
    {
        const QString output = m_dir.filePath(QStringLiteral("PDF/") + name);
        document.convertirPDF(QStringLiteral(TAVEX_JAVA), m_dir.filePath(QStringLiteral("java")), output, code,
                                [this](const QString &notice) { m_notices << notice; });
        return output;
    }

    // Each title is looked for from where the previous one was found; found > at - 1 means found
    // >= at. A missing title gives -1, which fails even for the first (at 0). The footer must say
    // three pages.
    void expectPagesInOrder(const QString &text)
    {
        qsizetype at = 0;
        for (const QString &title : m_titles) {
            const qsizetype found = text.indexOf(title, at);
            EXPECT_GT(found, at - 1) << title.toStdString();
            at = found;
        }
        EXPECT_TRUE(text.contains(QStringLiteral("Pàgina 3 de 3")));
        EXPECT_TRUE(text.contains(QStringLiteral("Import sol·licitat")));
    }

    // After a conversion, the exchange folder must be empty and no *_t.xvd header copies may be
    // left in the converter folder.
    void expectNothingLeft()
    {
        EXPECT_TRUE(QDir(m_dir.filePath(QStringLiteral("java/temporals"))).isEmpty());
        EXPECT_TRUE(QDir(m_dir.filePath(QStringLiteral("java"))).entryList({QStringLiteral("*_t.xvd")}).isEmpty());
    }

    QTemporaryDir m_dir;
    TXMLVEXDOC m_document;
    // The titles carry accented letters and "l·l" to check that text keeps its encoding end to
    // end.
    const QStringList m_titles = {QStringLiteral("Primera pàgina: Sol·licitud"), QStringLiteral("Segona pàgina: pressupost"),
                                  QStringLiteral("Tercera pàgina: finançament")};
    QStringList m_notices;
};

TEST_F(ConversionJava, DraftAndFinalBecomeValidPdfs)
{
    // An empty code makes the draft; a non-empty one makes the final document carrying that code.
    const QString draft = convert(QStringLiteral("Esborrany_A1.pdf"), QString());
    const QString final = convert(QStringLiteral("A1.pdf"), QStringLiteral("TAVEX 4711"));
    EXPECT_TRUE(m_notices.isEmpty()) << m_notices.join(u'\n').toStdString();
    expectNothingLeft();

    for (const QString &pdf : {draft, final}) {
        int exitCode = -1;
        const QString check = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &exitCode);
        EXPECT_EQ(exitCode, 0) << check.toStdString();
        // The newline after the 3 keeps a count such as 30 from passing.
        EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));
        expectPagesInOrder(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    }
    // In content order the watermark is one run of letters on each page (one line per letter,
    // as it is drawn at an angle).
    const QString draftText = run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), draft, QStringLiteral("-")});
    const QString finalText = run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), final, QStringLiteral("-")});
    // The angled watermark comes out one letter per line, so white space is removed before
    // counting: one ESBORRANY per page gives 3.
    EXPECT_EQ(QString(draftText).remove(QRegularExpression(QStringLiteral("\\s"))).count(QStringLiteral("ESBORRANY")), 3);
    EXPECT_FALSE(draftText.contains(QStringLiteral("TAVEX")));
    // The final document repeats its code once on each of the three pages.
    EXPECT_EQ(finalText.count(QStringLiteral("TAVEX 4711")), 3) << finalText.toStdString();
    EXPECT_FALSE(finalText.contains(QStringLiteral("ESBORRANY")));
    // The text is set in the fonts shipped beside the converter, regular and bold, embedded.
    const QString fonts = run(QStringLiteral("pdffonts"), {draft});
    // pdffonts shows embedded subsets as a tag followed by "+"; requiring white space after the
    // name keeps DejaVuSans from matching DejaVuSans-Bold.
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("\\+DejaVuSans\\s")))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QRegularExpression(QStringLiteral("\\+DejaVuSans-Bold\\s")))) << fonts.toStdString();
}

// The class archives the build made serve the tools as the pipeline starts them from the program
// folder: the runtime, told to use them or stop, starts.
TEST(ClassArchives, ServeTheToolsAsThePipelineStartsThem)
{
    // The parameters are the runtime, the tools folder of the distribution, the output, an empty
    // code, the fonts folder beside the tools and the heap option.
    const ConversorPDF::Parametros p{QStringLiteral(TAVEX_JAVA), QStringLiteral(TAVEX_DIST_DIR "/java"),
                                     QStringLiteral("/p/PDF/Esborrany_A1.pdf"), QString(),
                                     ConversorPDF::carpetaFuentes(QStringLiteral(TAVEX_DIST_DIR "/java")), QStringLiteral("-Xmx64M")};
    for (const QStringList &command : {ConversorPDF::comandoConversor(p), ConversorPDF::comandoUnion(p), ConversorPDF::comandoPaginacion(p)}) {
        SCOPED_TRACE(command.join(u' ').toStdString());
        ASSERT_TRUE(command.join(u' ').contains(QStringLiteral("-XX:SharedArchiveFile=")));
        // Everything up to the class path, then only a question that runs no tool.
        const QStringList start = command.mid(0, command.indexOf(QStringLiteral("-cp")) + 2) + QStringList{QStringLiteral("-Xshare:on"), QStringLiteral("-version")};
        int exitCode = -1;
        const QString said = run(QStringLiteral(TAVEX_JAVA), start, &exitCode);
        EXPECT_EQ(exitCode, 0) << said.toStdString();
    }
}

// The converter reads only the fonts shipped beside it: they are the families the page templates
// name, each in the regular and the bold face the pages use, and nothing else.
TEST(FontsShipped, AreTheFamiliesThePageTemplatesName)
{
    QSet<QString> named;
    const QDir templates(QStringLiteral(TAVEX_SOURCE_DIR "/data/Plantillas"));
    // Only single-quoted family names in the templates are collected.
    const QRegularExpression family(QStringLiteral("font-family:\\s*'([^']+)'"));
    for (const QString &name : templates.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
        const QString text = QString::fromLatin1(FileIO::readAll(templates.filePath(name)));
        for (const QRegularExpressionMatch &match : family.globalMatch(text))
            named << match.captured(1);
    }
    ASSERT_FALSE(named.isEmpty());

    QSet<QString> shipped;
    QSet<QString> faces;
    const QDir fonts(QStringLiteral(TAVEX_DIST_DIR "/java/fonts"));
    for (const QString &name : fonts.entryList(QDir::Files)) {
        // Each shipped file must load as a font; its family and its face, bold from QFont::Bold
        // weight up, are recorded.
        const QRawFont font(fonts.filePath(name), 10);
        ASSERT_TRUE(font.isValid()) << name.toStdString();
        shipped << font.familyName();
        faces << font.familyName() + (font.weight() >= QFont::Bold ? QStringLiteral(" bold") : QStringLiteral(" regular"));
    }
    // The shipped families and the named ones must match exactly: no extra family and none
    // missing.
    EXPECT_EQ(shipped, named);
    for (const QString &name : named) {
        EXPECT_TRUE(faces.contains(name + QStringLiteral(" regular"))) << name.toStdString();
        EXPECT_TRUE(faces.contains(name + QStringLiteral(" bold"))) << name.toStdString();
    }
}

// A program started without a UTF-8 locale (a service manager, a remote shell) still makes the
// draft of an application whose name has accents and "l·l".
TEST_F(ConversionJava, AnAccentedNameBecomesItsDraftWithoutAUtf8Locale)
{
    QString draft;
    try {
        // The environment object lives only inside the try block, so the conversion runs under it
        // and it ends before the checks.
        const EntornoSinUtf8 entorno;
        draft = convert(QStringLiteral("Esborrany_Sol·licitud àè.pdf"), QString());
    } catch (const EAppError &e) {
        // An EAppError becomes a test failure that shows its message instead of an uncaught
        // exception.
        FAIL() << e.message().toStdString();
    }
    EXPECT_TRUE(m_notices.isEmpty()) << m_notices.join(u'\n').toStdString();
    expectNothingLeft();
    int exitCode = -1;
    const QString check = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), draft}, &exitCode);
    EXPECT_EQ(exitCode, 0) << check.toStdString();
    expectPagesInOrder(run(QStringLiteral("pdftotext"), {draft, QStringLiteral("-")}));
}

// A page's style sheets and other resources are read only from local files of the program folder;
// a file elsewhere or an address on the network is not read. The style sheet makes the page A3.
TEST_F(ConversionJava, ResourcesComeOnlyFromTheProgramFolder)
{
    // The same A3 style sheet sits in the program folder, in a folder outside it and behind a
    // local server, so only where it is read from differs between cases.
    const QByteArray a3 = "@page { size: A3 }";
    FileIO::writeAtomically(m_dir.filePath(QStringLiteral("estil.css")), a3);
    QTemporaryDir elsewhere;
    FileIO::writeAtomically(elsewhere.filePath(QStringLiteral("estil.css")), a3);
    ServidorPrueba server;
    // The server answers every request with the style sheet, so any fetch would make the page A3.
    server.responder([&a3](const PeticionRecibida &) {
        RespuestaPrueba answer;
        answer.cuerpo = a3;
        answer.cabeceras = {{"Content-Type", "text/css"}};
        return answer;
    });
    // read is whether the A3 size must take effect.
    const struct {
        const char *name;
        QString href;
        bool read;
    } cases[] = {
        {"program_folder", QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("estil.css"))).toString(), true},
        {"relative_inside", QStringLiteral("../../estil.css"), true},
        {"file_elsewhere", QUrl::fromLocalFile(elsewhere.filePath(QStringLiteral("estil.css"))).toString(), false},
        {"network", QStringLiteral("http://127.0.0.1:%1/estil.css").arg(server.puerto()), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TXMLVEXDOC document;
        document.agregarDocumento(QStringLiteral(
            "<vexpag><html><![CDATA[<html><head><style>@page { size: A4; margin: 2cm }</style>"
            "<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"/></head><body><p>Sol&#183;licitud</p></body></html>]]>"
            "</html></vexpag>").arg(c.href));
        // The relative link climbs two levels from the page file in java/temporals and reaches the
        // test folder, which is why it counts as inside.
        const QString pdf = convert(document, QStringLiteral("Esborrany_R.pdf"), QString());
        // pdfinfo names the page size, so "(A3)" appears only when the style sheet was read.
        EXPECT_EQ(run(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("(A3)")), c.read);
    }
    // No case may even open a connection to the server.
    EXPECT_EQ(server.conexiones(), 0);
    EXPECT_TRUE(m_notices.isEmpty()) << m_notices.join(u'\n').toStdString();
}

TEST_F(ConversionJava, APageTheConverterCannotReadFailsWithItsReason)
{
    // A fourth page with an unclosed paragraph; as page index 3 it is written as temp03.xml.
    m_document.agregarDocumento(QStringLiteral("<vexpag><html><![CDATA[<html><body><p>sense tancar</body></html>]]></html></vexpag>"));
    try {
        convert(QStringLiteral("Esborrany_A1.pdf"), QString());
        ADD_FAILURE() << "no error";
    } catch (const EAppError &e) {
        // The error names the page file the converter could not read.
        EXPECT_TRUE(e.message().contains(QStringLiteral("Esborrany_A1temp03.xml"))) << e.message().toStdString();
    }
    expectNothingLeft();
    // A failed conversion leaves no output file.
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("PDF/Esborrany_A1.pdf"))));
}

// The converter tools refuse a page that declares a document type, as every reader of the system does.
TEST_F(ConversionJava, APageDeclaringADocumentTypeIsRefused)
{
    // The declared entity is used in the body, so the page is only readable if the document type
    // is accepted.
    m_document.agregarDocumento(QStringLiteral("<vexpag><html><![CDATA[<!DOCTYPE html [<!ENTITY x \"entitat\">]>"
                                               "<html><body><p>&x;</p></body></html>]]></html></vexpag>"));
    try {
        convert(QStringLiteral("Esborrany_A1.pdf"), QString());
        ADD_FAILURE() << "no error";
    } catch (const EAppError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Esborrany_A1temp03.xml"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("DOCTYPE"))) << e.message().toStdString();
    }
    expectNothingLeft();
}

} // namespace
