/*
 * Checks the number conversions of core/Numeros.h through parameterized gtest suites named after
 * each case. Text is read in one fixed form, dot for thousands and comma for decimals, and
 * anything else must throw EAppError with message 1001. Printing is checked in two forms at once:
 * a general form of up to fifteen significant digits that switches to an exponent outside a range,
 * and an amount form with two decimals and grouped thousands.
 */
#include "core/Numeros.h"

#include "core/AppError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct ReadCase
{
    const char *name;
    QString text;
    double value;
};

class NumerosTextoAReal : public testing::TestWithParam<ReadCase> {};

TEST_P(NumerosTextoAReal, ReadsTheFixedForm)
{
    const ReadCase &c = GetParam();
    const double value = TextoAReal(c.text);
    // Exact comparison, so each expected value must be the nearest double to its text, as 0,1 to
    // 0.1.
    EXPECT_EQ(value, c.value);
    // EXPECT_EQ holds -0.0 equal to 0.0, so the sign bit is checked apart: -0 and the underflowing
    // text must give +0.
    EXPECT_FALSE(std::signbit(value) && value == 0) << "a zero must not come out negative";
}

// A null QString reads as 0, a leading comma needs no integer digit, and a 1 after 400 decimal
// zeros underflows to 0 instead of being refused.
INSTANTIATE_TEST_SUITE_P(Texts, NumerosTextoAReal, testing::Values(
    ReadCase{"thousands_dot_decimal_comma", QStringLiteral("1.234,5"), 1234.5},
    ReadCase{"empty_is_zero", QString(), 0},
    ReadCase{"negative", QStringLiteral("-12"), -12},
    ReadCase{"minus_zero", QStringLiteral("-0"), 0},
    ReadCase{"leading_comma", QStringLiteral(",5"), 0.5},
    ReadCase{"nearest_double", QStringLiteral("0,1"), 0.1},
    ReadCase{"many_digits", QStringLiteral("123456789012345,678"), 123456789012345.678},
    ReadCase{"too_small_for_a_double", QStringLiteral("0,") + QString(400, u'0') + u'1', 0}),
    [](const testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

class NumerosTextoARealRefuses : public testing::TestWithParam<QString> {};

TEST_P(NumerosTextoARealRefuses, WithTheNumberCode)
{
    try {
        TextoAReal(GetParam());
        FAIL() << "accepted " << GetParam().toStdString();
    } catch (const EAppError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("1001"));
    }
}

// A 1 followed by 400 zeros overflows a double and is refused, unlike the underflow above, which
// reads as 0.
INSTANTIATE_TEST_SUITE_P(Texts, NumerosTextoARealRefuses, testing::Values(
    QStringLiteral("12a"), QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("1e5"),
    QStringLiteral("1,2,3"), QStringLiteral("--1"), QStringLiteral("12%"), QStringLiteral(" "),
    QStringLiteral("1") + QString(400, u'0')));

struct PrintCase
{
    const char *name;
    double value;
    QString general;
    QString amount;
};

class NumerosPrint : public testing::TestWithParam<PrintCase> {};

TEST_P(NumerosPrint, GeneralAndAmountForms)
{
    const PrintCase &c = GetParam();
    EXPECT_EQ(RealATexto(c.value), c.general);
    EXPECT_EQ(RealAImporte(c.value), c.amount);
}

// Amount ties follow the fifteen-digit printed form, not the stored binary: 1.005 is stored just
// below 1.005 yet gives 1,01. An amount that rounds to zero loses its sign, as -0.001 gives 0,00.
// The general form uses an exponent from 1e15 up and below 0.00001.
INSTANTIATE_TEST_SUITE_P(Values, NumerosPrint, testing::Values(
    PrintCase{"decimal", 1234.5, QStringLiteral("1234,5"), QStringLiteral("1.234,50")},
    PrintCase{"integer", 3, QStringLiteral("3"), QStringLiteral("3,00")},
    PrintCase{"zero", 0, QStringLiteral("0"), QStringLiteral("0,00")},
    PrintCase{"minus_zero", -0.0, QStringLiteral("0"), QStringLiteral("0,00")},
    PrintCase{"negative", -12, QStringLiteral("-12"), QStringLiteral("-12,00")},
    PrintCase{"fifteen_digits_hide_binary_noise", 0.1 + 0.2, QStringLiteral("0,3"), QStringLiteral("0,30")},
    PrintCase{"millions", 1234567.891, QStringLiteral("1234567,891"), QStringLiteral("1.234.567,89")},
    PrintCase{"largest_field_amount", 999999999999.99, QStringLiteral("999999999999,99"), QStringLiteral("999.999.999.999,99")},
    PrintCase{"printed_tie_rounds_away", 0.125, QStringLiteral("0,125"), QStringLiteral("0,13")},
    PrintCase{"tie_as_printed_not_as_stored", 1.005, QStringLiteral("1,005"), QStringLiteral("1,01")},
    PrintCase{"negative_tie", -2.675, QStringLiteral("-2,675"), QStringLiteral("-2,68")},
    PrintCase{"small_negative_is_zero", -0.001, QStringLiteral("-0,001"), QStringLiteral("0,00")},
    PrintCase{"third", 1.0 / 3, QStringLiteral("0,333333333333333"), QStringLiteral("0,33")},
    PrintCase{"fifteen_integer_digits", 123456789012345.0, QStringLiteral("123456789012345"), QStringLiteral("123.456.789.012.345,00")},
    PrintCase{"exponent_from_a_thousand_billion", 1e15, QStringLiteral("1E15"), QStringLiteral("1.000.000.000.000.000,00")},
    PrintCase{"smallest_fixed", 0.00001, QStringLiteral("0,00001"), QStringLiteral("0,00")},
    PrintCase{"exponent_below_a_hundred_thousandth", 0.0000015, QStringLiteral("1,5E-6"), QStringLiteral("0,00")}),
    [](const testing::TestParamInfo<PrintCase> &info) { return std::string(info.param.name); });

// A NaN amount and an infinite general value each print as an empty string rather than throwing.
TEST(Numeros, NonFiniteValuesPrintNothing)
{
    EXPECT_EQ(RealAImporte(std::numeric_limits<double>::quiet_NaN()), QString());
    EXPECT_EQ(RealATexto(std::numeric_limits<double>::infinity()), QString());
}

struct TextCase
{
    QString text;
    QString quitarCero;
    QString normalizar;
};

class NumerosAmountEditing : public testing::TestWithParam<TextCase> {};

TEST_P(NumerosAmountEditing, DropsDotsAndZeroDecimals)
{
    const TextCase &c = GetParam();
    EXPECT_EQ(QuitarCeroDecimales(c.text), c.quitarCero);
    EXPECT_EQ(NormalizarImporte(c.text), c.normalizar);
}

// QuitarCeroDecimales drops the decimals only when all are zero and keeps the dots;
// NormalizarImporte also drops the dots. Text with two commas is left unchanged.
INSTANTIATE_TEST_SUITE_P(Texts, NumerosAmountEditing, testing::Values(
    TextCase{QStringLiteral("100,00"), QStringLiteral("100"), QStringLiteral("100")},
    TextCase{QStringLiteral("100,5"), QStringLiteral("100,5"), QStringLiteral("100,5")},
    TextCase{QStringLiteral("1.234,00"), QStringLiteral("1.234"), QStringLiteral("1234")},
    TextCase{QStringLiteral("1.234,50"), QStringLiteral("1.234,50"), QStringLiteral("1234,50")},
    // Without a comma the whole text counts as the decimal part.
    TextCase{QStringLiteral("00"), QString(), QString()},
    TextCase{QStringLiteral("1,00,00"), QStringLiteral("1,00,00"), QStringLiteral("1,00,00")},
    TextCase{QString(), QString(), QString()}));

// RellenaCeros pads on the left up to the width, leaves a longer text uncut and leaves an empty
// one empty.
TEST(Numeros, RellenaCerosPadsOnlyShorterTexts)
{
    EXPECT_EQ(RellenaCeros(QStringLiteral("123"), 9), QStringLiteral("000000123"));
    EXPECT_EQ(RellenaCeros(QStringLiteral("1234567890"), 9), QStringLiteral("1234567890"));
    EXPECT_EQ(RellenaCeros(QString(), 9), QString());
    EXPECT_EQ(QuitarPuntos(QStringLiteral("1.234.567,8")), QStringLiteral("1234567,8"));
}

} // namespace
