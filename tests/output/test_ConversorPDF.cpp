/*
 * Tests of the PDF conversion: page numbering and base names, the heap option, the three tools'
 * command lines and the placeholder substitution in header files, then the whole pipeline run
 * against the program at TAVEX_FAKE_JAVA. That program appends one JSON line per run to the log
 * named by FAKE_JAVA_LOG and behaves as the FAKE_* variables tell it. The Pipeline fixture sets
 * the log in SetUp, tests set the other variables, and TearDown unsets them all because they
 * belong to the whole process. Tests then read the log, the output file, the notices and whatever
 * is left in the converter folder.
 */
#include "output/ConversorPDF.h"

#include "core/AppError.h"
#include "core/FileIO.h"
#include "output/ComandoJava.h"
#include "output/TXMLVEXDOC.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kDraftWatermark = QStringLiteral("xml_borrador.xvd");

TEST(ConversorPDF, PageNumbersAndBaseNames)
{
    const struct {
        int index;
        const char *number;
    } numbers[] = {{0, "00"}, {9, "09"}, {10, "10"}, {11, "11"}, {123, "123"}};
    for (const auto &n : numbers)
        EXPECT_EQ(ConversorPDF::numeroPagina(n.index), QLatin1String(n.number));

    // The base drops the folder and everything from the first dot: "Esborrany_x.y.pdf" gives
    // "Esborrany_x"; a name with no dot stays whole.
    EXPECT_EQ(ConversorPDF::base(QStringLiteral("/p/PDF/Esborrany_x.y.pdf")), QStringLiteral("Esborrany_x"));
    EXPECT_EQ(ConversorPDF::base(QStringLiteral("/p/PDF/A1")), QStringLiteral("A1"));
}

