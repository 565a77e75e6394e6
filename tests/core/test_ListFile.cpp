/*
 * Tests ListFile::readLines by enciphering plain bytes with TCrypto into a temporary file and
 * reading them back. Lines split on CRLF or LF and are decoded from Windows-1252. A missing file
 * throws EAppError whose message names it.
 */
#include "core/AppError.h"
#include "core/ListFile.h"
#include "core/TCrypto.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

QStringList roundTrip(const QByteArray &plain)
{
    TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("llista.bd"));
    TCrypto().EncriptarStreamAFichero(plain, path);
    return ListFile::readLines(path);
}

TEST(ListFile, SplitsWindowsLinesAndDecodesWindows1252)
{
    EXPECT_EQ(roundTrip("codi\tdescripcio\r\n01\tPa\xEDs\r\n02\tPla\xE7\x61\r\n"),
              (QStringList{QStringLiteral("codi\tdescripcio"), QStringLiteral("01\tPaís"), QStringLiteral("02\tPlaça")}));
}

TEST(ListFile, KeepsALastLineWithoutBreakAndInnerEmptyLines)
{
    // No empty line is produced after the last line, while the empty line in the middle is kept.
    EXPECT_EQ(roundTrip("h\n\nlast"), (QStringList{QStringLiteral("h"), QString(), QStringLiteral("last")}));
}

TEST(ListFile, MissingListIsAnErrorNamingIt)
{
    TempProgramFolder folder;
    try {
        ListFile::readLines(folder.file(QStringLiteral("cp.bd")));
        // Reached only when readLines returns instead of throwing.
        FAIL();
    } catch (const EAppError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("cp.bd")));
    }
}

} // namespace
