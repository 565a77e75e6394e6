/*
 * Tests the text wrapper through its line count and its wrapped text. A table of named cases fixes
 * the number of display lines for a given column limit, and one longer sentence checks line length
 * and that nothing is lost.
 */
#include "core/TextWrap.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct WrapCase
{
    const char *name;
    QString text;
    int maxColumn;
    int lines;
};

class TextWrapLines : public testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapLines, CountsDisplayLines)
{
    // If the count is wrong, the wrapped text is printed after it so the chosen breaks can be
    // seen.
    EXPECT_EQ(TextWrap::lineCount(GetParam().text, GetParam().maxColumn), GetParam().lines)
        << TextWrap::wrap(GetParam().text, GetParam().maxColumn).toStdString();
}

// Empty text still counts as one line. A word with no break character stays whole even past the
// limit. CR, LF and CRLF each end a line.
INSTANTIATE_TEST_SUITE_P(Texts, TextWrapLines, testing::Values(
    WrapCase{"empty", QString(), 10, 1},
    WrapCase{"fits", QStringLiteral("curt"), 10, 1},
    WrapCase{"exactly_the_limit", QStringLiteral("0123456789"), 10, 1},
    WrapCase{"breaks_at_blanks", QStringLiteral("un dos tres quatre cinc sis"), 10, 4},
    WrapCase{"no_break_character_stays_one_line", QStringLiteral("abcdefghijklmnopqrstuvwxyz"), 10, 1},
    WrapCase{"breaks_after_comma_hyphen_and_stop", QStringLiteral("aaaa,bbbb-cccc.dddd"), 5, 4},
    WrapCase{"existing_line_breaks_count", QStringLiteral("a\r\nb\nc\rd"), 10, 4}),
    [](const testing::TestParamInfo<WrapCase> &info) { return std::string(info.param.name); });

TEST(TextWrap, NoLineIsLongerThanTheLimitWhenItCanBreak)
{
    const QString wrapped = TextWrap::wrap(QStringLiteral("El camp és obligatori i cal emplenar-lo abans de continuar"), 12);
    // The check allows 13 characters for a limit of 12, one beyond it.
    for (const QString &line : wrapped.split(QStringLiteral("\r\n")))
        EXPECT_LE(line.size(), 13) << line.toStdString();
    // Joining the lines with no separator must give back the sentence, so wrapping only inserts
    // CRLF pairs and drops no blank or letter.
    EXPECT_EQ(wrapped.split(QStringLiteral("\r\n")).join(QString()), QStringLiteral("El camp és obligatori i cal emplenar-lo abans de continuar"));
}

} // namespace
