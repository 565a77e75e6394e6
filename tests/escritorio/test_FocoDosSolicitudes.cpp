// Two applications open in the main window, maximised or tiled: a value refused in one of them
// keeps nothing from the user. The program runs on, the refused field takes the corrected value,
// the other application takes what is typed in it, the first click after the message acts where
// it lands, and a double click in the error list gives the keys to the entry's field.
#include "EscritorioPrueba.h"

#include "framework/TFErrores.h"
#include "framework/TFSolicitud.h"

#include <QCheckBox>
#include <QTableWidget>

namespace {

class DosSolicitudes : public EscritorioPrueba
{
protected:
    void SetUp() override
    {
        EscritorioPrueba::SetUp();
        primera = abrir(QStringLiteral("primera"));
        segona = abrir(QStringLiteral("segona"));
        ASSERT_TRUE(primera && segona && primera != segona);
        dia = control<QLineEdit>(segona, "soldiaf");
        ASSERT_TRUE(dia);
        clicarPrimeraPagina(segona);
    }

    static bool enfocat(QWidget *widget)
    {
        return QTest::qWaitFor([widget] { return QApplication::focusWidget() == widget; }, 5000);
    }

    // Types into the field that has the focus, and waits until `campo` shows it.
    static bool escriure(QLineEdit *campo, const QString &text)
    {
        teclejar(text);
        return QTest::qWaitFor([campo, text] { return campo->text() == text; }, 5000);
    }

    // The day 45 typed on the first page of the second application, left with a click on
    // "Municipi": the message is closed with Enter, and the main window is active again.
    void rechazarDia()
    {
        clicar(dia);
        ASSERT_TRUE(enfocat(dia));
        teclejar(QStringLiteral("45"));
        responderCaja(Respuesta::Teclat);
        clicar(control(segona, "solmunif"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !mensajes.isEmpty(); }, 5000)) << "no message was shown";
        esperarPrincipalActiva();
        ASSERT_TRUE(enfocat(dia));
        ASSERT_TRUE(dia->text().isEmpty());
    }

    QTabWidget *paginas(QWidget *formulario) const
    {
        return formulario->findChild<QTabWidget *>(QStringLiteral("AdvPageControl1"));
    }

    QWidget *primera = nullptr;
    QWidget *segona = nullptr;
    QLineEdit *dia = nullptr;
};

// Maximised, Ctrl+F6 to the other application and back runs no rule: the day is as it was typed
// and has the focus again. Tab then refuses it, and the digits typed after the message are the day.
TEST_F(DosSolicitudes, MaximisedCtrlF6RunsNoRuleOnTheWayAndBack)
{
    clicar(dia);
    ASSERT_TRUE(enfocat(dia));
    teclejar(QStringLiteral("45"));
    tecla(QStringLiteral("ctrl+F6"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return principal->FormularioActivo() == static_cast<QObject *>(primera); }, 5000));
    tecla(QStringLiteral("ctrl+F6"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return principal->FormularioActivo() == static_cast<QObject *>(segona); }, 5000));
    EXPECT_TRUE(enfocat(dia));
    EXPECT_EQ(dia->text(), QStringLiteral("45"));
    EXPECT_TRUE(mensajes.isEmpty());

    responderCaja(Respuesta::Teclat);
    tecla(QStringLiteral("Tab"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !mensajes.isEmpty(); }, 5000)) << "no message was shown";
    esperarPrincipalActiva();
    EXPECT_TRUE(enfocat(dia));
    EXPECT_TRUE(escriure(dia, QStringLiteral("15")));
    EXPECT_EQ(mensajes.size(), 1);
}

// Tiled, after a refusal in one application the user clicks a field of the other one: it takes
// the focus and what is typed there, the refused field stays empty and still holds the focus of
// its own application when the user clicks back into it. No exit rule runs on the way.
TEST_F(DosSolicitudes, TiledAClickIntoTheOtherApplicationAfterARefusal)
{
    xdotool({"key", "alt+i"});
    xdotool({"key", "m"});
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !primera->parentWidget()->isMaximized() && !segona->parentWidget()->isMaximized(); }, 5000))
        << "the applications were not tiled";
    principal->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(segona->parentWidget()));
    rechazarDia();

    auto *municipi = control<QLineEdit>(primera, "solmunif");
    clicar(municipi);
    ASSERT_TRUE(enfocat(municipi));
    EXPECT_TRUE(escriure(municipi, QStringLiteral("Girona")));
    EXPECT_EQ(static_cast<QWidget *>(principal->FormularioActivo()), primera);
    EXPECT_TRUE(dia->text().isEmpty());

    clicar(dia);
    ASSERT_TRUE(enfocat(dia));
    EXPECT_TRUE(escriure(dia, QStringLiteral("15")));
    EXPECT_EQ(municipi->text(), QStringLiteral("Girona"));
    EXPECT_EQ(mensajes.size(), 1);
}