TEST(ComandoJava, HeapOptionFollowsPhysicalMemory)
{
    // The heap is the memory in whole megabytes, capped at 384: 383.9 * 1024 KB gives 383, 16 GB
    // gives 384, and unknown memory gives 64.
    const struct {
        std::optional<float> kilobytes;
        const char *option;
    } cases[] = {
        {256.0f * 1024, "-Xmx256M"},
        {383.9f * 1024, "-Xmx383M"},
        {384.0f * 1024, "-Xmx384M"},
        {16.0f * 1024 * 1024, "-Xmx384M"},
        {std::nullopt, "-Xmx64M"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ComandoJava::opcionMemoria(c.kilobytes), QLatin1String(c.option));
    // The machine's own memory must be readable and above one megabyte.
    EXPECT_GT(ComandoJava::MemoriaFisicaKB().value_or(0), 1024.0f);
}

// An empty code gives the draft name Esborrany_A1.pdf, any other the final name A1.pdf, both in
// /p/PDF.
ConversorPDF::Parametros parameters(const QString &folder, const QString &code)
{
    return {QStringLiteral("/usr/bin/java"), folder, QStringLiteral("/p/PDF/") + (code.isEmpty() ? QStringLiteral("Esborrany_A1.pdf") : QStringLiteral("A1.pdf")),
            code, ConversorPDF::carpetaFuentes(folder), QStringLiteral("-Xmx384M")};
}

// The pieces of each tool's command line, behind the start-up options of a short-lived tool and the
// tool's own jars of the converter folder; the fonts are the ones shipped in the converter folder.
TEST(ConversorPDF, CommandLinesOfTheThreeTools)
{
    // The folder with and without a trailing slash must give the same paths, with no doubled
    // slash.
    for (const QString &folder : {QStringLiteral("/p/java"), QStringLiteral("/p/java/")}) {
        SCOPED_TRACE(folder.toStdString());
        const ConversorPDF::Parametros draft = parameters(folder, QString());
        // The class path lists the folder's jars by absolute path, then "." and relative names;
        // the converter's arguments are the exchange file temporals/<base>comunicacion.xml and the
        // fonts folder.
        EXPECT_EQ(ConversorPDF::comandoConversor(draft),
                  (QStringList{"-XX:TieredStopAtLevel=1", "-XX:+UseSerialGC", "-Xmx384M", "-cp",
                               "/p/java/Vitrex.jar:/p/java/Lorvan.jar:/p/java/core-renderer.jar:/p/java/itext-2.1.7.jar:"
                               ".:Vitrex.jar:Lorvan.jar:iText-2.0.8.jar:ss_css2.jar:jdom.jar:xercesImpl.jar:"
                               "xml-apis.jar:saxpath.jar:jaxen-core.jar:jaxen-jdom.jar",
                               "Vitrex", "/p/java/temporals/Esborrany_A1comunicacion.xml", "/p/java/fonts/"}));
        // The merger and the post-processor share this class path.
        const QString paging = QStringLiteral("/p/java/Pelmar.jar:/p/java/Lorvan.jar:/p/java/itext-2.1.7.jar:"
                                              ".:Pelmar.jar:Lorvan.jar:iText-2.0.8.jar:ss_css2.jar");
        // The merger gets the exchange folder and the joined file <base>tempTotal.pdf in it.
        EXPECT_EQ(ConversorPDF::comandoUnion(draft),
                  (QStringList{"-XX:TieredStopAtLevel=1", "-XX:+UseSerialGC", "-Xmx384M", "-cp", paging,
                               "kestro/conversores/paginacionpdf/Tessel", "/p/java/temporals",
                               "/p/java/temporals/Esborrany_A1tempTotal.pdf"}));
        // The post-processor's arguments are read by position: after the main class, at 5, come
        // the draft watermark file at 6, three blanks, the three header copies, three numbers, the
        // joined input at 16, the output at 17 and the fonts at 18.
        const QStringList postDraft = {"-XX:TieredStopAtLevel=1", "-XX:+UseSerialGC", "-Xmx384M", "-cp", paging,
                                       "kestro/conversores/paginacionpdf/Rembor", "xml_borrador.xvd", "", "", "",
                                       "ini_t.xvd", "par_t.xvd", "imp_t.xvd", "2.5", "1", "0",
                                       "/p/java/temporals/Esborrany_A1tempTotal.pdf", "/p/PDF/Esborrany_A1.pdf",
                                       "/p/java/fonts/"};
        EXPECT_EQ(ConversorPDF::comandoPaginacion(draft), postDraft);

        // The final application passes an empty first argument: an argument of its own, not a gap.
        const QStringList postFinal = ConversorPDF::comandoPaginacion(parameters(folder, QStringLiteral("TAVEX 77")));
        // An empty argument must stay in the list, or every later position would shift by one.
        ASSERT_EQ(postFinal.size(), postDraft.size());
        EXPECT_EQ(postFinal[6], QString());
        EXPECT_EQ(postFinal[17], QStringLiteral("/p/PDF/A1.pdf"));
    }
}

// A tool whose class archive the build made starts from it; the archive is the converter
// folder's file named after the tool's main class.
TEST(ComandoJava, ClassArchiveIsNamedWhenThere)
{
    QTemporaryDir dir;
    // The archive is named after the last segment of the main class, so Tessel.jsa belongs to
    // .../Tessel.
    FileIO::writeAtomically(dir.filePath(QStringLiteral("Tessel.jsa")), QByteArrayLiteral("archive"));
    const QStringList withArchive = ComandoJava::argumentos(dir.path(), QStringLiteral("-Xmx64M"), {QStringLiteral("Pelmar.jar")}, {},
                                                           QStringLiteral("kestro/conversores/paginacionpdf/Tessel"), {});
    EXPECT_TRUE(withArchive.contains(QStringLiteral("-XX:SharedArchiveFile=") + dir.filePath(QStringLiteral("Tessel.jsa"))));
    // With an archive the runtime is also told to keep its class-sharing log quiet.
    EXPECT_TRUE(withArchive.contains(QStringLiteral("-Xlog:cds*=off")));
    const QStringList without = ComandoJava::argumentos(dir.path(), QStringLiteral("-Xmx64M"), {QStringLiteral("Pelmar.jar")}, {},
                                                        QStringLiteral("kestro/conversores/paginacionpdf/Rembor"), {});
    // Rembor has no archive file in the folder, so its command names none.
    EXPECT_FALSE(without.join(u' ').contains(QStringLiteral("SharedArchiveFile")));
}

TEST(ConversorPDF, SubstitutionInFiles)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("src.xvd"));
    const QString target = dir.filePath(QStringLiteral("dst.xvd"));
    // Each case gives the source bytes, the value put in for the placeholder and the exact bytes
    // expected: every line ends in CRLF, including a last line without a break and one ending in a
    // lone CR; the match is case-sensitive, and an empty value deletes the placeholder.
    const struct {
        const char *name;
        QByteArray source;
        QString value;
        QByteArray target;
    } cases[] = {
        {"lf_lines_become_crlf", "a\nb #codigoVORIK#\n", QStringLiteral("TAVEX 1"), "a\r\nb TAVEX 1\r\n"},
        {"two_on_one_line_and_no_final_break", "#codigoVORIK#-#codigoVORIK#", QStringLiteral("X"), "X-X\r\n"},
        {"empty_value_removes", "<t>#codigoVORIK#</t>\r\n", QString(), "<t></t>\r\n"},
        {"case_sensitive", "#CODIGOVORIK#\r", QStringLiteral("X"), "#CODIGOVORIK#\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FileIO::writeAtomically(source, c.source);
        ConversorPDF::SustituirEnFichero(source, target, QStringLiteral("#codigoVORIK#"), c.value);
        EXPECT_EQ(FileIO::readAll(target), c.target);
    }
    // A missing source file is reported as an EAppError, not as an empty target.
    EXPECT_THROW(ConversorPDF::SustituirEnFichero(dir.filePath(QStringLiteral("falta.xvd")), target,
                                                  QStringLiteral("#codigoVORIK#"), QString()),
                 EAppError);
}

