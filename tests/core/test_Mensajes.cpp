/*
 * Tests ObtenerMensaje, which turns a numeric code into its Catalan text from the message library
 * in the program folder, and returns any other text unchanged. The fixture points ProgramFolder at
 * the built distribution folder and clears it after each test, so later tests do not inherit it.
 * Without the library, every input, code or not, gives one fixed missing-library text.
 * devuelvevalor_cat is also called directly to inspect the raw bytes.
 */
#include "core/Mensajes.h"

#include "core/ProgramFolder.h"
#include "messages/Fallix_ca.h"
#include "TempProgramFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Every code the validators, the parsing routines and the date checks give.
const QStringList kCodes = {
    "1001", "1002", "2003", "2006", "2007", "2008", "2009", "2010", "2011",
    "2016", "2017", "2018", "2019", "2020", "2022", "2024",
};

// The built program folder, which holds the message library.
class Mensajes : public testing::Test
{
protected:
    void SetUp() override { ProgramFolder::setPath(QStringLiteral(TAVEX_DIST_DIR)); }
    void TearDown() override { ProgramFolder::setPath(QString()); }

    // The text for 9999, a code outside kCodes; each listed code must give something else.
    static QString unknownText() { return ObtenerMensaje(QStringLiteral("9999"), QStringLiteral("cat")); }
};

TEST_F(Mensajes, EveryCodeHasItsOwnCatalanText)
{
    ASSERT_FALSE(unknownText().isEmpty());
    QStringList seen;
    for (const QString &code : kCodes) {
        const QString text = ObtenerMensaje(code, QStringLiteral("cat"));
        EXPECT_FALSE(text.isEmpty()) << code.toStdString();
        EXPECT_NE(text, unknownText()) << code.toStdString();
        // Distinct texts per code, so no message can silently stand for two errors.
        EXPECT_FALSE(seen.contains(text)) << "two codes share a text: " << code.toStdString();
        seen << text;
    }
}

TEST_F(Mensajes, YearPlaceholdersSurviveTheCallersReplacements)
{
    // The founding-year rule puts "2019." in place of "#año" of whatever code vAnyo gives.
    for (const char *code : {"2017", "2018", "2019"}) {
        QString text = ObtenerMensaje(QString::fromLatin1(code), QStringLiteral("cat"));
        // If #añoa or #añob appeared, replacing #año would leave a stray letter behind, as in
        // "2019.a".
        EXPECT_FALSE(text.contains(QStringLiteral("#añoa")) || text.contains(QStringLiteral("#añob"))) << code;
        text.replace(QStringLiteral("#año"), QStringLiteral("2019."));
        EXPECT_FALSE(text.contains(u'#')) << code;
    }
    QString above = ObtenerMensaje(QStringLiteral("2018"), QStringLiteral("cat"));
    ASSERT_TRUE(above.contains(QStringLiteral("#año")));
    EXPECT_TRUE(above.replace(QStringLiteral("#año"), QStringLiteral("2019.")).endsWith(QStringLiteral(" 2019.")));

    // The closed-year rule fills both bounds of the range.
    QString range = ObtenerMensaje(QStringLiteral("2022"), QStringLiteral("cat"));
    // The longer placeholders are replaced by name, so #año never matches inside them.
    range.replace(QStringLiteral("#añoa"), QStringLiteral("2017")).replace(QStringLiteral("#añob"), QStringLiteral("2018"));
    EXPECT_TRUE(range.contains(QStringLiteral("2017")) && range.contains(QStringLiteral("2018")));
    EXPECT_FALSE(range.contains(u'#'));
}

TEST_F(Mensajes, LibrarySpeaksWindows1252)
{
    // The library returns Windows-1252 bytes; ObtenerMensaje decodes them, as the "introduït"
    // check below shows. Even a negative code still gets a non-null pointer.
    const QByteArray bytes(devuelvevalor_cat(2018));
    EXPECT_TRUE(bytes.contains("#a\xF1o"));               // "ñ" as its single byte
    EXPECT_TRUE(QByteArray(devuelvevalor_cat(1001)).contains("introdu\xEFt"));
    EXPECT_TRUE(ObtenerMensaje(QStringLiteral("1001"), QStringLiteral("cat")).contains(QStringLiteral("introduït")));
    EXPECT_NE(devuelvevalor_cat(-7), nullptr);
}

TEST_F(Mensajes, FinishedTextComesBackUnchanged)
{
    const QString finished = QStringLiteral("No pot haver més d'un mail al camp mail");
    EXPECT_EQ(ObtenerMensaje(finished, QStringLiteral("cat")), finished);
    EXPECT_EQ(ObtenerMensaje(QString(), QStringLiteral("cat")), QString());
    // A long digit string is also returned as it stands.
    EXPECT_EQ(ObtenerMensaje(QStringLiteral("99999999999"), QStringLiteral("cat")), QStringLiteral("99999999999"));
}

TEST(MensajesWithoutLibrary, EveryCodeGivesTheMissingLibraryText)
{
    TempProgramFolder folder;
    // Here even "abc", which passes through unchanged when the library is present, gets the
    // missing-library text.
    ASSERT_FALSE(QFile::exists(folder.file(QString::fromLatin1(kMessageLibraryFile))));
    for (const QString &code : {QStringLiteral("2003"), QStringLiteral("1001"), QStringLiteral("abc")})
        EXPECT_EQ(ObtenerMensaje(code, QStringLiteral("cat")), QStringLiteral("No es troba la llibreria Fallix_ca.dll"));
}

} // namespace
