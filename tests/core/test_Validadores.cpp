/*
 * Tests the field validators. Each validator takes the field's text and an out parameter and
 * returns whether the text is accepted. The out parameter is set to empty on success, to a numeric
 * code on refusal, or for a few cases to a finished message. Some validators also rewrite the
 * text: tax identifiers are normalised and amounts formatted. Tables of named rows cover digits,
 * tax identifiers, mail, amounts, years, month dates and length limits, each checked for the
 * result, the code and the text left in the field.
 */
#include "core/Validadores.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row: a validator run on a text gives a result, a code (or finished message) and the text
// it leaves in the field.
struct ValidatorCase
{
    const char *name;
    // Takes text and code by reference, so one field can hold both validators that rewrite the
    // text and validators that only read it.
    std::function<bool(QString &, QString &)> validate;
    QString text;
    bool valid;
    QString code;
    QString textAfter;
};

class Validadores : public testing::TestWithParam<ValidatorCase> {};

TEST_P(Validadores, AcceptOrGiveTheirCode)
{
    const ValidatorCase &c = GetParam();
    QString text = c.text;
    // Starts non-empty, so a row expecting an empty code proves the validator clears it on
    // success.
    QString code = QStringLiteral("stale");
    EXPECT_EQ(c.validate(text, code), c.valid);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(text, c.textAfter);
}

// Adapts a validator that takes the text as const. The lambda passes the mutable text on, and the
// text expected afterwards is the input itself.
ValidatorCase keeps(const char *name, bool (*validator)(const QString &, QString &), const QString &text,
                    bool valid, const QString &code)
{
    return {name, [validator](QString &t, QString &c) { return validator(t, c); }, text, valid, code, text};
}

// A validator that takes the text by reference converts to the function field directly, and the
// row states the text it must leave.
ValidatorCase rewrites(const char *name, bool (*validator)(QString &, QString &), const QString &text,
                       bool valid, const QString &code, const QString &textAfter)
{
    return {name, validator, text, valid, code, textAfter};
}

// Empty code, which validators leave on success.
const QString kOk;
// Finished message given instead of a numeric code when a mail field holds more than one address.
const QString kTwoMails = QStringLiteral("No pot haver més d'un mail al camp mail");

// A phone or fax needs exactly nine digits, so eight digits or a trailing blank are refused, and
// empty fields are accepted. Postcodes need five ASCII digits: Arabic-Indic digits are refused
// although Unicode counts them as digits. Days run from 1 to 31 with an optional leading zero, and
// a plus sign is refused.
INSTANTIATE_TEST_SUITE_P(Digits, Validadores, testing::Values(
    keeps("phone_nine_digits", vTelefono, QStringLiteral("934567890"), true, kOk),
    keeps("phone_eight_digits", vTelefono, QStringLiteral("12345678"), false, QStringLiteral("2003")),
    keeps("phone_with_blank", vTelefono, QStringLiteral("93456789 "), false, QStringLiteral("2003")),
    keeps("phone_empty", vTelefono, QString(), true, kOk),
    keeps("fax_letters", vFax, QStringLiteral("93456789a"), false, QStringLiteral("2016")),
    keeps("fax_nine_digits", vFax, QStringLiteral("934567890"), true, kOk),
    keeps("postcode_five_digits", vCodigoPostal, QStringLiteral("08001"), true, kOk),
    keeps("postcode_four_digits", vCodigoPostal, QStringLiteral("0800"), false, QStringLiteral("2010")),
    keeps("postcode_other_script_digits", vCodigoPostal, QStringLiteral("\u0660\u0668\u0660\u0660\u0661"), false, QStringLiteral("2010")),
    keeps("day_one", vDia, QStringLiteral("1"), true, kOk),
    keeps("day_leading_zero", vDia, QStringLiteral("09"), true, kOk),
    keeps("day_thirty_one", vDia, QStringLiteral("31"), true, kOk),
    keeps("day_zero", vDia, QStringLiteral("0"), false, QStringLiteral("2020")),
    keeps("day_thirty_two", vDia, QStringLiteral("32"), false, QStringLiteral("2020")),
    keeps("day_signed", vDia, QStringLiteral("+5"), false, QStringLiteral("2020")),
    keeps("day_empty", vDia, QString(), true, kOk)),
    [](const testing::TestParamInfo<ValidatorCase> &info) { return std::string(info.param.name); });

