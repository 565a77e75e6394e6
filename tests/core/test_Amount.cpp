/*
 * Checks how Amount reads text into cents, writes cents as text and computes percentages, using
 * three parameterised suites and one plain test. Each ParseCase, FormatCase and PercentCase pairs
 * one input with its expected result, and the instantiation lambdas turn the `name` fields into
 * test names. Format cases also feed the written text back through tryParse, so formatting and
 * parsing are checked against each other.
 */
#include "core/Amount.h"

#include "core/AppError.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// One parse input; an empty `cents` means tryParse must refuse the text.
struct ParseCase
{
    const char *name;
    QString text;
    std::optional<Amount::Cents> cents;
};

class AmountParse : public testing::TestWithParam<ParseCase> {};

TEST_P(AmountParse, ReadsCents)
{
    const ParseCase &c = GetParam();
    EXPECT_EQ(Amount::tryParse(c.text), c.cents) << c.text.toStdString();
}

// Together these cases fix the format. The comma is the only decimal separator, and at most one
// may appear. Dots are dropped wherever they stand, and outer blanks are trimmed. Digits past the
// second decimal round half to even on the decimal digits, with negatives mirroring positives. For
// example, 0,125 gives 12 and 0,375 gives 38, while 9,999 carries into 1000. Empty text and dots
// alone read as 0.
INSTANTIATE_TEST_SUITE_P(Texts, AmountParse, testing::Values(
    ParseCase{"thousands_and_decimals", QStringLiteral("1.234,56"), 123456},
    ParseCase{"one_decimal", QStringLiteral("1234,5"), 123450},
    ParseCase{"empty_is_zero", QString(), 0},
    ParseCase{"only_dots_is_zero", QStringLiteral(".."), 0},
    ParseCase{"tie_down_to_even_cent", QStringLiteral("0,125"), 12},
    ParseCase{"tie_up_to_even_cent", QStringLiteral("0,375"), 38},
    // 1,015 has no exact binary form: a double would round it to 1,01.
    ParseCase{"decimal_tie_not_binary", QStringLiteral("1,015"), 102},
    ParseCase{"above_the_half", QStringLiteral("0,12500001"), 13},
    ParseCase{"below_the_half", QStringLiteral("0,1249999"), 12},
    ParseCase{"negative_tie", QStringLiteral("-0,125"), -12},
    ParseCase{"carry_into_integer", QStringLiteral("9,999"), 1000},
    ParseCase{"negative_integer", QStringLiteral("-3"), -300},
    ParseCase{"leading_comma", QStringLiteral(",5"), 50},
    ParseCase{"trailing_comma", QStringLiteral("5,"), 500},
    ParseCase{"blanks_around", QStringLiteral(" 12,3 "), 1230},
    ParseCase{"every_dot_removed", QStringLiteral("1.2.3"), 12300},
    ParseCase{"largest", QStringLiteral("999.999.999.999.999,99"), Amount::kMaxCents},
    ParseCase{"too_large", QStringLiteral("1.000.000.000.000.000,00"), std::nullopt},
    ParseCase{"letters", QStringLiteral("12a"), std::nullopt},
    ParseCase{"not_a_number_word", QStringLiteral("nan"), std::nullopt},
    ParseCase{"infinity_word", QStringLiteral("inf"), std::nullopt},
    ParseCase{"exponent", QStringLiteral("1e5"), std::nullopt},
    ParseCase{"two_commas", QStringLiteral("1,2,3"), std::nullopt},
    ParseCase{"sign_only", QStringLiteral("-"), std::nullopt},
    ParseCase{"comma_only", QStringLiteral(","), std::nullopt},
    ParseCase{"inner_blank", QStringLiteral("12 3"), std::nullopt},
    ParseCase{"hexadecimal", QStringLiteral("0x10"), std::nullopt},
    ParseCase{"other_script_digits", QStringLiteral("\u0661\u0662"), std::nullopt}),
    [](const testing::TestParamInfo<ParseCase> &info) { return std::string(info.param.name); });

// parse refuses the same text as tryParse but throws EAppError with the code "1001", and returns
// the cents directly when the text is accepted.
TEST(Amount, ParseRaisesTheNumberCode)
{
    try {
        Amount::parse(QStringLiteral("12a"));
        FAIL() << "no error raised";
    } catch (const EAppError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("1001"));
    }
    EXPECT_EQ(Amount::parse(QStringLiteral("1.000,00")), 100000);
}

struct FormatCase
{
    Amount::Cents cents;
    QString text;
};

class AmountFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(AmountFormat, WritesThousandsDotsAndTwoDecimals)
{
    const FormatCase &c = GetParam();
    EXPECT_EQ(Amount::format(c.cents), c.text);
    // The minimum Cents value is above kMaxCents in magnitude, and the parse cases show text
    // beyond kMaxCents is refused, so this value is not read back.
    if (c.cents != std::numeric_limits<Amount::Cents>::min()) {
        EXPECT_EQ(Amount::tryParse(c.text), c.cents); // what is written reads back
    }
}

// Output always has two decimals, a dot every three integer digits and a leading minus for
// negatives. The minimum Cents value must still be printed in full.
INSTANTIATE_TEST_SUITE_P(Cents, AmountFormat, testing::Values(
    FormatCase{0, QStringLiteral("0,00")},
    FormatCase{5, QStringLiteral("0,05")},
    FormatCase{-5, QStringLiteral("-0,05")},
    FormatCase{99999, QStringLiteral("999,99")},
    FormatCase{100000, QStringLiteral("1.000,00")},
    FormatCase{123456, QStringLiteral("1.234,56")},
    FormatCase{-1200, QStringLiteral("-12,00")},
    FormatCase{Amount::kMaxCents, QStringLiteral("999.999.999.999.999,99")},
    FormatCase{std::numeric_limits<Amount::Cents>::min(), QStringLiteral("-92.233.720.368.547.758,08")}));

// `percentCents` is the share in hundredths of a percent, so 10000 stands for 100,00 %.
struct PercentCase
{
    Amount::Cents part;
    Amount::Cents whole;
    Amount::Cents percentCents;
};

class AmountPercent : public testing::TestWithParam<PercentCase> {};

TEST_P(AmountPercent, GivesCentsOfAPercent)
{
    const PercentCase &c = GetParam();
    EXPECT_EQ(Amount::percentOf(c.part, c.whole), c.percentCents);
}

// 1 of 3 is 33,333 %, which gives 3333, and 2 of 3 gives 6667. 1 of 20000 is 0,005 %, half a
// hundredth, and rounds away from zero to 1 or -1; 1 of 30000 gives 0. A zero whole yields 0, and
// kMaxCents of itself must give exactly 10000.
INSTANTIATE_TEST_SUITE_P(Shares, AmountPercent, testing::Values(
    PercentCase{3000000, 10000000, 3000},
    PercentCase{7000000, 10000000, 7000},
    PercentCase{1, 3, 3333},
    PercentCase{2, 3, 6667},
    PercentCase{-2, 3, -6667},
    PercentCase{1, 20000, 1},  // 0,005 % rounds away from zero
    PercentCase{-1, 20000, -1},
    PercentCase{1, 30000, 0},
    PercentCase{Amount::kMaxCents, Amount::kMaxCents, 10000},
    PercentCase{5, 0, 0}));

} // namespace
