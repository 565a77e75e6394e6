// Number and date texts follow the forms' fixed conventions, never the machine's locale. These
// tests switch Qt's default locale in the process; CTest also runs the number, amount, date and
// validator tests again under German and Spanish system locales (see CMakeLists.txt).
#include "core/Amount.h"
#include "core/Fechas.h"
#include "core/Numeros.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace {

class LocaleIndependence : public testing::TestWithParam<QLocale::Language>
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(GetParam())); }
    void TearDown() override { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

TEST_P(LocaleIndependence, FormatsAndParsesTheFixedForm)
{
    EXPECT_EQ(RealAImporte(1234567.891), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(RealATexto(1234.5), QStringLiteral("1234,5"));
    EXPECT_EQ(TextoAReal(QStringLiteral("1.234,5")), 1234.5);
    EXPECT_EQ(Amount::format(123456), QStringLiteral("1.234,56"));
    EXPECT_EQ(Amount::tryParse(QStringLiteral("1.234,56")), 123456);
    EXPECT_EQ(FechaATexto(QDate(2001, 3, 5)), QStringLiteral("05/03/2001"));
    EXPECT_EQ(TextoAFecha(QStringLiteral("5/3/2001")), QDate(2001, 3, 5));
}

INSTANTIATE_TEST_SUITE_P(Languages, LocaleIndependence,
                         testing::Values(QLocale::English, QLocale::German, QLocale::Arabic, QLocale::Hindi));

// The reruns under a foreign locale only prove something when that locale really took effect.
TEST(LocaleIndependenceEnvironment, ForeignLocaleIsActiveWhenRequested)
{
    const char *expected = std::getenv("TAVEX_EXPECT_COMMA_LOCALE");
    if (!expected)
        GTEST_SKIP() << "run under the machine's own locale";
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(QLocale::system().decimalPoint(), QStringLiteral(","));
}

} // namespace