// A converter folder with the tools' data files, a fake Java runtime that records its runs, and a
// document of three pages.
class Pipeline : public testing::Test
{
protected:
    void SetUp() override
    {
        // The exchange folder temporals and the output folder PDF exist before any conversion.
        QDir(m_dir.path()).mkpath(QStringLiteral("java/temporals"));
        QDir(m_dir.path()).mkpath(QStringLiteral("PDF"));
        // The three header templates hold the placeholder with LF line ends; the conversion writes
        // filled copies named *_t.xvd.
        for (const char *kind : {"ini", "par", "imp"})
            FileIO::writeAtomically(java(QStringLiteral("xml_p_%1_codigo.xvd").arg(QLatin1String(kind))),
                                    QByteArrayLiteral("<pagina>\n<text>#codigoVORIK#</text>\n</pagina>\n"));
        qputenv("FAKE_JAVA_LOG", m_dir.filePath(QStringLiteral("runs.log")).toLocal8Bit());
        for (int i = 0; i < 3; ++i)
            m_document.agregarDocumento(QStringLiteral("<vexpag><p>P\u00e0gina %1</p></vexpag>").arg(i + 1));
    }

    // Environment variables belong to the whole process, so each is unset to keep a test's
    // settings out of the next one.
    void TearDown() override
    {
        for (const char *name : {"FAKE_JAVA_LOG", "FAKE_STATE", "FAKE_CODE", "FAKE_DESCRIPTION", "FAKE_CONVERTER",
                                 "FAKE_MERGER", "FAKE_POSTPROCESSOR"})
            qunsetenv(name);
    }

    // With no name this gives the converter folder followed by a slash.
    QString java(const QString &name = QString()) const { return m_dir.filePath(QStringLiteral("java/") + name); }
    QString output(const QString &name = QStringLiteral("A1.pdf")) const { return m_dir.filePath(QStringLiteral("PDF/") + name); }

