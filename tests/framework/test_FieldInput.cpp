/*
 * Table-driven tests of two FieldInput text helpers. forceCase must change letter case without
 * changing the text's length and without leaving the Windows-1252 letters. admitTyping takes the
 * text a field already holds, the text just typed or pasted, and the field's TypingRules, and
 * returns the part the field accepts, or no value when it refuses. Each row carries a name, and
 * the suffix lambda turns that name into the generated test's name, so a failure is reported by
 * row.
 */
#include "framework/FieldInput.h"

#include <gtest/gtest.h>

namespace {

using FieldInput::TTipoCaracter;
using FieldInput::TypingRules;

// One forceCase case: the input, the case to force, and the exact expected output. The name
// becomes the test-name suffix, so it must hold only letters, digits or underscores.
struct CaseRow
{
    const char *name;
    const char16_t *text;
    TTipoCaracter charCase;
    const char16_t *expected;
};

class ForceCase : public ::testing::TestWithParam<CaseRow>
{
};

// Whole strings are compared, so the row fails on a change of length (ß turning into SS) or on a
// letter swapped for one the code page lacks (µ turning into a Greek capital).
TEST_P(ForceCase, KeepsLengthAndWindows1252)
{
    const CaseRow &row = GetParam();
    EXPECT_EQ(FieldInput::forceCase(QString::fromUtf16(row.text), row.charCase), QString::fromUtf16(row.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ForceCase,
    ::testing::Values(
        CaseRow{"UpperWithAccents", u"dolç àvia ñ", FieldInput::tcMayusculas, u"DOLÇ ÀVIA Ñ"},
        CaseRow{"LowerWithAccents", u"ÉS L'ÀVIA", FieldInput::tcMinusculas, u"és l'àvia"},
        CaseRow{"UpperOfHighLettersOfTheCodePage", u"šžœÿ", FieldInput::tcMayusculas, u"ŠŽŒŸ"},
        CaseRow{"MicroAndSharpSStay", u"5µm straße", FieldInput::tcMayusculas, u"5µM STRAßE"},
        CaseRow{"NormalLeavesText", u"Mixed Case", FieldInput::tcNormal, u"Mixed Case"}),
    [](const auto &info) { return std::string(info.param.name); });

// One admitTyping case: kept is the text already in the field, typed is the text arriving, and
// expected is the part admitted.
struct TypingRow
{
    const char *name;
    const char16_t *kept;
    const char16_t *typed;
    TypingRules rules;
    std::optional<const char16_t *> expected; // nullopt: refused
};

class AdmitTyping : public ::testing::TestWithParam<TypingRow>
{
};

// A refused row prints whatever was admitted, so the failure shows the unexpected text. An
// admitted row asserts first, so *admitted is never read from an empty optional.
TEST_P(AdmitTyping, AdmitsCutsOrRefuses)
{
    const TypingRow &row = GetParam();
    const std::optional<QString> admitted = FieldInput::admitTyping(QString::fromUtf16(row.kept), QString::fromUtf16(row.typed), row.rules);
    if (!row.expected) {
        EXPECT_FALSE(admitted.has_value()) << admitted.value_or(QString()).toStdString();
    } else {
        ASSERT_TRUE(admitted.has_value());
        EXPECT_EQ(*admitted, QString::fromUtf16(*row.expected));
    }
}

// The rules braces fill TypingRules in member order. The first member limits the whole field's
// length, and 0 means no limit; the second restricts input to amounts; the third forces case.
// Worked example: kept "abc" with limit 5 leaves room for 2 characters, so pasted "defg" is cut to
// "de". Kept "abcd" with limit 4 leaves 0 and is refused, and so is a loaded text already longer
// than the limit. Amounts take digits and one comma only: no dot, letter or superscript digit.
INSTANTIATE_TEST_SUITE_P(
    Rows, AdmitTyping,
    ::testing::Values(
        TypingRow{"PlainTextPasses", u"ab", u"c d", {}, u"c d"},
        TypingRow{"EuroSignIsInTheCodePage", u"", u"10 €", {}, u"10 €"},
        TypingRow{"GreekLetterRefused", u"ab", u"Ωmega", {}, std::nullopt},
        TypingRow{"ChineseRefused", u"", u"nom 中", {}, std::nullopt},
        TypingRow{"EmojiRefused", u"", u"ok 😀", {}, std::nullopt},
        TypingRow{"FitsExactly", u"abc", u"d", {4}, u"d"},
        TypingRow{"PasteCutToRoomLeft", u"abc", u"defg", {5}, u"de"},
        TypingRow{"FullFieldRefuses", u"abcd", u"e", {4}, std::nullopt},
        TypingRow{"LongerLoadedTextCannotGrow", u"abcdefgh", u"x", {4}, std::nullopt},
        TypingRow{"NoLimitWhenZero", u"abcdefgh", u"xyz", {0}, u"xyz"},
        TypingRow{"AmountDigitsAndComma", u"12", u"34,5", {0, true}, u"34,5"},
        TypingRow{"AmountSecondCommaRefused", u"12,5", u",", {0, true}, std::nullopt},
        TypingRow{"AmountThousandsDotRefused", u"1", u"234.5", {0, true}, std::nullopt},
        TypingRow{"AmountLetterRefused", u"", u"1e5", {0, true}, std::nullopt},
        TypingRow{"AmountSuperscriptDigitRefused", u"", u"²", {0, true}, std::nullopt},
        TypingRow{"TypedTextTakesForcedCase", u"AB", u"çd", {0, false, FieldInput::tcMayusculas}, u"ÇD"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