// Signs are stripped and letters upper-cased even when the identifier is refused, as the lowercase
// a among the digits shows. Text made only of signs becomes empty and is accepted. A NIE letter
// stands for a leading digit: X, Y and Z give 0, 1 and 2. So Y1234567 checks 11234567, remainder
// 10, letter X, and Z1234567 checks 21234567, remainder 1, letter R. K is followed by the NIF
// check on its digits. For CIFs the entity letter decides whether the control must be a digit, a
// letter or either.
INSTANTIATE_TEST_SUITE_P(TaxIdentifiers, Validadores, testing::Values(
    rewrites("nif", vNIF, QStringLiteral("12345678Z"), true, kOk, QStringLiteral("12345678Z")),
    rewrites("nif_lower_case_dots_hyphen", vNIF, QStringLiteral("12.345.678-z"), true, kOk, QStringLiteral("12345678Z")),
    rewrites("nif_wrong_letter", vNIF, QStringLiteral("12345678A"), false, QStringLiteral("2006"), QStringLiteral("12345678A")),
    rewrites("nif_short_number", vNIF, QStringLiteral("1234567L"), true, kOk, QStringLiteral("1234567L")),
    rewrites("nif_all_digits", vNIF, QStringLiteral("123456789"), false, QStringLiteral("2006"), QStringLiteral("123456789")),
    rewrites("nif_number_too_large", vNIF, QStringLiteral("99999999999Z"), false, QStringLiteral("2006"), QStringLiteral("99999999999Z")),
    rewrites("nif_single_digit", vNIF, QStringLiteral("5"), false, QStringLiteral("2006"), QStringLiteral("5")),
    rewrites("nie_x", vNIF, QStringLiteral("x-1234567-l"), true, kOk, QStringLiteral("X1234567L")),
    rewrites("nie_y", vNIF, QStringLiteral("Y1234567X"), true, kOk, QStringLiteral("Y1234567X")),
    rewrites("nie_z", vNIF, QStringLiteral("Z1234567R"), true, kOk, QStringLiteral("Z1234567R")),
    rewrites("nie_wrong_letter", vNIF, QStringLiteral("X1234567A"), false, QStringLiteral("2006"), QStringLiteral("X1234567A")),
    rewrites("nie_too_short", vNIF, QStringLiteral("X12L"), false, QStringLiteral("2006"), QStringLiteral("X12L")),
    rewrites("klm_letter", vNIF, QStringLiteral("K1234567L"), true, kOk, QStringLiteral("K1234567L")),
    // B 1234567: sum 26, r = 6: control digit 4 or letter D.
    rewrites("cif_control_digit", vNIF, QStringLiteral("b-12345674"), true, kOk, QStringLiteral("B12345674")),
    rewrites("cif_control_letter", vNIF, QStringLiteral("B1234567D"), true, kOk, QStringLiteral("B1234567D")),
    rewrites("cif_wrong_control_digit", vNIF, QStringLiteral("B12345675"), false, QStringLiteral("2006"), QStringLiteral("B12345675")),
    rewrites("cif_wrong_control_letter", vNIF, QStringLiteral("B1234567C"), false, QStringLiteral("2006"), QStringLiteral("B1234567C")),
    rewrites("cif_letter_only_entity_with_digit", vNIF, QStringLiteral("N12345674"), false, QStringLiteral("2006"), QStringLiteral("N12345674")),
    rewrites("cif_letter_only_entity_with_letter", vNIF, QStringLiteral("N1234567D"), true, kOk, QStringLiteral("N1234567D")),
    rewrites("cif_digit_only_entity_with_digit", vNIF, QStringLiteral("J12345674"), true, kOk, QStringLiteral("J12345674")),
    rewrites("cif_unknown_entity", vNIF, QStringLiteral("T12345674"), false, QStringLiteral("2006"), QStringLiteral("T12345674")),
    // r = 0: control digit 0, letter J.
    rewrites("cif_zero_remainder_digit", vNIF, QStringLiteral("A00000000"), true, kOk, QStringLiteral("A00000000")),
    rewrites("cif_zero_remainder_letter", vNIF, QStringLiteral("A0000000J"), true, kOk, QStringLiteral("A0000000J")),
    rewrites("cif_letter_in_the_digits", vNIF, QStringLiteral("B12a45674"), false, QStringLiteral("2006"), QStringLiteral("B12A45674")),
    rewrites("cif_eight_characters", vNIF, QStringLiteral("B1234567"), false, QStringLiteral("2006"), QStringLiteral("B1234567")),
    rewrites("not_a_letter_or_digit", vNIF, QStringLiteral("Ñ1234567D"), false, QStringLiteral("2006"), QStringLiteral("Ñ1234567D")),
    rewrites("only_signs_is_empty", vNIF, QStringLiteral(" .-"), true, kOk, QString())),
    [](const testing::TestParamInfo<ValidatorCase> &info) { return std::string(info.param.name); });