    ConversorPDF::Parametros params(const QString &code, const QString &program = QStringLiteral(TAVEX_FAKE_JAVA)) const
    {
        return {program, java(), output(code.isEmpty() ? QStringLiteral("Esborrany_A1.pdf") : QStringLiteral("A1.pdf")),
                code, ConversorPDF::carpetaFuentes(java()), QStringLiteral("-Xmx64M")};
    }

    // Success gives "ok" and failure the EAppError message, so each case compares a single string.
    QString convert(const QString &code, const QString &program = QStringLiteral(TAVEX_FAKE_JAVA))
    {
        try {
            ConversorPDF::convertir(m_document, params(code, program), [this](const QString &t) { m_notices << t; });
        } catch (const EAppError &e) {
            return e.message();
        }
        return QStringLiteral("ok");
    }

    // One object per non-empty log line, in the order the runs happened.
    QList<QJsonObject> runs() const
    {
        QList<QJsonObject> list;
        for (const QByteArray &line : FileIO::readAll(m_dir.filePath(QStringLiteral("runs.log"))).split('\n')) {
            if (!line.isEmpty())
                list << QJsonDocument::fromJson(line).object();
        }
        return list;
    }

    // What is left in the converter folder besides the tools' own data files.
    QStringList leftovers() const
    {
        // Files in the exchange folder and header copies in the converter folder; the tools' data
        // files are not counted.
        QStringList left = QDir(java(QStringLiteral("temporals"))).entryList(QDir::Files);
        for (const QString &name : QDir(java()).entryList({QStringLiteral("*_t.xvd")}, QDir::Files))
            left << name;
        return left;
    }

    QTemporaryDir m_dir;
    TXMLVEXDOC m_document;
    QStringList m_notices;
};

TEST_F(Pipeline, FinalRunsTheThreeToolsAndLeavesOnlyThePdf)
{
    // The "&" in the code checks that it is escaped when it is written into the XML headers.
    ASSERT_EQ(convert(QStringLiteral("TAVEX 12&3")), QStringLiteral("ok"));
    // The merger joins the page PDFs in name order, each holding "page i", so the output shows the
    // three pages in order.
    EXPECT_EQ(FileIO::readAll(output()), QByteArrayLiteral("page 0\npage 1\npage 2\n"));
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
    EXPECT_TRUE(m_notices.isEmpty());

    const QList<QJsonObject> list = runs();
    ASSERT_EQ(list.size(), 3);
    const ConversorPDF::Parametros p = params(QStringLiteral("TAVEX 12&3"));
    const QStringList expected[] = {ConversorPDF::comandoConversor(p), ConversorPDF::comandoUnion(p),
                                    ConversorPDF::comandoPaginacion(p)};
    for (int i = 0; i < 3; ++i) {
        // Every tool runs from the converter folder; comparing QDir values ignores the trailing
        // slash of java().
        EXPECT_EQ(QDir(list[i].value(QStringLiteral("cwd")).toString()), QDir(java()));
        QStringList args;
        for (const QJsonValue &v : list[i].value(QStringLiteral("args")).toArray())
            args << v.toString();
        EXPECT_EQ(args, expected[i]);
    }
    // The header files held the code, escaped for their XML, while the post-processor ran.
    for (const char *header : {"ini_t.xvd", "par_t.xvd", "imp_t.xvd"})
        EXPECT_EQ(list[2].value(QLatin1String(header)).toString(),
                  QStringLiteral("<pagina>\r\n<text>TAVEX 12&amp;3</text>\r\n</pagina>\r\n"));
}

