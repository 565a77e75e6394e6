/*
 * Tests the date helpers: TextoAFecha reads day/month/year text into a QDate or throws "1002", and
 * FechaATexto writes dd/MM/yyyy. ValidaFecha1900 and ValidaFecha2000 rewrite a text in place and
 * report a code through an out-parameter. AnyosEntreFechas returns the years between two date
 * texts as a comma-decimal string, or "-1" when it cannot read them. Each suite lists inputs with
 * expected outputs and names its cases from the `name` field.
 */
#include "core/Fechas.h"

#include "core/AppError.h"

#include <gtest/gtest.h>

namespace {

struct ReadCase
{
    const char *name;
    QString text;
    QDate date; // null: refused with "1002"
};

class FechasTextoAFecha : public testing::TestWithParam<ReadCase> {};

// A valid expected date returns early; otherwise the call must throw, and a result without a throw
// fails the case.
TEST_P(FechasTextoAFecha, ReadsDayMonthYear)
{
    const ReadCase &c = GetParam();
    if (c.date.isValid()) {
        EXPECT_EQ(TextoAFecha(c.text), c.date);
        return;
    }
    try {
        TextoAFecha(c.text);
        FAIL() << "accepted " << c.text.toStdString();
    } catch (const EAppError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("1002"));
    }
}

// Parts are separated by / or -, day and month take one or two digits, and the year needs four.
// The date must exist in the Gregorian calendar, so 1900 has no 29 February but 2000 does. Year 0,
// signs, and empty or extra parts are refused.
INSTANTIATE_TEST_SUITE_P(Texts, FechasTextoAFecha, testing::Values(
    ReadCase{"two_digit_parts", QStringLiteral("05/03/2001"), QDate(2001, 3, 5)},
    ReadCase{"hyphens_and_one_digit_parts", QStringLiteral("5-3-2001"), QDate(2001, 3, 5)},
    ReadCase{"leap_day", QStringLiteral("29/02/2020"), QDate(2020, 2, 29)},
    ReadCase{"leap_century", QStringLiteral("29/02/2000"), QDate(2000, 2, 29)},
    ReadCase{"no_leap_day", QStringLiteral("29/02/2019"), QDate()},
    ReadCase{"no_leap_century", QStringLiteral("29/02/1900"), QDate()},
    ReadCase{"thirty_first_of_april", QStringLiteral("31/04/2020"), QDate()},
    ReadCase{"month_13", QStringLiteral("1/13/2019"), QDate()},
    ReadCase{"day_zero", QStringLiteral("0/1/2019"), QDate()},
    ReadCase{"year_zero", QStringLiteral("1/1/0000"), QDate()},
    ReadCase{"two_digit_year", QStringLiteral("5/3/01"), QDate()},
    ReadCase{"no_year", QStringLiteral("5/3"), QDate()},
    ReadCase{"empty_part", QStringLiteral("1//2019"), QDate()},
    ReadCase{"signed_part", QStringLiteral("+1/1/2019"), QDate()},
    ReadCase{"extra_part", QStringLiteral("1/1/2019/1"), QDate()},
    ReadCase{"words", QStringLiteral("abc"), QDate()},
    ReadCase{"empty", QString(), QDate()}),
    [](const testing::TestParamInfo<ReadCase> &info) { return std::string(info.param.name); });

// The year is zero-padded to four digits (999 becomes 0999), and a null date gives empty text.
TEST(Fechas, FechaATextoWritesTwoDigitDayAndMonthAndFourDigitYear)
{
    EXPECT_EQ(FechaATexto(QDate(2001, 3, 5)), QStringLiteral("05/03/2001"));
    EXPECT_EQ(FechaATexto(QDate(999, 12, 31)), QStringLiteral("31/12/0999"));
    EXPECT_EQ(FechaATexto(QDate()), QString());
}

// `from2000` picks ValidaFecha2000 over ValidaFecha1900; `code` and `textAfter` are the expected
// out-values.
struct ValidateCase
{
    const char *name;
    bool from2000;
    QString text;
    bool valid;
    QString code;
    QString textAfter;
};

class FechasValida : public testing::TestWithParam<ValidateCase> {};

TEST_P(FechasValida, RewritesAndChecksTheLimit)
{
    const ValidateCase &c = GetParam();
    QString text = c.text;
    // Seeded with a leftover value so that a valid date must be seen clearing the code.
    QString code = QStringLiteral("stale");
    const bool valid = c.from2000 ? ValidaFecha2000(text, code) : ValidaFecha1900(text, code);
    EXPECT_EQ(valid, c.valid);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(text, c.textAfter);
}

