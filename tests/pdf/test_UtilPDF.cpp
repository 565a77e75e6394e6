/*
 * Table-driven tests of the UtilPDF helpers. They cover encoding and decoding of literal string
 * tokens, escaping of names, zero padding, bit numbering from one, number formatting that ignores
 * the global locale, truncation to a bounded integer, and JPEG writing. The JPEG output is checked
 * by walking its segment markers rather than by decoding the image.
 */
#include "pdf/UtilPDF.h"

#include "pdf/EErrorPDF.h"

#include <gtest/gtest.h>

#include <QList>

#include <limits>
#include <locale>

namespace {

struct CasoCadena
{
    const char *nombre;
    QByteArray texto;
    QByteArray token;
};

class CadenaPDFTabla : public testing::TestWithParam<CasoCadena> {};

TEST_P(CadenaPDFTabla, EncodesTheTextAsALiteralToken)
{
    EXPECT_EQ(CadenaPDF(GetParam().texto), GetParam().token);
}

// Parentheses and backslash are escaped, CRLF collapses to a single \r, control bytes use their
// letter escapes, some high bytes are mapped to other values, and others pass unchanged.
INSTANTIATE_TEST_SUITE_P(Textos, CadenaPDFTabla, testing::Values(
    CasoCadena{"delimiters_escaped", "a(b)c\\d", "(a\\(b\\)c\\\\d)"},
    CasoCadena{"crlf_becomes_backslash_r", "uno\r\ndos", "(uno\\rdos)"},
    CasoCadena{"controls_escaped", "\b\t\f", "(\\b\\t\\f)"},
    CasoCadena{"euro_to_pdfdoc", "\x80", "(\xA0)"},
    CasoCadena{"quotes_and_dashes_to_pdfdoc", "\x93\x94\x96\x97\x85", "(\x8D\x8E\x85\x84\x83)"},
    CasoCadena{"nbsp_and_ydieresis", "\xA0\xFF", "( -)"},
    CasoCadena{"catalan_letters_unchanged", "Sol\xB7licitud \xE0\xE7", "(Sol\xB7licitud \xE0\xE7)"},
    CasoCadena{"empty", "", "()"}),
    [](const auto &info) { return std::string(info.param.nombre); });

struct CasoDecodificar
{
    const char *nombre;
    QByteArray token;
    QByteArray texto;
};

class DecodificarCadenaPDFTabla : public testing::TestWithParam<CasoDecodificar> {};

TEST_P(DecodificarCadenaPDFTabla, GivesTheTextOfTheToken)
{
    EXPECT_EQ(DecodificarCadenaPDF(GetParam().token), GetParam().texto);
}

// A backslash before a line end drops both, \r gives CRLF, \n gives nothing, and octal takes at
// most three digits and keeps the low eight bits. \501 is 0x141, whose low byte 0x41 is 'A', and
// \0061 reads 006 followed by '1'.
INSTANTIATE_TEST_SUITE_P(Tokens, DecodificarCadenaPDFTabla, testing::Values(
    CasoDecodificar{"plain", "(Hola)", "Hola"},
    CasoDecodificar{"backslash_cr_lf_continues_line", "(ab\\\r\ncd)", "abcd"},
    CasoDecodificar{"backslash_lf_continues_line", "(ab\\\ncd)", "abcd"},
    CasoDecodificar{"trailing_backslash_cr_dropped", "(ab\\\r)", "ab"},
    CasoDecodificar{"r_gives_crlf", "(a\\rb)", "a\r\nb"},
    CasoDecodificar{"n_gives_nothing", "(a\\nb)", "ab"},
    CasoDecodificar{"octal", "(\\101\\60\\0061)", QByteArray("A0\x06" "1")},
    CasoDecodificar{"octal_low_eight_bits", "(\\501)", "A"},
    CasoDecodificar{"escaped_delimiters", "(\\(\\)\\\\)", "()\\"},
    CasoDecodificar{"hex_token_unchanged", "<414243>", "<414243>"},
    CasoDecodificar{"round_trip_of_encoder", CadenaPDF("x(y)\\z\r\nw"), "x(y)\\z\r\nw"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(DecodificarCadenaPDF, FailsOnAnUnknownEscapeNamingTheToken)
{
    try {
        DecodificarCadenaPDF("(ab\\qc)");
        FAIL() << "no failure";
    } catch (const EErrorPDF &error) {
        // The message quotes the token's text without its outer parentheses.
        EXPECT_EQ(error.message(),
                  QStringLiteral("Error decodificando cadena PDF. Codigo de cadena PDF no reconocido: ab\\qc"));
    }
}

TEST(NombrePDF, EscapesEverythingButLettersAndDigits)
{
    // Anything other than an ASCII letter or digit becomes '#' plus two uppercase hex digits, e.g.
    // a space becomes #20.
    EXPECT_EQ(NombrePDF("A B"), "A#20B");
    EXPECT_EQ(NombrePDF("x\ty"), "x#09y");
    EXPECT_EQ(NombrePDF("Az09"), "Az09");
    EXPECT_EQ(NombrePDF("\xE9/#"), "#E9#2F#23");
}

TEST(CompletarConCeros, FillsOrRefusesWiderDigits)
{
    // A shorter value is padded to the width, an equal one is kept, and a wider one throws.
    EXPECT_EQ(CompletarConCeros("123", 10), "0000000123");
    EXPECT_EQ(CompletarConCeros("12345", 5), "12345");
    EXPECT_THROW(CompletarConCeros("123456", 5), EErrorPDF);
}

TEST(BitPDF, CountsBitsFromOne)
{
    EXPECT_TRUE(BitPDF(1, 1));
    // Bit 1 is the lowest, so 1<<16 is bit 17. Clearing bit 3 of 6 (110b) gives 2, and clearing
    // bit 32 of all ones gives 0x7FFFFFFF.
    EXPECT_TRUE(BitPDF(1u << 16, 17));
    EXPECT_FALSE(BitPDF(1u << 16, 16));
    EXPECT_EQ(PonerBitPDF(0, 2, true), 2u);
    EXPECT_EQ(PonerBitPDF(6, 3, false), 2u);
    EXPECT_EQ(PonerBitPDF(0xFFFFFFFFu, 32, false), 0x7FFFFFFFu);
}

// A locale that writes a decimal comma, as the users' machines do.
struct ComaDecimal : std::numpunct<char>
{
    // Replaces the decimal point with ',' and groups thousands in threes with '.', so any use of
    // the global C++ locale would show in the output.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

struct CasoNumero
{
    const char *nombre;
    double valor;
    QByteArray texto;
};

class NumeroPDFTabla : public testing::TestWithParam<CasoNumero> {};

TEST_P(NumeroPDFTabla, WritesPlainDecimalWhateverTheLocale)
{
    // The global locale is swapped only around the call and restored before the assertion, so
    // other tests keep the classic one.
    const std::locale anterior = std::locale::global(std::locale(std::locale::classic(), new ComaDecimal));
    const QByteArray texto = NumeroPDF(GetParam().valor);
    std::locale::global(anterior);
    EXPECT_EQ(texto, GetParam().texto);
}

// The output is plain decimal with no exponent, so 1e16 is spelled out. Values are rounded to 15
// significant digits, as in 1/3 and 123456789.123457, and -0 is written as 0.
INSTANTIATE_TEST_SUITE_P(Numeros, NumeroPDFTabla, testing::Values(
    CasoNumero{"integer", 612, "612"},
    CasoNumero{"half", 0.5, "0.5"},
    CasoNumero{"eight", 8, "8"},
    CasoNumero{"negative", -2.5, "-2.5"},
    CasoNumero{"small", 0.00001, "0.00001"},
    CasoNumero{"ten_to_sixteen", 1e16, "10000000000000000"},
    CasoNumero{"one_third", 1.0 / 3.0, "0.333333333333333"},
    CasoNumero{"fifteen_digits", 123456789.123456789, "123456789.123457"},
    CasoNumero{"zero", 0, "0"},
    CasoNumero{"negative_zero", -0.0, "0"}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(NumeroPDF, RefusesValuesThatAreNotFinite)
{
    EXPECT_THROW(NumeroPDF(std::numeric_limits<double>::infinity()), EErrorPDF);
    EXPECT_THROW(NumeroPDF(std::numeric_limits<double>::quiet_NaN()), EErrorPDF);
}

TEST(TruncarEntero, RefusesWhatDoesNotFit)
{
    // Truncation goes toward zero, so -3.7 gives -3. A value outside the bounds, or NaN, gives no
    // result.
    EXPECT_EQ(TruncarEntero(12.9, 0, 100), 12);
    EXPECT_EQ(TruncarEntero(-3.7, -10, 10), -3);
    EXPECT_FALSE(TruncarEntero(1e300, 0, 100));
    EXPECT_FALSE(TruncarEntero(-1, 0, 100));
    EXPECT_FALSE(TruncarEntero(std::numeric_limits<double>::quiet_NaN(), 0, 100));
}

// Markers of a JPEG file, in order of appearance, with the number of components of the frame.
struct MarcasJPEG
{
    QList<int> marcas;
    int componentes = 0;
};

MarcasJPEG leerMarcas(const QByteArray &jpeg)
{
    MarcasJPEG resultado;
    // Starts after the two start-of-image bytes. Each segment is FF, a marker byte and a
    // big-endian length that counts the two length bytes themselves.
    qsizetype i = 2;
    while (i + 4 <= jpeg.size() && quint8(jpeg[i]) == 0xFF) {
        const int marca = quint8(jpeg[i + 1]);
        resultado.marcas.append(marca);
        // Entropy-coded data follows start-of-scan (0xDA), so walking stops there.
        if (marca == 0xDA)
            break;
        const int longitud = (quint8(jpeg[i + 2]) << 8) | quint8(jpeg[i + 3]);
        if (marca == 0xC0 || marca == 0xC2)
            resultado.componentes = quint8(jpeg[i + 9]);
        i += 2 + longitud;
    }
    return resultado;
}

TEST(GraficoAJPEG, WritesABaselineJpegWithThreeComponents)
{
    struct Caso { const char *nombre; char relleno; };
    for (const Caso &caso : {Caso{"grey", '\x80'}, Caso{"black", '\x00'}, Caso{"white", '\xFF'}}) {
        SCOPED_TRACE(caso.nombre);
        // 16 x 8 pixels at 3 bytes each give 384 bytes, as the size requires.
        ImagenRGB imagen{16, 8, QByteArray(16 * 8 * 3, caso.relleno)};
        const QByteArray jpeg = GraficoAJPEG(imagen, 0.9);
        ASSERT_TRUE(jpeg.startsWith("\xFF\xD8"));
        const MarcasJPEG marcas = leerMarcas(jpeg);
        EXPECT_TRUE(marcas.marcas.contains(0xC0));
        EXPECT_FALSE(marcas.marcas.contains(0xC2));
        EXPECT_EQ(marcas.componentes, 3);
        EXPECT_TRUE(jpeg.endsWith("\xFF\xD9"));
    }
}

TEST(GraficoAJPEG, RefusesAPictureWhoseBytesDoNotMatchItsSize)
{
    // 10 bytes instead of 48, a zero width, and a quality of 1.5 are each refused with EErrorPDF.
    EXPECT_THROW(GraficoAJPEG(ImagenRGB{4, 4, QByteArray(10, 0)}, 0.8), EErrorPDF);
    EXPECT_THROW(GraficoAJPEG(ImagenRGB{0, 4, QByteArray()}, 0.8), EErrorPDF);
    EXPECT_THROW(GraficoAJPEG(ImagenRGB{1, 1, QByteArray(3, 0)}, 1.5), EErrorPDF);
}

} // namespace
