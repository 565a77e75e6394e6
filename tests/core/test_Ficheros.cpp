/*
 * Tests ListaFicheros and QuitaRutas. The fixture fills a temporary folder with four empty files
 * of mixed-case or missing extensions, plus a subfolder whose name ends in .pdf. ListaFicheros
 * appends full paths to the list it is given, keeping its earlier entries and leaving out the
 * subfolder. QuitaRutas trims each entry in place down to its name.
 */
#include "core/Ficheros.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Ficheros : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char *name : {"a.PDF", "b.pdf", "c.txt", "noext"}) {
            QFile file(m_dir.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // folder.pdf matches *.pdf but is absent from the expected lists, so only files are
        // listed.
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.pdf")));
    }

    QStringList sortedList(const QString &folder, const QString &mask) const
    {
        // The seeded entry shows that ListaFicheros appends rather than replaces; sorting makes
        // the comparison independent of directory order.
        QStringList list{QStringLiteral("kept")};
        ListaFicheros(folder, mask, list);
        list.sort();
        return list;
    }

    QTemporaryDir m_dir;
};

TEST_F(Ficheros, ListsMatchingFilesWithoutRegardToCase)
{
    const QString p = m_dir.path() + u'/';
    EXPECT_EQ(sortedList(m_dir.path(), QStringLiteral("*.pdf")),
              QStringList({p + "a.PDF", p + "b.pdf", "kept"}));
}

TEST_F(Ficheros, StarDotStarMatchesNamesWithoutADot)
{
    const QString p = m_dir.path() + u'/';
    // The folder is passed with a trailing slash here, yet each path holds one slash before the
    // name.
    EXPECT_EQ(sortedList(p, QStringLiteral("*.*")),
              QStringList({p + "a.PDF", p + "b.pdf", p + "c.txt", p + "noext", "kept"}));
}

TEST_F(Ficheros, MissingFolderAddsNothing)
{
    EXPECT_EQ(sortedList(m_dir.filePath(QStringLiteral("missing")), QStringLiteral("*")), QStringList({"kept"}));
}

TEST(QuitaRutas, KeepsTheNameAfterTheLastSeparator)
{
    QStringList list{QStringLiteral("/x/y/a.pdf"), QStringLiteral("C:\\x\\b.pdf"), QStringLiteral("c"),
                     QStringLiteral("d/")};
    QuitaRutas(list);
    EXPECT_EQ(list, QStringList({"a.pdf", "b.pdf", "c", ""}));
}

} // namespace
