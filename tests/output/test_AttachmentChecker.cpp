// The attachment checker on the real Java runtime: a readable PDF gives a report file, anything
// else the error file.
#include "output/ComandoJava.h"

#include "HerramientasJava.h"
#include "core/FileIO.h"

#include <QByteArrayList>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A one-page PDF whose cross-reference section names itself as the previous one.
QByteArray pdfConCadenaCircular()
{
    // The three dictionaries become objects 1, 2 and 3 in this order: the catalogue, the page tree
    // and its single 200 by 200 page.
    const QByteArrayList objetos = {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>"};
    QByteArray pdf = "%PDF-1.4\n";
    // The table opens with the free entry for object 0, so its count of 4 covers that entry and
    // the three objects; each entry is a 10-digit offset, a generation and a flag.
    QByteArray tabla = "xref\n0 4\n0000000000 65535 f \n";
    for (qsizetype i = 0; i < objetos.size(); ++i) {
        // The offset is taken before the object is appended, so it points at the object's own "N 0
        // obj" line: the first object sits right after the 9-byte header, giving "0000000009 00000
        // n".
        tabla += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
    }
    // The table's own start serves both as startxref and as /Prev, so a reader that follows the
    // previous-section link lands back on the same table.
    const QByteArray inicioTabla = QByteArray::number(pdf.size());
    return pdf + tabla + "trailer\n<< /Size 4 /Root 1 0 R /Prev " + inicioTabla + " >>\nstartxref\n" + inicioTabla
         + "\n%%EOF\n";
}

TEST(AttachmentChecker, JudgesTheCopy)
{
    QTemporaryDir dir;
    const QString java = instalarHerramientasJava(dir.path());
    const QString good = dir.filePath(QStringLiteral("bo.pdf"));
    {
        // The writer and painter live in this block so that, once they go out of scope, the
        // two-page PDF is complete on disk before it is read back.
        QPdfWriter writer(good);
        QPainter painter(&writer);
        painter.drawText(100, 100, QStringLiteral("Mem\u00f2ria del projecte"));
        writer.newPage();
        painter.drawText(100, 100, QStringLiteral("Segona p\u00e0gina"));
    }
    QByteArray goodBytes = FileIO::readAll(good);
    const QString truncated = dir.filePath(QStringLiteral("tallat.pdf"));
    // The first third keeps the header and the start of the content but loses the end of the file,
    // where the cross-reference data and the trailer are.
    FileIO::writeAtomically(truncated, goodBytes.left(goodBytes.size() / 3));
    const QString notPdf = dir.filePath(QStringLiteral("text.pdf"));
    FileIO::writeAtomically(notPdf, QByteArrayLiteral("no soc un PDF"));
    const QString circular = dir.filePath(QStringLiteral("circular.pdf"));
    FileIO::writeAtomically(circular, pdfConCadenaCircular());

    const struct {
        const char *name;
        QString file;
        bool valid;
        int pages = 0;
    } cases[] = {{"readable", good, true, 2}, {"truncated", truncated, false}, {"not_a_pdf", notPdf, false},
                 // The chain is read once; the table is then rebuilt from the objects, as for
                 // any broken table, instead of following the chain for ever.
                 {"circular_xref_chain", circular, true, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The report goes to tmp_ plus the input's name; the checker's error file is that name
        // followed by ".txt".
        const QString report = dir.filePath(QStringLiteral("tmp_") + QFileInfo(c.file).fileName());
        QProcess checker;
        checker.setWorkingDirectory(java);
        checker.start(QStringLiteral(TAVEX_JAVA),
                      ComandoJava::argumentos(java, QStringLiteral("-Xmx64M"),
                                              {QStringLiteral("Quindal2.jar"), QStringLiteral("Lorvan.jar"), ComandoJava::kJarItext},
                                              {QStringLiteral("."), QStringLiteral("itextpdf-5.1.3.jar"),
                                               QStringLiteral("itext-xtra-5.1.3.jar"), QStringLiteral("Quindal2.jar")},
                                              QStringLiteral("com/norvet/quindal/Main"), {report, c.file, c.file}));
        ASSERT_TRUE(checker.waitForFinished(60000));
        // A readable file must give a non-empty report and no error file, and an unreadable one
        // the reverse.
        EXPECT_EQ(QFileInfo(report).size() > 0, c.valid);
        EXPECT_EQ(QFileInfo::exists(report + QStringLiteral(".txt")), !c.valid);
        if (c.valid) {
            // The report counts the pages it found: 2 for the file drawn above and 1 for the
            // circular one.
            EXPECT_TRUE(QString::fromUtf8(FileIO::readAll(report)).contains(QStringLiteral("Pàgines: %1").arg(c.pages)));
        }
    }
}

} // namespace