// The invalid shapes share code 2009: an @ first, no @ at all, a dot right after it, no dot after
// it, or nothing after the dot. Two @ signs give the finished message instead, whether or not a
// semicolon separates two addresses.
INSTANTIATE_TEST_SUITE_P(Mail, Validadores, testing::Values(
    keeps("address", vCorreo, QStringLiteral("nom@empresa.cat"), true, kOk),
    keeps("at_first", vCorreo, QStringLiteral("@a.b"), false, QStringLiteral("2009")),
    keeps("no_at", vCorreo, QStringLiteral("nom.empresa.cat"), false, QStringLiteral("2009")),
    keeps("dot_right_after_at", vCorreo, QStringLiteral("a@.b"), false, QStringLiteral("2009")),
    keeps("no_dot_after_at", vCorreo, QStringLiteral("nom.cognom@empresa"), false, QStringLiteral("2009")),
    keeps("nothing_after_dot", vCorreo, QStringLiteral("a@b."), false, QStringLiteral("2009")),
    keeps("second_at", vCorreo, QStringLiteral("a@b.c@d"), false, kTwoMails),
    keeps("two_addresses", vCorreo, QStringLiteral("a@b.cat;c@d.cat"), false, kTwoMails),
    keeps("empty", vCorreo, QString(), true, kOk)),
    [](const testing::TestParamInfo<ValidatorCase> &info) { return std::string(info.param.name); });

// Percentages take a comma as decimal mark, up to 100 with zero decimals allowed. A percent sign,
// a dot or more than one comma gives 2011. Amounts are rewritten with dot groups and two decimals,
// rounding ties to even on the decimal digits: 0,125 gives 0,12 and 2,675 gives 2,68, where the
// nearest double would round down. Minus zero becomes 0,00, but any negative is refused with its
// text kept, even one that would round to zero. Staff counts format the same way and refuse
// negatives with 2024.
INSTANTIATE_TEST_SUITE_P(Amounts, Validadores, testing::Values(
    keeps("percent_hundred", vPorcentaje, QStringLiteral("100"), true, kOk),
    keeps("percent_decimal", vPorcentaje, QStringLiteral("12,5"), true, kOk),
    keeps("percent_hundred_with_zero_decimals", vPorcentaje, QStringLiteral("100,00"), true, kOk),
    keeps("percent_above_hundred", vPorcentaje, QStringLiteral("100,5"), false, QStringLiteral("2011")),
    keeps("percent_sign", vPorcentaje, QStringLiteral("12%"), false, QStringLiteral("2011")),
    keeps("percent_dot", vPorcentaje, QStringLiteral("1.5"), false, QStringLiteral("2011")),
    keeps("percent_two_commas", vPorcentaje, QStringLiteral("1,2,3"), false, QStringLiteral("2011")),
    keeps("percent_comma_only", vPorcentaje, QStringLiteral(","), false, QStringLiteral("2011")),
    keeps("percent_empty", vPorcentaje, QString(), true, kOk),
    rewrites("amount_rounded", vImporte, QStringLiteral("1.234,567"), true, kOk, QStringLiteral("1.234,57")),
    rewrites("amount_grouped", vImporte, QStringLiteral("1234567"), true, kOk, QStringLiteral("1.234.567,00")),
    rewrites("amount_tie_down_to_even", vImporte, QStringLiteral("0,125"), true, kOk, QStringLiteral("0,12")),
    rewrites("amount_tie_up_to_even", vImporte, QStringLiteral("0,375"), true, kOk, QStringLiteral("0,38")),
    rewrites("amount_decimal_tie_not_binary", vImporte, QStringLiteral("2,675"), true, kOk, QStringLiteral("2,68")),
    rewrites("amount_minus_zero", vImporte, QStringLiteral("-0"), true, kOk, QStringLiteral("0,00")),
    rewrites("amount_negative", vImporte, QStringLiteral("-5"), false, QStringLiteral("2016"), QStringLiteral("-5")),
    rewrites("amount_tiny_negative", vImporte, QStringLiteral("-0,001"), false, QStringLiteral("2016"), QStringLiteral("-0,001")),
    rewrites("amount_comma_only", vImporte, QStringLiteral(","), false, QStringLiteral("2016"), QStringLiteral(",")),
    rewrites("amount_words", vImporte, QStringLiteral("mil"), false, QStringLiteral("2016"), QStringLiteral("mil")),
    rewrites("amount_empty_stays_empty", vImporte, QString(), true, kOk, QString()),
    rewrites("staff_rounded", vPlantilla, QStringLiteral("12,5"), true, kOk, QStringLiteral("12,50")),
    rewrites("staff_negative", vPlantilla, QStringLiteral("-1"), false, QStringLiteral("2024"), QStringLiteral("-1"))),
    [](const testing::TestParamInfo<ValidatorCase> &info) { return std::string(info.param.name); });

