/*
 * Tests the drawing of code set A Code 128 barcodes. GenerarCodigoBarras whitens the whole
 * picture, refuses text outside code set A, and draws the symbol at the top-left, cut off where
 * the picture ends. TamanoCodigoBarras gives the size of the whole symbol. DibujarCodigoBarras
 * redraws the text of the last GenerarCodigoBarras call, so a generate call must come first.
 * Results are checked by reading the picture back with leerCode128A and by comparing pixels.
 */
#include "output/CodBarras/UCodbarras.h"

#include "LectorCode128.h"
#include "QStringPrinter.h"
#include "core/AppError.h"

#include <QColor>
#include <QPainter>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

using namespace std::string_view_literals;

namespace {

// True when every pixel is white; a picture with no pixels counts as blank.
bool blanca(const QImage &imagen)
{
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (imagen.pixel(x, y) != QColor(Qt::white).rgb())
                return false;
    return true;
}

// The picture is left uninitialised, so equal results also show that the generator paints every
// pixel.
QImage dibujo(QSize tamano, const QString &texto)
{
    QImage imagen(tamano, QImage::Format_RGB32);
    GenerarCodigoBarras(imagen, texto);
    return imagen;
}

// Builds from an explicit length so that the NUL in the control-character case is kept.
QString texto(std::string_view latin1)
{
    return QString::fromLatin1(latin1.data(), qsizetype(latin1.size()));
}

struct Lectura
{
    std::string_view texto;
    QSize tamano;
};

class CodigoBarrasSeLee : public testing::TestWithParam<Lectura>
{
};

TEST_P(CodigoBarrasSeLee, DrawsCodeSetASymbolOfTheTextAtTheOrigin)
{
    const QImage imagen = dibujo(GetParam().tamano, texto(GetParam().texto));

    EXPECT_EQ(imagen.size(), GetParam().tamano);
    // The symbol must decode back to exactly the given text, control characters included.
    EXPECT_EQ(leerCode128A(imagen), texto(GetParam().texto));
}

INSTANTIATE_TEST_SUITE_P(
    UCodbarras, CodigoBarrasSeLee,
    testing::Values(
        // The texts the program makes, in the printed picture and in the form's control.
        Lectura{"TAV19-123", QSize(300, 37)}, Lectura{"TAV19-AB0042-X", QSize(283, 37)},
        // Every character of code set A.
        Lectura{" !\"#$%&'()*+,-./0123456789:;<=>?", QSize(400, 40)},
        Lectura{"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_", QSize(400, 40)},
        Lectura{"\x00\x01\t\r\n\x1b\x1f"sv, QSize(300, 37)},
        // The longest texts that fit; in the last two the last bar is on the last column.
        Lectura{"TAV19-1234567890123456", QSize(283, 37)}, Lectura{"TAV19-123456789012345678", QSize(300, 37)},
        Lectura{"A", QSize(47, 31)}));

TEST(UCodbarras, DrawingTwiceLeavesOnlyTheSecondSymbol)
{
    // A red ARGB32 picture and a longer first symbol: after the second call no red and no bars of
    // the first symbol may remain.
    QImage imagen(300, 37, QImage::Format_ARGB32);
    imagen.fill(Qt::red);
    GenerarCodigoBarras(imagen, QStringLiteral("TAV19-ABCDEFGHIJKLMNOPQR"));
    GenerarCodigoBarras(imagen, QStringLiteral("TAV19-1"));

    EXPECT_EQ(leerCode128A(imagen), QStringLiteral("TAV19-1"));
    EXPECT_EQ(imagen, dibujo(QSize(300, 37), QStringLiteral("TAV19-1")));
}

TEST(UCodbarras, DrawingAloneUsesTheTextOfTheLastRequest)
{
    const QImage generada = dibujo(QSize(300, 37), QStringLiteral("TAV19-77"));
    QImage otra(300, 37, QImage::Format_RGB32);
    otra.fill(Qt::white);

    // Only the symbology is passed; the text comes from the earlier dibujo call, so the result
    // equals that picture.
    DibujarCodigoBarras(otra, Simbologia::Code128A);

    EXPECT_EQ(otra, generada);
}

struct Rechazo
{
    const char *nombre;
    QString texto;
    QSize tamano;
    QString enMensaje;
};

class CodigoBarrasRechaza : public testing::TestWithParam<Rechazo>
{
};

TEST_P(CodigoBarrasRechaza, RaisesAClearErrorAndLeavesThePictureBlank)
{
    const Rechazo &caso = GetParam();
    QImage imagen(caso.tamano, QImage::Format_RGB32);
    // Filled black so any pixel the generator failed to whiten is visible.
    imagen.fill(Qt::black);
    try {
        GenerarCodigoBarras(imagen, caso.texto);
        ADD_FAILURE() << "no error for " << caso.texto.toStdString();
    } catch (const EAppError &e) {
        EXPECT_TRUE(e.message().contains(caso.enMensaje)) << e.message().toStdString();
    }
    EXPECT_EQ(imagen.size(), caso.tamano);
    // Even a refused text leaves the picture white at its original size.
    EXPECT_TRUE(blanca(imagen));
}

INSTANTIATE_TEST_SUITE_P(
    UCodbarras, CodigoBarrasRechaza,
    testing::Values(
        Rechazo{"LowerCase", QStringLiteral("TAV19-a1"), QSize(300, 37), QStringLiteral("\"a\"")},
        Rechazo{"GraveAccent", QStringLiteral("TAV19-`"), QSize(300, 37), QStringLiteral("\"`\"")},
        Rechazo{"Tilde", QStringLiteral("TAV19-~"), QSize(300, 37), QStringLiteral("\"~\"")},
        Rechazo{"Delete", QStringLiteral("TAV19-\x7f"), QSize(300, 37), QStringLiteral("\"\x7f\"")},
        Rechazo{"Accented", QStringLiteral("TAV19-Ç"), QSize(300, 37), QStringLiteral("\"Ç\"")},
        Rechazo{"Euro", QStringLiteral("TAV19-€"), QSize(300, 37), QStringLiteral("\"€\"")},
        Rechazo{"OutsideTheBasicPlane", QStringLiteral("TAV19-\U0001F600"), QSize(300, 37), QStringLiteral("\"\U0001F600\"")},
        Rechazo{"Empty", QString(), QSize(300, 37), QStringLiteral("cap text")}),
    [](const testing::TestParamInfo<Rechazo> &info) { return std::string(info.param.nombre); });

TEST(UCodbarras, TheWholeSymbolNeedsElevenPixelsACharacterAndItsMargin)
{
    // Width is 11 pixels per character plus 36: 1 character gives 47, 22 give 278, 24 give 300 and
    // 25 give 311. Height is always 31.
    EXPECT_EQ(TamanoCodigoBarras(QStringLiteral("A")), QSize(47, 31));
    EXPECT_EQ(TamanoCodigoBarras(QStringLiteral("TAV19-1234567890123456")), QSize(278, 31));
    EXPECT_EQ(TamanoCodigoBarras(QStringLiteral("TAV19-123456789012345678")), QSize(300, 31));
    EXPECT_EQ(TamanoCodigoBarras(QStringLiteral("TAV19-1234567890123456789")), QSize(311, 31));
    EXPECT_THROW(TamanoCodigoBarras(QStringLiteral("TAV19-a")), EAppError);
}

struct Corte
{
    const char *nombre;
    QString texto;
    QSize tamano;
};

class CodigoBarrasCortado : public testing::TestWithParam<Corte>
{
};

// A symbol larger than its picture is drawn as far as the picture goes, as on any canvas.
TEST_P(CodigoBarrasCortado, DrawsWhatFitsOfTheSymbol)
{
    const Corte &caso = GetParam();
    // The expected picture is the full-size symbol painted onto a white canvas of the requested
    // size. For the null picture painting is skipped.
    const QImage entero = dibujo(TamanoCodigoBarras(caso.texto), caso.texto);
    QImage esperado(caso.tamano, QImage::Format_RGB32);
    esperado.fill(Qt::white);
    if (!esperado.isNull())
        QPainter(&esperado).drawImage(0, 0, entero);

    QImage imagen(caso.tamano, QImage::Format_RGB32);
    // A picture too small for the symbol, or with no pixels at all, is not an error.
    ASSERT_NO_THROW(GenerarCodigoBarras(imagen, caso.texto));
    EXPECT_EQ(imagen, esperado);
}

INSTANTIATE_TEST_SUITE_P(
    UCodbarras, CodigoBarrasCortado,
    testing::Values(
        // One character more than the printed picture and the form's control hold.
        Corte{"WiderThanThePrintedPicture", QStringLiteral("TAV19-1234567890123456789"), QSize(300, 37)},
        Corte{"WiderThanTheFormControl", QStringLiteral("TAV19-12345678901234567"), QSize(283, 37)},
        Corte{"FarWiderThanTheFormControl", QStringLiteral("TAV19-12345678901234567890"), QSize(283, 37)},
        Corte{"LowerThanTheBars", QStringLiteral("TAV19-1"), QSize(300, 30)},
        Corte{"NoPicture", QStringLiteral("TAV19-1"), QSize(0, 0)}),
    [](const testing::TestParamInfo<Corte> &info) { return std::string(info.param.nombre); });

} // namespace
