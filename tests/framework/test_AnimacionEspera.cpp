/*
 * Tests the wait bar's animation: AvanzarFrame stepping an Estado of left edge, right edge and
 * phase, PintarGradiente's stripes and DibujarFrame's image. The sweep test steps through one
 * whole cycle, checking bounds every step and the state at each phase change, then checks that a
 * second cycle repeats the recorded states. The gradient tests paint into a one-pixel-high image
 * with a white pixel on each side to see where stripes start and stop. The frame test samples the
 * block's edges, its middle and the background just outside it for each phase.
 */
#include "framework/AnimacionEspera.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

using namespace AnimacionEspera;

namespace {

// The wait bar's panel is 335 pixels wide; its frames cover 331.
constexpr int kAncho = 331;
// 335 / 3 is 111 by integer division: the block's length.
constexpr int kBloque = 335 / 3;

// 331 / 50 is 6 by integer division, so the first step leaves {0, 6, 0}.
TEST(AvanzarFrame, StepIsAFiftiethOfTheWidth)
{
    Estado estado;
    AvanzarFrame(estado, kAncho, kBloque);
    EXPECT_EQ(estado, (Estado{0, 6, 0}));
}

// One whole sweep: right edge, shrink into it, back left, shrink into the left edge, start again.
TEST(AvanzarFrame, SweepsRightShrinksComesBackAndStartsAgain)
{
    Estado estado;
    // The list starts with phase 0, the default state's, so the recorded sequence begins there.
    std::vector<int> fases{0};
    std::vector<Estado> ciclo;
    // The cap of 1000 ends the loop if phase 0 never comes back; the phase sequence check then
    // fails.
    while (ciclo.size() < 1000) {
        const Estado antes = estado;
        AvanzarFrame(estado, kAncho, kBloque);
        ciclo.push_back(estado);
        ASSERT_LE(0, estado.izquierda);
        ASSERT_LE(estado.izquierda, estado.derecha);
        ASSERT_LE(estado.derecha, kAncho);
        if (estado.fase == 0 && antes.fase == 0) {
            // While growing, the width may exceed the block by at most one step: 111 + 6 = 117.
            EXPECT_LE(estado.derecha - estado.izquierda, kBloque + 6) << "the block grows up to its length only";
        }
        if (estado.fase != antes.fase) {
            fases.push_back(estado.fase);
            switch (estado.fase) {
            case 1: EXPECT_EQ(estado.derecha, kAncho); break;
            case 2: EXPECT_EQ(estado, (Estado{kAncho, kAncho, 2})); break;
            case 3: EXPECT_EQ(estado.izquierda, 0); break;
            case 0: EXPECT_EQ(estado, Estado{}); break;
            }
            // Only the return to phase 0 ends the sweep; the state recorded last is then the
            // default one.
            if (estado.fase == 0)
                break;
        }
    }
    EXPECT_EQ(fases, (std::vector<int>{0, 1, 2, 3, 0}));
    // The next sweep is the same again.
    for (const Estado &esperado : ciclo) {
        AvanzarFrame(estado, kAncho, kBloque);
        ASSERT_EQ(estado, esperado);
    }
}

QImage pintar(int ancho, const QColor &desde, const QColor &hasta, int franjas)
{
    // The image is two pixels wider than the gradient, which starts at x 1, so pixels 0 and ancho
    // + 1 stay white unless painting spills past its rectangle.
    QImage imagen(ancho + 2, 1, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter painter(&imagen);
    PintarGradiente(painter, QRect(1, 0, ancho, 1), desde, hasta, franjas);
    return imagen;
}

TEST(PintarGradiente, StripesRoundHalvesToEvenAndStopAtTheRightEdge)
{
    // Four stripes over ten pixels, each three wide, starting at 0, 2.5, 5 and 7.5.
    const QImage imagen = pintar(10, QColor(0, 0, 0), QColor(255, 100, 10), 4);
    // Stripe 0 covers pixels 1 to 3 and stripe 1, starting at 2.5 rounded to 2, overdraws pixel 3;
    // stripe 3 starts at 7.5 rounded to 8, pixel 9, and stops at pixel 10, leaving pixel 11 white.
    // Channel halves round to even too: 127.5 becomes 128 and 2.5 becomes 2.
    const QColor franja1(64, 25, 2);  // 63.75, 25, 2.5
    const QColor franja2(128, 50, 5); // 127.5, 50, 5
    const QColor franja3(191, 75, 8); // 191.25, 75, 7.5
    const std::vector<QColor> esperado{Qt::white, Qt::black, Qt::black, franja1, franja1, franja1,
                                       franja2, franja2, franja2, franja3, franja3, Qt::white};
    for (int x = 0; x < imagen.width(); ++x)
        EXPECT_EQ(imagen.pixelColor(x, 0), esperado[size_t(x)]) << "pixel " << x;
}

TEST(PintarGradiente, EmptyRectangleDrawsNothing)
{
    // With zero width, both the pixel before the rectangle and the one where it would start stay
    // white.
    const QImage imagen = pintar(0, Qt::black, Qt::blue, kFranjas);
    EXPECT_EQ(imagen.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(imagen.pixelColor(1, 0), QColor(Qt::white));
}

// Over a block narrower than its 128 stripes, several stripes fall on one pixel and the last one
// drawn shows: the edges and the middle come within a few steps of their colours.
bool cerca(const QColor &a, const QColor &b)
{
    // Each channel may be off by up to 12 steps.
    const int tolerancia = 12;
    return std::abs(a.red() - b.red()) <= tolerancia && std::abs(a.green() - b.green()) <= tolerancia
           && std::abs(a.blue() - b.blue()) <= tolerancia;
}

// On failure the message names both colours.
#define EXPECT_NEAR_COLOR(actual, expected) \
    EXPECT_TRUE(cerca(actual, expected)) << (actual).name().toStdString() << " is not near " << (expected).name().toStdString()

struct FrameCase
{
    const char *what;
    Estado estado;
    bool bordesExteriores; // moving right: outer colour at the edges, inner in the middle
};

class DibujarFrameCases : public testing::TestWithParam<FrameCase>
{
};

TEST_P(DibujarFrameCases, BlockOverBackgroundWithItsGradients)
{
    const Colores colores{QColor(240, 240, 240), QColor(0, 0, 255), QColor(166, 202, 240)};
    const Estado &estado = GetParam().estado;
    const QImage frame = DibujarFrame(estado, QSize(kAncho, 16), colores);
    ASSERT_EQ(frame.size(), QSize(kAncho, 16));

    // Moving left swaps the roles: inner colour at the edges, outer in the middle.
    const QColor &borde = GetParam().bordesExteriores ? colores.exterior : colores.interior;
    const QColor &centro = GetParam().bordesExteriores ? colores.interior : colores.exterior;
    // For {90, 201} the middle is 90 + 111 / 2 = 145.
    const int medio = estado.izquierda + (estado.derecha - estado.izquierda) / 2;
    for (int y : {0, 15}) {
        EXPECT_NEAR_COLOR(frame.pixelColor(estado.izquierda, y), borde);
        // derecha is one past the block, so its last pixel is derecha - 1.
        EXPECT_NEAR_COLOR(frame.pixelColor(estado.derecha - 1, y), borde);
        EXPECT_NEAR_COLOR(frame.pixelColor(medio, y), centro);
        // The background next to the block is checked only where the block does not touch the
        // frame's edge, and must match exactly.
        if (estado.izquierda > 0) {
            EXPECT_EQ(frame.pixelColor(estado.izquierda - 1, y), colores.fondo);
        }
        if (estado.derecha < kAncho) {
            EXPECT_EQ(frame.pixelColor(estado.derecha, y), colores.fondo);
        }
    }
}

// One case per movement; ShrinkingRight reaches x 331 and ShrinkingLeft x 0, so each skips the
// background check on that side.
INSTANTIATE_TEST_SUITE_P(
    Frames, DibujarFrameCases,
    testing::Values(FrameCase{"GrowingRight", {0, 60, 0}, true},
                    FrameCase{"MovingRight", {90, 201, 0}, true},
                    FrameCase{"ShrinkingRight", {300, 331, 1}, true},
                    FrameCase{"MovingLeft", {100, 211, 2}, false},
                    FrameCase{"ShrinkingLeft", {0, 40, 3}, false}),
    [](const testing::TestParamInfo<FrameCase> &info) { return std::string(info.param.what); });

} // namespace