// One year row. The year is accepted exactly when its code is empty.
struct YearCase
{
    const char *name;
    QString text;
    int lower; // vAnyoRango only; 0 runs vAnyo with the upper value as its limit
    int upper;
    QString code;
};

class ValidadoresYears : public testing::TestWithParam<YearCase> {};

TEST_P(ValidadoresYears, GiveTheCodeThatWins)
{
    const YearCase &c = GetParam();
    QString code = QStringLiteral("stale");
    // A zero lower bound picks the single-limit validator and passes the upper value as its limit.
    const bool valid = c.lower == 0 ? vAnyo(c.text, c.upper, code) : vAnyoRango(c.text, c.lower, c.upper, code);
    EXPECT_EQ(valid, c.code.isEmpty());
    EXPECT_EQ(code, c.code);
}

// For vAnyo, text that is not a plain integer gives 2019 rather than the length code 2017, and a
// signed number gets 2019 as well. A year above the limit gives 2018 even with five digits, as
// 20191 shows. For ranges both bounds are inclusive, a year outside them gives 2022, and a letter
// or a two-digit year gives 2017.
INSTANTIATE_TEST_SUITE_P(Years, ValidadoresYears, testing::Values(
    YearCase{"year_at_limit", QStringLiteral("2019"), 0, 2019, QString()},
    YearCase{"year_above_limit", QStringLiteral("2020"), 0, 2019, QStringLiteral("2018")},
    YearCase{"five_digits_above_limit_wins_over_length", QStringLiteral("20191"), 0, 2019, QStringLiteral("2018")},
    YearCase{"three_digits", QStringLiteral("123"), 0, 2019, QStringLiteral("2017")},
    YearCase{"letters", QStringLiteral("abcd"), 0, 2019, QStringLiteral("2019")},
    YearCase{"short_letters_not_an_integer_wins", QStringLiteral("ab"), 0, 2019, QStringLiteral("2019")},
    YearCase{"signed", QStringLiteral("-999"), 0, 2019, QStringLiteral("2019")},
    YearCase{"range_inside", QStringLiteral("2017"), 2017, 2018, QString()},
    YearCase{"range_upper_bound", QStringLiteral("2018"), 2017, 2018, QString()},
    YearCase{"range_above", QStringLiteral("2019"), 2017, 2018, QStringLiteral("2022")},
    YearCase{"range_below", QStringLiteral("2016"), 2017, 2018, QStringLiteral("2022")},
    YearCase{"range_letter", QStringLiteral("20a8"), 2017, 2018, QStringLiteral("2017")},
    YearCase{"range_two_digits", QStringLiteral("17"), 2017, 2018, QStringLiteral("2017")}),
    [](const testing::TestParamInfo<YearCase> &info) { return std::string(info.param.name); });

// One date row. The month is given as a name, and the code is empty for an accepted date.
struct MonthCase
{
    const char *name;
    QString day;
    QString month;
    QString year;
    QString code;
};

class ValidadoresFechaMes : public testing::TestWithParam<MonthCase> {};

TEST_P(ValidadoresFechaMes, NeedsADateThatExists)
{
    const MonthCase &c = GetParam();
    QString code = QStringLiteral("stale");
    // The language is fixed to cat, so month names are matched in Catalan.
    EXPECT_EQ(vFechaMes(c.day, c.month, c.year, QStringLiteral("cat"), code), c.code.isEmpty());
    EXPECT_EQ(code, c.code);
}

