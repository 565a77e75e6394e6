#include "framework/PanelAnimacion.h"
#include "framework/TFBarraEspera.h"
#include "FormularioPrueba.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Where the block lies in the panel as it is drawn now: the first and last blue pixel of the
// middle row (the background is a grey), and the colour of the first; none when no block.
struct Bloque
{
    int izquierda = -1;
    int derecha = -1;
    QColor borde;

    bool visible() const { return izquierda >= 0; }
};

Bloque bloqueEn(PanelAnimacion *panel)
{
    const QImage imagen = panel->grab().toImage();
    const QRect area = panel->RectanguloDibujo();
    const int y = area.center().y();
    Bloque bloque;
    for (int x = area.left(); x <= area.right(); ++x) {
        const QColor color = imagen.pixelColor(x, y);
        if (color.blue() - color.red() < 30)
            continue;
        if (!bloque.visible()) {
            bloque.izquierda = x;
            bloque.borde = color;
        }
        bloque.derecha = x;
    }
    return bloque;
}

TEST(TFBarraEspera, ShowsTheMessageOnTopWhileTheBlockSweeps)
{
    TFBarraEspera barra;
    barra.Mostrar(QStringLiteral("Generant PDF"));
    EXPECT_TRUE(barra.isVisible());
    EXPECT_TRUE(barra.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(barra.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(barra.size(), QSize(350, 66));
    EXPECT_EQ(barra.LabelEspera()->text(), QStringLiteral("Generant PDF"));
    EXPECT_TRUE(barra.LabelEspera()->font().bold());
    EXPECT_EQ(barra.Panel1()->size(), QSize(335, 20));
    EXPECT_TRUE(barra.Animando());
    // The block moves: it is drawn, and later it is elsewhere.
    QTRY_VERIFY(bloqueEn(barra.Panel1()).visible());
    const int primero = bloqueEn(barra.Panel1()).derecha;
    QTRY_VERIFY(bloqueEn(barra.Panel1()).derecha != primero);

    barra.Ocultar();
    EXPECT_FALSE(barra.isVisible());
    EXPECT_FALSE(barra.Animando());
    EXPECT_FALSE(barra.Panel1()->isVisible());
}

TEST(TFBarraEspera, StoppingLeavesNoTraceOfTheBlock)
{
    TFBarraEspera barra;
    barra.Mostrar(QStringLiteral("Adjuntant memoria..."));
    QTRY_VERIFY(bloqueEn(barra.Panel1()).visible());

    barra.PararAnimacion(barra.Panel1(), false);
    EXPECT_FALSE(barra.Animando());
    EXPECT_TRUE(barra.Panel1()->isVisible());
    EXPECT_FALSE(bloqueEn(barra.Panel1()).visible());
    // No frame drawn before the stop turns up later.
    QTest::qWait(100);
    EXPECT_FALSE(bloqueEn(barra.Panel1()).visible());
}

TEST(TFBarraEspera, ShowingAgainStartsAFreshSweepFromTheLeft)
{
    TFBarraEspera barra;
    barra.Mostrar(QStringLiteral("Generant PDF"));
    const QRect area = barra.Panel1()->RectanguloDibujo();
    // Let it reach the right edge.
    QTRY_VERIFY_WITH_TIMEOUT(bloqueEn(barra.Panel1()).derecha == area.right(), 10000);
    barra.Ocultar();

    barra.Mostrar(QStringLiteral("Generant PDF"));
    QTRY_VERIFY(bloqueEn(barra.Panel1()).visible());
    const Bloque bloque = bloqueEn(barra.Panel1());
    // Moving right (blue edges, where moving left has light blue ones), not yet at the right
    // edge: the first sweep again.
    EXPECT_GT(bloque.borde.blue() - bloque.borde.red(), 200) << bloque.borde.name().toStdString();
    EXPECT_LT(bloque.derecha, area.right());
    barra.Ocultar();
}

// Freed while animating, the bar ends its drawing thread: no frame reaches the panel afterwards.
// (The panel here outlives the bar, so that a frame drawn later would show.)
TEST(TFBarraEspera, FreedWhileAnimatingStopsItsThread)
{
    PanelAnimacion panel;
    panel.resize(335, 20);
    panel.show();
    auto barra = std::make_unique<TFBarraEspera>();
    barra->Mostrar(QStringLiteral("Generant PDF"));
    barra->IniciarAnimacion(&panel);
    QTRY_VERIFY(bloqueEn(&panel).visible());

    barra.reset();
    panel.BorrarFrame();
    // A thread still running hands in a frame every 25 ms.
    QTest::qWait(200);
    EXPECT_FALSE(bloqueEn(&panel).visible());
}

// The main window with an application form as its child, as the program has it.
class EsperaFormulario : public testing::Test
{
protected:
    EsperaFormulario()
    {
        auto *area = new QMdiArea;
        principal.setCentralWidget(area);
        principal.resize(900, 700);
        formulario = new FormularioPrueba;
        area->addSubWindow(formulario);
        principal.show();
    }

    static int barrasVisibles()
    {
        int visibles = 0;
        for (QWidget *ventana : QApplication::topLevelWidgets())
            visibles += qobject_cast<TFBarraEspera *>(ventana) && ventana->isVisible();
        return visibles;
    }

    QMainWindow principal;
    QPointer<FormularioPrueba> formulario;
};

TEST_F(EsperaFormulario, MainWindowTakesNoInputWhileTheBarShows)
{
    formulario->MostrarEspera(QStringLiteral("Generant PDF"));
    EXPECT_FALSE(principal.isEnabled());
    EXPECT_FALSE(formulario->isEnabled());
    TFBarraEspera *barra = formulario->FormEspera();
    ASSERT_TRUE(barra);
    EXPECT_TRUE(barra->isVisible());
    // Not greyed with the main window.
    EXPECT_TRUE(barra->LabelEspera()->isEnabled());
    EXPECT_EQ(barra->frameGeometry().center(), principal.frameGeometry().center());
    formulario->OcultarEspera();
}

enum class Salida { Ocultar, OcultarDosVeces, MostrarDosVecesYOcultar, CerrarFormulario, OcultarSinMostrar };

class SalidasEspera : public EsperaFormulario, public testing::WithParamInterface<Salida>
{
};

TEST_P(SalidasEspera, MainWindowIsEnabledAgainAndNoBarIsLeft)
{
    if (GetParam() != Salida::OcultarSinMostrar)
        formulario->MostrarEspera(QStringLiteral("Generant PDF"));
    switch (GetParam()) {
    case Salida::Ocultar:
    case Salida::OcultarSinMostrar:
        formulario->OcultarEspera();
        break;
    case Salida::OcultarDosVeces:
        formulario->OcultarEspera();
        formulario->OcultarEspera();
        break;
    case Salida::MostrarDosVecesYOcultar:
        formulario->MostrarEspera(QStringLiteral("Adjuntant memoria..."));
        EXPECT_EQ(barrasVisibles(), 1);
        EXPECT_FALSE(principal.isEnabled());
        EXPECT_EQ(formulario->FormEspera()->LabelEspera()->text(), QStringLiteral("Adjuntant memoria..."));
        formulario->OcultarEspera();
        break;
    case Salida::CerrarFormulario:
        delete formulario;
        break;
    }
    EXPECT_TRUE(principal.isEnabled());
    EXPECT_EQ(barrasVisibles(), 0);
    if (formulario) {
        EXPECT_EQ(formulario->FormEspera(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Espera, SalidasEspera,
                         testing::Values(Salida::Ocultar, Salida::OcultarDosVeces, Salida::MostrarDosVecesYOcultar,
                                         Salida::CerrarFormulario, Salida::OcultarSinMostrar));

} // namespace