TEST_F(Pipeline, PageFilesAndTheExchangeFile)
{
    // A fourth page with a euro sign and a middle dot shows how page files are encoded.
    m_document.agregarDocumento(QStringLiteral("<vexpag><p>\u20ac \u00b7</p></vexpag>"));
    ASSERT_EQ(convert(QString()), QStringLiteral("ok"));
    const QJsonObject converter = runs().first();
    const QJsonArray pages = converter.value(QStringLiteral("pages")).toArray();
    ASSERT_EQ(pages.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const QJsonObject page = pages[i].toObject();
        // Pages are written as <base>temp00.xml upward, one per page, in document order.
        EXPECT_EQ(page.value(QStringLiteral("path")).toString(),
                  java(QStringLiteral("temporals/Esborrany_A1temp0%1.xml").arg(i)));
    }
    // The page file gets a windows-1252 declaration and CRLF ends, so the euro sign is the byte
    // 0x80 and the middle dot 0xB7.
    EXPECT_EQ(QByteArray::fromBase64(pages[3].toObject().value(QStringLiteral("bytes")).toString().toLatin1()),
              QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<vexpag><p>\x80 \xB7</p></vexpag>\r\n"));
}

TEST_F(Pipeline, ConverterAnswers)
{
    // Each case sets how the converter ends and what it answers, and gives the expected result and
    // number of notices. State 1 with code 0 is a notice and the run goes on; state 1 with another
    // code, or state 2, fails with the description; a blank description gives the generic text.
    const struct {
        const char *name;
        const char *mode;
        const char *state;
        const char *code;
        const char *description;
        const char *result;
        int notices;
    } cases[] = {
        {"notice_then_success", "", "1", "0", "Imatge no trobada", "ok", 1},
        {"failure_with_code", "", "1", "3", "Pàgina no convertible", "Pàgina no convertible", 0},
        {"other_state", "", "2", "1", "Error greu", "Error greu", 0},
        // Without a description the message says which step failed and how.
        {"empty_state", "", "", "", "", "El conversor de pàgines ha fallat: ha acabat sense dir quin error ha trobat.", 0},
        {"failure_without_description", "", "2", "1", " ", "El conversor de pàgines ha fallat: ha acabat sense dir quin error ha trobat.", 0},
        {"died_without_answer", "die", "0", "", "", "El conversor de pàgines ha fallat: ha acabat amb el codi de sortida 1.", 0},
        {"died_with_an_error_line", "die:Exception in thread \"main\" java.lang.OutOfMemoryError: Java heap space", "0", "", "",
         "El conversor de pàgines ha fallat: Exception in thread \"main\" java.lang.OutOfMemoryError: Java heap space", 0},
        {"crashed", "crash", "0", "", "", "El conversor de pàgines ha fallat: s'ha aturat abans d'acabar.", 0},
        {"success_without_page_pdfs", "nopdf", "0", "", "", "No s'ha generat el PDF de la pàgina 1.", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_notices.clear();
        // The variables are set even when empty; an empty FAKE_STATE writes an empty state and not
        // "0".
        qputenv("FAKE_CONVERTER", c.mode);
        qputenv("FAKE_STATE", c.state);
        qputenv("FAKE_CODE", c.code);
        qputenv("FAKE_DESCRIPTION", c.description);
        // For "die:<text>" the message keeps the line after the blank one and drops the trace line
        // that follows it.
        EXPECT_EQ(convert(QString()), QString::fromUtf8(c.result));
        EXPECT_EQ(m_notices.size(), c.notices);
        if (c.notices) {
            EXPECT_EQ(m_notices.first(), QString::fromUtf8(c.description));
        }
        // A failed run leaves no page file or page PDF that another conversion could pick up.
        EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
    }
}

TEST_F(Pipeline, PostProcessorErrorFile)
{
    // The error file is the target's name followed by ".txt".
    const QString target = output(QStringLiteral("Esborrany_A1.pdf"));
    const struct {
        const char *name;
        const char *mode;
        QString message;
    } cases[] = {
        {"file_in_use", "error:El proceso no tiene acceso al archivo X",
         QStringLiteral("Comprovi que l'arxiu\r'") + target + QStringLiteral("'\rno estiga sent utilitzat.")},
        {"other_text", "error:Fallada de prova àç", QStringLiteral("Fallada de prova àç")},
        {"died_without_a_word", "die", QStringLiteral("No s'ha generat el fitxer PDF. La paginació ha fallat: ha acabat amb el codi de sortida 1.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        qputenv("FAKE_POSTPROCESSOR", c.mode);
        EXPECT_EQ(convert(QString()), c.message);
        // The error file is read and then removed.
        EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral(".txt")));
        EXPECT_TRUE(leftovers().isEmpty());
    }
}

TEST_F(Pipeline, AFailedMergerIsNamedAndStopsTheConversion)
{
    // The merger exits with code 3 without writing the joined file.
    qputenv("FAKE_MERGER", "die");
    EXPECT_EQ(convert(QString()), QStringLiteral("La unió de les pàgines ha fallat: ha acabat amb el codi de sortida 3."));
    // Only the converter and the merger were logged.
    EXPECT_EQ(runs().size(), 2) << "the post-processor did not run";
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(Pipeline, AnOlderOutputIsNeitherDeletedNorTakenForANewOne)
{
    const QString target = output(QStringLiteral("Esborrany_A1.pdf"));
    // An earlier output, dated a minute back, is already at the target.
    FileIO::writeAtomically(target, QByteArrayLiteral("older"));
    QFile older(target);
    ASSERT_TRUE(older.open(QIODevice::ReadWrite));
    older.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
    older.close();
    qputenv("FAKE_POSTPROCESSOR", "die");
    // The failure is still reported though a file is at the target, and that file keeps its bytes.
    EXPECT_EQ(convert(QString()), QStringLiteral("No s'ha generat el fitxer PDF. La paginació ha fallat: ha acabat amb el codi de sortida 1."));
    EXPECT_EQ(FileIO::readAll(target), QByteArrayLiteral("older"));
}

// Whatever earlier runs left in the exchange folder (filled pages in the clear, page PDFs) is gone
// before this run writes anything, and none of it joins this run.
TEST_F(Pipeline, LeftoversOfEarlierRunsAreClearedBeforeThisOne)
{
    const QString temporals = java(QStringLiteral("temporals/"));
    // A page PDF numbered 05 with this run's base would match the merger's pattern; the other two
    // files belong to other bases.
    FileIO::writeAtomically(temporals + QStringLiteral("Esborrany_A1temp05.pdf"), QByteArrayLiteral("stale\n"));
    FileIO::writeAtomically(temporals + QStringLiteral("Esborrany_A2temp00.xml"), QByteArrayLiteral("<vexpag>NIF</vexpag>\n"));
    FileIO::writeAtomically(temporals + QStringLiteral("A2comunicacion.xml"), QByteArrayLiteral("<comApp/>\n"));
    ASSERT_EQ(convert(QString()), QStringLiteral("ok"));
    // Only this run's three pages are joined; the stale "page 05" is gone.
    EXPECT_EQ(FileIO::readAll(output(QStringLiteral("Esborrany_A1.pdf"))), QByteArrayLiteral("page 0\npage 1\npage 2\n"));
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
    // The converter saw only this run's pages.
    EXPECT_EQ(runs().first().value(QStringLiteral("pages")).toArray().size(), 3);
}

// The page converter reads the fonts shipped beside it, not every font of the machine.
TEST_F(Pipeline, TheConverterIsGivenTheFontsShippedBesideIt)
{
    // The document's own entry point, called with no notice handler.
    m_document.convertirPDF(QStringLiteral(TAVEX_FAKE_JAVA), java(), output(QStringLiteral("Esborrany_A1.pdf")), QString(), {});
    const QList<QJsonObject> list = runs();
    ASSERT_EQ(list.size(), 3);
    const QJsonArray converter = list.first().value(QStringLiteral("args")).toArray();
    // The fonts folder is the converter's last argument.
    EXPECT_EQ(converter.last().toString(), java(QStringLiteral("fonts/")));
}

TEST_F(Pipeline, MissingRuntimeFailsAndCleansUp)
{
    // A runtime that does not exist gives this message, and the exchange and header files are
    // still removed.
    EXPECT_EQ(convert(QString(), m_dir.filePath(QStringLiteral("no-java"))), QStringLiteral("Error ejecutando comando."));
    EXPECT_TRUE(leftovers().isEmpty());
}

} // namespace