// The day must exist in that month of that year: 31 February, 31 April and 29 February 2019 give
// 1002, while 29 February 2020, a leap year, passes. Names are matched with their trailing blank,
// so Gener alone is refused, as is an English name, while an accented name matches. An empty month
// or day is not checked and passes.
INSTANTIATE_TEST_SUITE_P(Dates, ValidadoresFechaMes, testing::Values(
    MonthCase{"one_digit_day", QStringLiteral("5"), QStringLiteral("Gener "), QStringLiteral("2019"), QString()},
    MonthCase{"last_of_december", QStringLiteral("31"), QStringLiteral("Desembre "), QStringLiteral("2019"), QString()},
    MonthCase{"accented_name", QStringLiteral("31"), QStringLiteral("Març "), QStringLiteral("2019"), QString()},
    MonthCase{"thirty_first_of_february", QStringLiteral("31"), QStringLiteral("Febrer "), QStringLiteral("2019"), QStringLiteral("1002")},
    MonthCase{"no_leap_day", QStringLiteral("29"), QStringLiteral("Febrer "), QStringLiteral("2019"), QStringLiteral("1002")},
    MonthCase{"leap_day", QStringLiteral("29"), QStringLiteral("Febrer "), QStringLiteral("2020"), QString()},
    MonthCase{"thirty_first_of_april", QStringLiteral("31"), QStringLiteral("Abril "), QStringLiteral("2019"), QStringLiteral("1002")},
    MonthCase{"name_without_its_blank", QStringLiteral("5"), QStringLiteral("Gener"), QStringLiteral("2019"), QStringLiteral("1002")},
    MonthCase{"unknown_name", QStringLiteral("5"), QStringLiteral("January "), QStringLiteral("2019"), QStringLiteral("1002")},
    MonthCase{"empty_month", QStringLiteral("5"), QString(), QStringLiteral("2019"), QString()},
    MonthCase{"empty_day", QString(), QStringLiteral("Febrer "), QStringLiteral("2019"), QString()}),
    [](const testing::TestParamInfo<MonthCase> &info) { return std::string(info.param.name); });

// One limit row. The message is the whole text expected on refusal.
struct LengthCase
{
    const char *name;
    QString text;
    int maxLength;
    QString message; // empty when accepted (and the text is kept)
};

class ValidadoresLongitudMaxima : public testing::TestWithParam<LengthCase> {};

TEST_P(ValidadoresLongitudMaxima, RefusesAmountsAboveTheFieldsNines)
{
    const LengthCase &c = GetParam();
    QString text = c.text;
    QString message = QStringLiteral("stale");
    EXPECT_EQ(vLongitudMaxima(text, c.maxLength, message), c.message.isEmpty());
    EXPECT_EQ(message, c.message);
    // A refused value clears the field. An accepted one is left as typed.
    EXPECT_EQ(text, c.message.isEmpty() ? c.text : QString());
}

// Start of each refusal message. The limit follows it, then a full stop.
const QString kAbove = QStringLiteral("El valor introduït ha de ser menor o igual que ");

// Three characters leave no integer digits, so the limit is 0,99 and 1 is refused. A limit of 0
// means no limit, and an empty field passes. The 20-character limit must come out as exactly
// seventeen nines and two decimals, a value no double holds exactly, and 1 followed by 18 zeros
// lies above it. Text that is not a number, including exponent notation, gives a fixed error
// message instead of a limit.
INSTANTIATE_TEST_SUITE_P(Limits, ValidadoresLongitudMaxima, testing::Values(
    LengthCase{"at_limit", QStringLiteral("999,99"), 6, QString()},
    LengthCase{"above_limit", QStringLiteral("1.000"), 6, kAbove + QStringLiteral("999,99.")},
    LengthCase{"just_above_limit", QStringLiteral("999,991"), 6, kAbove + QStringLiteral("999,99.")},
    LengthCase{"largest_field", QStringLiteral("999.999.999.999,99"), 15, QString()},
    LengthCase{"thirteen_digits", QStringLiteral("1.000.000.000.000,00"), 15, kAbove + QStringLiteral("999.999.999.999,99.")},
    LengthCase{"short_field", QStringLiteral("1"), 3, kAbove + QStringLiteral("0,99.")},
    LengthCase{"short_field_fits", QStringLiteral("0,99"), 2, QString()},
    LengthCase{"long_field_limit_written_exactly", QStringLiteral("1") + QString(18, u'0'), 20, kAbove + QStringLiteral("99.999.999.999.999.999,99.")},
    LengthCase{"no_limit", QStringLiteral("123456789"), 0, QString()},
    LengthCase{"empty", QString(), 6, QString()},
    LengthCase{"not_a_number", QStringLiteral("abc"), 6, QStringLiteral("Error en la comprobación vLongitudMaxima")},
    LengthCase{"exponent", QStringLiteral("1e3"), 6, QStringLiteral("Error en la comprobación vLongitudMaxima")}),
    [](const testing::TestParamInfo<LengthCase> &info) { return std::string(info.param.name); });

} // namespace
