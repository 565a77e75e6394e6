/*
 * Tests the small text helpers: the NIF letter for a number, joining up to three name parts,
 * removing punctuation signs, replacing one character with a string, splitting a line at its first
 * two tabs, and escaping XML. Most groups are tables of named rows, and each row's name becomes
 * the test name.
 */
#include "core/Textos.h"

#include <gtest/gtest.h>

namespace {

TEST(Textos, LetraNIFFollowsTheTableOfTwentyThree)
{
    // 1234567 leaves remainder 19 when divided by 23, and 12345678 leaves 14. Both 0 and 23 give
    // T, so the letter depends only on the remainder.
    EXPECT_EQ(LetraNIF(1234567), u'L');
    EXPECT_EQ(LetraNIF(12345678), u'Z');
    EXPECT_EQ(LetraNIF(0), u'T');
    EXPECT_EQ(LetraNIF(22), u'E');
    EXPECT_EQ(LetraNIF(23), u'T');
    EXPECT_EQ(LetraNIF(4294967295u), u'B'); // 4294967295 mod 23 = 11
}

struct JoinCase
{
    const char *name;
    QString first, second, third;
    QString joined;
};

class TextosUneNombre : public testing::TestWithParam<JoinCase> {};

TEST_P(TextosUneNombre, JoinsTrimmedPartsWithOneBlank)
{
    const JoinCase &c = GetParam();
    EXPECT_EQ(UneNombre(c.first, c.second, c.third), c.joined);
}

// A part made only of a blank is not dropped: it trims to nothing but still brings its separator,
// leaving two blanks between the names. Empty parts add nothing, and three empty parts give an
// empty string.
INSTANTIATE_TEST_SUITE_P(Names, TextosUneNombre, testing::Values(
    JoinCase{"blanks_and_empty_middle", QStringLiteral(" Joan "), QString(), QStringLiteral("Garcia"), QStringLiteral("Joan Garcia")},
    JoinCase{"all_three", QStringLiteral("Anna"), QStringLiteral("Puig"), QStringLiteral("Roca"), QStringLiteral("Anna Puig Roca")},
    JoinCase{"blank_only_part_adds_a_blank", QStringLiteral("Anna"), QStringLiteral(" "), QStringLiteral("Puig"), QStringLiteral("Anna  Puig")},
    JoinCase{"only_middle", QString(), QStringLiteral("Pere"), QString(), QStringLiteral("Pere")},
    JoinCase{"none", QString(), QString(), QString(), QString()}),
    [](const testing::TestParamInfo<JoinCase> &info) { return std::string(info.param.name); });

TEST(Textos, QuitarSignosRemovesTheNineSigns)
{
    EXPECT_EQ(QuitarSignos(QStringLiteral("12.345.678-z")), QStringLiteral("12345678z"));
    // The nine signs are blank, comma, hyphen, dot, slash, colon, semicolon, backslash and
    // underscore.
    EXPECT_EQ(QuitarSignos(QStringLiteral("a b,c-d.e/f:g;h\\i_j")), QStringLiteral("abcdefghij"));
    // Plus signs and accented letters are not among the signs and are kept.
    EXPECT_EQ(QuitarSignos(QStringLiteral("à+ç")), QStringLiteral("à+ç"));
}

TEST(Textos, ReemplazarCaracterReplacesEveryOccurrence)
{
    EXPECT_EQ(ReemplazarCaracter(QStringLiteral("1.234.5"), u'.', QStringLiteral(",")), QStringLiteral("1,234,5"));
    // The replacement is a string, so it may be longer than the character, as the ampersand entity
    // is, or empty, which deletes the character.
    EXPECT_EQ(ReemplazarCaracter(QStringLiteral("a&b"), u'&', QStringLiteral("&amp;")), QStringLiteral("a&amp;b"));
    EXPECT_EQ(ReemplazarCaracter(QStringLiteral("a-b"), u'-', QString()), QStringLiteral("ab"));
}

struct SplitCase
{
    const char *name;
    QString line;
    QString first, second, rest;
};

class TextosSepararTabuladores : public testing::TestWithParam<SplitCase> {};

TEST_P(TextosSepararTabuladores, SplitsAtTheFirstTwoTabs)
{
    const SplitCase &c = GetParam();
    const TabColumns columns = SepararTabuladores(c.line);
    EXPECT_EQ(columns.first, c.first);
    EXPECT_EQ(columns.second, c.second);
    EXPECT_EQ(columns.rest, c.rest);
}

// With no tab the whole line goes to the rest. A third tab is not split but stays inside the rest.
// Empty columns come back empty.
INSTANTIATE_TEST_SUITE_P(Lines, TextosSepararTabuladores, testing::Values(
    SplitCase{"no_tab", QStringLiteral("abc"), QString(), QString(), QStringLiteral("abc")},
    SplitCase{"one_tab", QStringLiteral("a\tb"), QStringLiteral("a"), QString(), QStringLiteral("b")},
    SplitCase{"two_tabs", QStringLiteral("08001\tBarcelona\tBarcelonès"), QStringLiteral("08001"), QStringLiteral("Barcelona"), QStringLiteral("Barcelonès")},
    SplitCase{"three_tabs_keep_the_last_in_the_rest", QStringLiteral("a\tb\tc\td"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c\td")},
    SplitCase{"empty_columns", QStringLiteral("\t\t"), QString(), QString(), QString()}),
    [](const testing::TestParamInfo<SplitCase> &info) { return std::string(info.param.name); });

TEST(Textos, EscaparXMLWritesTheFiveEntities)
{
    EXPECT_EQ(EscaparXML(QStringLiteral("a<b & 'c' \"d\" >")),
              QStringLiteral("a&lt;b &amp; &apos;c&apos; &quot;d&quot; &gt;"));
    // Non-ASCII letters are left as they are rather than turned into references.
    EXPECT_EQ(EscaparXML(QStringLiteral("Sol·licitud")), QStringLiteral("Sol·licitud"));
}

} // namespace