// The first click after the message, on a box, ticks it and leaves the focus there: the next keys
// go where the user sees the cursor, not into the refused field.
TEST_F(DosSolicitudes, TheFirstClickAfterARefusalTicksTheBox)
{
    rechazarDia();
    auto *casilla = control<QCheckBox>(segona, "sol3");
    clicar(casilla);
    ASSERT_TRUE(QTest::qWaitFor([casilla] { return casilla->isChecked(); }, 5000)) << "the box was not ticked";
    EXPECT_TRUE(enfocat(casilla));

    teclejar(QStringLiteral("15"));
    tecla(QStringLiteral("Tab")); // once the focus moves on, the digits have been handled
    EXPECT_TRUE(QTest::qWaitFor([casilla] { return QApplication::focusWidget() != casilla; }, 5000));
    EXPECT_TRUE(dia->text().isEmpty());
    EXPECT_EQ(mensajes.size(), 1);
}

struct DobleClic
{
    const char *nombre;
    bool flotante;
    // The day refused on the first page just before.
    bool trasRechazo;
    // The field of the entry double-clicked, and its page.
    const char *campo;
    const char *pagina;
};

void PrintTo(const DobleClic &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class ListaErrores : public DosSolicitudes, public testing::WithParamInterface<DobleClic>
{
};

// "Validar document" lists the empty required fields; a double click on the entry of one of them,
// with the list floated or docked, brings its page forward, activates the main window and gives
// the field the keys.
TEST_P(ListaErrores, ADoubleClickOnAnEntryGivesItsFieldTheKeys)
{
    const DobleClic &caso = GetParam();
    if (caso.trasRechazo)
        rechazarDia();
    clicar(dia);
    ASSERT_TRUE(enfocat(dia));
    TFErrores *errores = principal->VentanaErrores();
    xdotool({"key", "alt+s"});
    xdotool({"key", "v"});
    ASSERT_TRUE(QTest::qWaitFor([errores] { return errores->IsShowing() && errores->TieneErrores(); }, 10000)) << "no error was listed";
    if (caso.flotante) {
        clicar(errores->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_floatbutton")));
        ASSERT_TRUE(QTest::qWaitFor([errores] { return errores->isFloating() && errores->isVisible(); }, 5000)) << "the list did not float";
    }
    int fila = 0;
    while (fila < errores->filas() && errores->control(fila) != QString::fromLatin1(caso.campo))
        ++fila;
    ASSERT_LT(fila, errores->filas()) << "no entry for " << caso.campo;
    auto *campo = control<QLineEdit>(segona, caso.campo);
    QTableWidget *grid = errores->grid();
    grid->scrollToItem(grid->item(fila, 0));
    QTest::qWait(100);
    const QPoint punto = grid->viewport()->mapToGlobal(grid->visualItemRect(grid->item(fila, 0)).center());
    xdotool({"mousemove", "--sync", QString::number(punto.x()), QString::number(punto.y()), "click", "--repeat", "2", "--delay", "80", "1"});

    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == principal.get(); }, 5000))
        << "the main window was not activated";
    EXPECT_TRUE(enfocat(campo));
    EXPECT_EQ(paginas(segona)->currentWidget()->objectName(), QString::fromLatin1(caso.pagina));
    EXPECT_TRUE(escriure(campo, QStringLiteral("Girona")));
    EXPECT_TRUE(dia->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    AmbGestorDeFinestres, ListaErrores,
    testing::Values(DobleClic{"floated, a field of another page", true, false, "dadesmunici", "pagina2"},
                    DobleClic{"floated, right after a refusal on the same page", true, true, "solmunif", "pagina1"},
                    DobleClic{"docked, right after a refusal on the same page", false, true, "solmunif", "pagina1"}));

} // namespace