// Empty text is valid with no code. Readable text is rewritten to dd/MM/yyyy even when it falls
// before the limit, which gives "2007". Unreadable or impossible text stays unchanged and gives
// "2008". The first day of 1900 or 2000 is accepted.
INSTANTIATE_TEST_SUITE_P(Texts, FechasValida, testing::Values(
    ValidateCase{"empty_is_valid", false, QString(), true, QString(), QString()},
    ValidateCase{"rewritten", false, QStringLiteral("5-3-2001"), true, QString(), QStringLiteral("05/03/2001")},
    ValidateCase{"first_day_allowed", false, QStringLiteral("1/1/1900"), true, QString(), QStringLiteral("01/01/1900")},
    ValidateCase{"before_1900_rewritten", false, QStringLiteral("31-12-1899"), false, QStringLiteral("2007"), QStringLiteral("31/12/1899")},
    ValidateCase{"unreadable_unchanged", false, QStringLiteral("abc"), false, QStringLiteral("2008"), QStringLiteral("abc")},
    ValidateCase{"impossible_unchanged", false, QStringLiteral("29/02/2019"), false, QStringLiteral("2008"), QStringLiteral("29/02/2019")},
    ValidateCase{"before_2000", true, QStringLiteral("31/12/1999"), false, QStringLiteral("2007"), QStringLiteral("31/12/1999")},
    ValidateCase{"from_2000", true, QStringLiteral("1-1-2000"), true, QString(), QStringLiteral("01/01/2000")}),
    [](const testing::TestParamInfo<ValidateCase> &info) { return std::string(info.param.name); });

// Note that `end` comes before `start`, matching the argument order of AnyosEntreFechas.
struct YearsCase
{
    const char *name;
    QString end;
    QString start;
    QString years;
};

class FechasAnyosEntreFechas : public testing::TestWithParam<YearsCase> {};

TEST_P(FechasAnyosEntreFechas, CountsMonthsAsTheProgrammeDoes)
{
    const YearsCase &c = GetParam();
    EXPECT_EQ(AnyosEntreFechas(c.end, c.start), c.years);
}

// From 01/01/2010 to 15/07/2012 is 30 months plus 14 days; the days are dropped, giving 30/12 =
// "2,5". Fifteen days add a month: 1/12 gives "0,08". From 01/03/2010 to 10/02/2011 is 11 months,
// and 11/12 = 0,9166 gives "0,92". A day sixteen short of the month cancels it, giving "0".
// Reversed dates give a negative count; empty, unreadable or pre-1900 input gives "-1".
INSTANTIATE_TEST_SUITE_P(Dates, FechasAnyosEntreFechas, testing::Values(
    YearsCase{"half_year_from_fourteen_days", QStringLiteral("15/07/2012"), QStringLiteral("01/01/2010"), QStringLiteral("2,5")},
    YearsCase{"month_wraps_the_year", QStringLiteral("10/02/2011"), QStringLiteral("01/03/2010"), QStringLiteral("0,92")},
    YearsCase{"fifteen_days_make_a_month", QStringLiteral("16/01/2019"), QStringLiteral("01/01/2019"), QStringLiteral("0,08")},
    YearsCase{"sixteen_days_short_lose_a_month", QStringLiteral("01/01/2019"), QStringLiteral("17/12/2018"), QStringLiteral("0")},
    YearsCase{"same_day", QStringLiteral("01/03/2019"), QStringLiteral("01/03/2019"), QStringLiteral("0")},
    YearsCase{"end_before_start", QStringLiteral("01/01/2010"), QStringLiteral("01/01/2012"), QStringLiteral("-2")},
    YearsCase{"empty_start", QStringLiteral("01/01/2010"), QString(), QStringLiteral("-1")},
    YearsCase{"empty_end", QString(), QStringLiteral("01/01/2010"), QStringLiteral("-1")},
    YearsCase{"unreadable", QStringLiteral("abc"), QStringLiteral("01/01/2010"), QStringLiteral("-1")},
    YearsCase{"before_1900", QStringLiteral("01/01/2019"), QStringLiteral("31/12/1899"), QStringLiteral("-1")}),
    [](const testing::TestParamInfo<YearsCase> &info) { return std::string(info.param.name); });

} // namespace
