// The keys of the pages and of the application windows on a real desktop: the main window
// maximised under a window manager, every key going through the X server.
#include "EscritorioPrueba.h"

namespace {

class TecladoPaginas : public EscritorioPrueba
{
protected:
    // From now on, every page that the page control brings forward, by name.
    void seguir(QTabWidget *paginas)
    {
        QObject::connect(paginas, &QTabWidget::currentChanged, paginas,
                         [this, paginas](int indice) { vistas << paginas->widget(indice)->objectName(); });
    }

    QMdiSubWindow *activa() const { return principal->mdiArea()->activeSubWindow(); }

    QStringList vistas;
};

// Right on the tab bar that has the focus goes through the pages that show and stops at the last;
// no hidden page comes forward.
TEST_F(TecladoPaginas, RightOnTheTabBarShowsOnlyTheShownPages)
{
    QWidget *formulario = abrir(QStringLiteral("prova"));
    ASSERT_TRUE(formulario);
    auto *paginas = control<QTabWidget>(formulario, "AdvPageControl1");
    clicar(paginas->tabBar(), paginas->tabBar()->tabRect(0).center());
    ASSERT_EQ(QApplication::focusWidget(), paginas->tabBar());
    seguir(paginas);

    teclas(QStringList(paginas->count(), QStringLiteral("Right")) << QStringLiteral("Left"));

    EXPECT_EQ(vistas, QStringList({"pagina2", "pagina3", "pagina4", "pagina3"}));
}

// Ctrl+Tab, Ctrl+PageDown, Ctrl+Shift+Tab and Ctrl+PageUp change the page of the application
// worked in, from a field, with one application open or two.
class CtrlTab : public TecladoPaginas, public testing::WithParamInterface<int>
{
};

TEST_P(CtrlTab, ChangesThePageOfTheApplicationWorkedIn)
{
    QWidget *formulario = nullptr;
    for (int i = 0; i < GetParam(); ++i)
        formulario = abrir(QStringLiteral("prova%1").arg(i));
    ASSERT_TRUE(formulario);
    QMdiSubWindow *marco = activa();
    ASSERT_EQ(marco->widget(), formulario);
    clicar(control(formulario, "solmunif"));
    seguir(control<QTabWidget>(formulario, "AdvPageControl1"));

    teclas({"ctrl+Tab", "ctrl+Next", "ctrl+shift+Tab", "ctrl+Prior", "ctrl+shift+Tab"});

    EXPECT_EQ(vistas, QStringList({"pagina2", "pagina3", "pagina2", "pagina1", "pagina4"}));
    EXPECT_EQ(activa(), marco);
}

INSTANTIATE_TEST_SUITE_P(AmbGestorDeFinestres, CtrlTab, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int> &info) { return QStringLiteral("Aplicacions%1").arg(info.param).toStdString(); });

// The wheel over the tab bar changes the page as the page keys and a click on a tab do: the field
// being edited is left first, the page control takes the focus, and no field of the page brought
// forward is entered.
TEST_F(TecladoPaginas, TheWheelOverTheTabsChangesThePageAsTheKeysDo)
{
    QWidget *formulario = abrir(QStringLiteral("prova"));
    ASSERT_TRUE(formulario);
    auto *paginas = control<QTabWidget>(formulario, "AdvPageControl1");
    clicar(control(formulario, "solmunif"));
    seguir(paginas);

    const QPoint barra = paginas->tabBar()->mapToGlobal(paginas->tabBar()->rect().center());
    xdotool({"mousemove", "--sync", QString::number(barra.x()), QString::number(barra.y())});
    for (const char *boton : {"5", "5", "4"}) {
        xdotool({"click", boton});
        QTest::qWait(300);
    }

    EXPECT_TRUE(QTest::qWaitFor([this] { return vistas.size() == 3; }, 5000));
    EXPECT_EQ(vistas, QStringList({"pagina2", "pagina3", "pagina2"}));
    EXPECT_EQ(QApplication::focusWidget(), paginas->tabBar());
}

// Ctrl+F6 and Ctrl+Shift+F6 go to the next and the previous application, Ctrl+F4 closes the
// active one with its save question.
TEST_F(TecladoPaginas, CtrlF6SwitchesApplicationsAndCtrlF4ClosesOne)
{
    QWidget *primera = abrir(QStringLiteral("primera"));
    QWidget *segona = abrir(QStringLiteral("segona"));
    QWidget *tercera = abrir(QStringLiteral("tercera"));
    ASSERT_TRUE(primera && segona && tercera);
    clicar(control(tercera, "solmunif"));

    teclas({"ctrl+F6"});
    EXPECT_EQ(activa()->widget(), primera);
    teclas({"ctrl+shift+F6"});
    EXPECT_EQ(activa()->widget(), tercera);
    teclas({"ctrl+shift+F6"});
    EXPECT_EQ(activa()->widget(), segona);

    // A new application was never saved: its save question comes first.
    responderCaja(Respuesta::Teclat);
    teclas({"ctrl+F4"});
    EXPECT_TRUE(QTest::qWaitFor([this] { return principal->mdiArea()->subWindowList().size() == 2; }, 5000));
    EXPECT_EQ(mensajes, QStringList{QStringLiteral("Desitja guardar les dades de segona?")});
    for (QMdiSubWindow *marco : principal->mdiArea()->subWindowList())
        EXPECT_NE(marco->widget(), segona);
}

} // namespace
