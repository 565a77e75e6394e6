// The attachment checker on the real Java runtime: a readable PDF gives a report file, anything
// else the error file.
#include "output/ComandoJava.h"

#include "core/FileIO.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(AttachmentChecker, JudgesTheCopy)
{
    QTemporaryDir dir;
    const QString java = QStringLiteral(TAVEX_DIST_DIR "/java");
    const QString good = dir.filePath(QStringLiteral("bo.pdf"));
    {
        QPdfWriter writer(good);
        QPainter painter(&writer);
        painter.drawText(100, 100, QStringLiteral("Mem\u00f2ria del projecte"));
        writer.newPage();
        painter.drawText(100, 100, QStringLiteral("Segona p\u00e0gina"));
    }
    QByteArray goodBytes = FileIO::readAll(good);
    const QString truncated = dir.filePath(QStringLiteral("tallat.pdf"));
    FileIO::writeAtomically(truncated, goodBytes.left(goodBytes.size() / 3));
    const QString notPdf = dir.filePath(QStringLiteral("text.pdf"));
    FileIO::writeAtomically(notPdf, QByteArrayLiteral("no soc un PDF"));

    const struct {
        const char *name;
        QString file;
        bool valid;
    } cases[] = {{"readable", good, true}, {"truncated", truncated, false}, {"not_a_pdf", notPdf, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString report = dir.filePath(QStringLiteral("tmp_") + QFileInfo(c.file).fileName());
        QProcess checker;
        checker.setWorkingDirectory(java);
        checker.start(QStringLiteral(TAVEX_JAVA),
                      ComandoJava::argumentos(java, QStringLiteral("-Xmx64M"),
                                              {QStringLiteral("."), QStringLiteral("itextpdf-5.1.3.jar"),
                                               QStringLiteral("itext-xtra-5.1.3.jar"), QStringLiteral("Quindal2.jar")},
                                              QStringLiteral("com/norvet/quindal/Main"), {report, c.file, c.file}));
        ASSERT_TRUE(checker.waitForFinished(60000));
        EXPECT_EQ(QFileInfo(report).size() > 0, c.valid);
        EXPECT_EQ(QFileInfo::exists(report + QStringLiteral(".txt")), !c.valid);
        if (c.valid) {
            EXPECT_TRUE(QString::fromUtf8(FileIO::readAll(report)).contains(QStringLiteral("Pàgines: 2")));
        }
    }
}

} // namespace
