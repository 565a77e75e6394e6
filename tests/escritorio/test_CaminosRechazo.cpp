// Every way the focus leaves a field whose value its rule then refuses, on a real desktop and
// whatever the focus did before (gone round the page tabs with the keyboard, wrapped back from a
// page's first control): the refused field keeps the focus and the keys typed after the message,
// no other field changes, and the saved application holds the correction in the refused field.
#include "DesarSolicitud.h"

#include "framework/TFErrores.h"

#include <QTableWidget>

namespace {

using Accion = std::function<void(class CaminoRechazo &)>;

// One case of the suite: the field to refuse, what is typed into it, what the user did first, and
// how the focus leaves it.
struct Camino
{
    // Shown by gtest as the case's name, through PrintTo.
    const char *nombre;
    // What the user did before: keys, as xdotool names them, after a click on the first page's
    // tab ("Sol·licitud").
    std::vector<const char *> antes;
    // Object name of the QLineEdit the value is typed into.
    const char *campo;
    // Typed first and expected to be refused; the correction is typed after the message and must
    // be what the saved application holds for the field.
    const char *valor;
    const char *correccion;
    // The error list is filled by "Validar document" before, and floated.
    bool lista = false;
    // Only taken when `lista` is set: the list is floated through its dock's float button after
    // the value is typed and before the focus leaves.
    bool flotante = false;
    // The way the focus leaves the field.
    Accion salida;
};

// Lets gtest print a parameter by its name instead of its bytes.
void PrintTo(const Camino &camino, std::ostream *os)
{
    *os << camino.nombre;
}

// Each case opens "prova" from the store, fills the fields around the refused ones and saves once,
// so `guardadosAntes` is the baseline the saved fields after the correction are compared with.
class CaminoRechazo : public EscritorioPrueba, public testing::WithParamInterface<Camino>
{
public:
    void SetUp() override
    {
        EscritorioPrueba::SetUp();
        // Null when no subwindow is current after the panel's double click.
        formulario = abrir(QStringLiteral("prova"));
        ASSERT_TRUE(formulario);
        // The fields around the refused ones hold text, as the user's do.
        for (const auto &[nombre, valor] : {std::pair{"solmunif", "Terrassa"}, {"dadesdirecc", "Carrer Major, 1"},
                                            {"dadesmunici", "Girona"}, {"dadessigla", "MOBLES"}}) {
            auto *campo = control<QLineEdit>(formulario, nombre);
            ASSERT_TRUE(campo);
            // Set directly rather than typed: these values are the case's setting, not what it
            // tests.
            campo->setText(QString::fromLatin1(valor));
        }
        clicarPrimeraPagina(formulario);
        // The fields as saved before anything is refused: the expected result is this list with
        // one value changed.
        guardadosAntes = desarSolicitud(QStringLiteral("prova"));
    }

    // A double click on the entry of the list that names the field.
    void dobleClicEnError(const char *campo)
    {
        TFErrores *errores = principal->VentanaErrores();
        int fila = 0;
        // Linear search by control name; ends at `filas()` when no entry names the field.
        while (fila < errores->filas() && errores->control(fila) != QString::fromLatin1(campo))
            ++fila;
        ASSERT_LT(fila, errores->filas()) << "no entry for " << campo;
        QTableWidget *grid = errores->grid();
        // The row is scrolled into view first, so that the point mapped from its rectangle is on
        // the screen.
        grid->scrollToItem(grid->item(fila, 0));
        QTest::qWait(100);
        const QPoint punto = grid->viewport()->mapToGlobal(grid->visualItemRect(grid->item(fila, 0)).center());
        xdotool({"mousemove", "--sync", QString::number(punto.x()), QString::number(punto.y()), "click", "--repeat", "2", "--delay", "80", "1"});
    }

    // One notch of the wheel, down, over the middle of the first page control's tab bar.
    void rueda()
    {
        QTabBar *barra = control<QTabWidget>(formulario, "AdvPageControl1")->tabBar();
        const QPoint punto = barra->mapToGlobal(barra->rect().center());
        // Button 5 is the wheel turned down under X.
        xdotool({"mousemove", "--sync", QString::number(punto.x()), QString::number(punto.y()), "click", "5"});
    }

    void clicarPestana(int indice)
    {
        QTabBar *barra = control<QTabWidget>(formulario, "AdvPageControl1")->tabBar();
        // `clicar` clicks the tab bar at the middle of that tab.
        clicar(barra, barra->tabRect(indice).center());
    }

    QWidget *formulario = nullptr;
    QStringList guardadosAntes;
};

TEST_P(CaminoRechazo, TheCorrectionLandsInTheRefusedField)
{
    const Camino &camino = GetParam();
    auto *campo = control<QLineEdit>(formulario, camino.campo);
    ASSERT_TRUE(campo);
    // "Validar document" is reached through the menu keys, then up to ten seconds for the list to
    // show with at least one error.
    if (camino.lista) {
        TFErrores *errores = principal->VentanaErrores();
        xdotool({"key", "alt+s"});
        xdotool({"key", "v"});
        ASSERT_TRUE(QTest::qWaitFor([errores] { return errores->IsShowing() && errores->TieneErrores(); }, 10000)) << "no error was listed";
    }
    // This click is the point the `antes` keys start from; the main window must then hold the
    // activation for them to reach it.
    clicarPestana(0);
    esperarPrincipalActiva();
    for (const char *teclaAntes : camino.antes)
        tecla(QString::fromLatin1(teclaAntes));
    mostrarPagina(campo);
    // The page in front before the refusal, which must still be in front after it.
    QWidget *pagina = control<QTabWidget>(formulario, "AdvPageControl1")->currentWidget();
    clicar(campo);
    // The value is typed only once the field has the focus, so no key lands in another control.
    ASSERT_TRUE(QTest::qWaitFor([campo] { return QApplication::focusWidget() == campo; }, 5000));
    teclejar(QString::fromLatin1(camino.valor));
    if (camino.flotante) {
        TFErrores *errores = principal->VentanaErrores();
        clicar(errores->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_floatbutton")));
        ASSERT_TRUE(QTest::qWaitFor([errores] { return errores->isFloating() && errores->isVisible(); }, 5000)) << "the list did not float";
        QTest::qWait(500);
    }

    // Armed before the focus leaves, so the watcher is already polling when the message box
    // becomes active; it answers with Enter and records the box's text.
    responderCaja(Respuesta::Teclat);
    camino.salida(*this);
    // `mensajes` gets its entry only when `responderCaja` has seen the box.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !mensajes.isEmpty(); }, 10000)) << "no message was shown";
    esperarPrincipalActiva();
    QWidget *foco = QApplication::focusWidget();
    EXPECT_EQ(foco, campo) << "the focus is in " << (foco ? foco->objectName().toStdString() : "nothing");
    EXPECT_EQ(control<QTabWidget>(formulario, "AdvPageControl1")->currentWidget(), pagina);

    // Typed with no click, so it lands wherever the focus is: the saved value shows whether the
    // refused field kept it.
    teclejar(QString::fromLatin1(camino.correccion));
    const QStringList guardados = desarSolicitud(QStringLiteral("prova"));
    // Only an entry for the field already in the baseline is replaced; none is added, and every
    // other field must come back unchanged.
    QStringList esperados = guardadosAntes;
    for (QString &guardado : esperados) {
        if (guardado.startsWith(QString::fromLatin1(camino.campo) + u'='))
            guardado = QString::fromLatin1(camino.campo) + u'=' + QString::fromLatin1(camino.correccion);
    }
    EXPECT_EQ(guardados, esperados);
    EXPECT_EQ(mensajes.size(), 1) << mensajes.join(u'|').toStdString();
}

// From the first page's tab, Shift+Tab then Tab takes the focus round the page tabs with the
// keyboard; a single Shift+Tab wraps it back from the page's first control.
const std::vector<const char *> kRondaPestanas = {"shift+Tab", "Tab"};
const std::vector<const char *> kVueltaAtras = {"shift+Tab"};

// The key pressed after the value; `tecla` then waits 200 ms.
Accion teclaSalida(const char *nombre)
{
    return [nombre](CaminoRechazo &) { EscritorioPrueba::tecla(QString::fromLatin1(nombre)); };
}

Accion clicEn(const char *nombre)
{
    // The control is found by object name, and a missing one fails the expectation in `control`.
    return [nombre](CaminoRechazo &prueba) { EscritorioPrueba::clicar(EscritorioPrueba::control(prueba.formulario, nombre)); };
}

Accion dobleClicEnError(const char *nombre)
{
    return [nombre](CaminoRechazo &prueba) { prueba.dobleClicEnError(nombre); };
}

// Fields in order: name, keys before, field, refused value, correction, list, floated, way out.
// For example, day 45 is refused and 15 accepted; founding year 2020 is refused and 1987 accepted.
INSTANTIATE_TEST_SUITE_P(
    AmbGestorDeFinestres, CaminoRechazo,
    testing::Values(
        Camino{"day, Tab", {}, "soldiaf", "45", "15", false, false, teclaSalida("Tab")},
        Camino{"tabs gone round, day, Tab", kRondaPestanas, "soldiaf", "45", "15", false, false, teclaSalida("Tab")},
        Camino{"tabs gone round, day, Shift+Tab", kRondaPestanas, "soldiaf", "45", "15", false, false, teclaSalida("shift+Tab")},
        Camino{"wrapped back, day, Tab", kVueltaAtras, "soldiaf", "45", "15", false, false, teclaSalida("Tab")},
        Camino{"tabs gone round, founding year, Tab", kRondaPestanas, "anyf", "2020", "1987", false, false, teclaSalida("Tab")},
        Camino{"tabs gone round, day, click on Municipi", kRondaPestanas, "soldiaf", "45", "15", false, false, clicEn("solmunif")},
        Camino{"tabs gone round, day, click on the month button", kRondaPestanas, "soldiaf", "45", "15", false, false, clicEn("BitBtnMes")},
        Camino{"tabs gone round, day, click on the tab Empresa / Projecte", kRondaPestanas, "soldiaf", "45", "15", false, false,
               [](CaminoRechazo &prueba) { prueba.clicarPestana(1); }},
        Camino{"tabs gone round, day, Ctrl+PageDown", kRondaPestanas, "soldiaf", "45", "15", false, false, teclaSalida("ctrl+Next")},
        Camino{"day, the wheel over the tabs", {}, "soldiaf", "45", "15", false, false, [](CaminoRechazo &prueba) { prueba.rueda(); }},
        Camino{"tabs gone round, day, the wheel over the tabs", kRondaPestanas, "soldiaf", "45", "15", false, false,
               [](CaminoRechazo &prueba) { prueba.rueda(); }},
        Camino{"tabs gone round, day, Desa", kRondaPestanas, "soldiaf", "45", "15", false, false,
               [](CaminoRechazo &) {
                   // Sent without `desarSolicitud`'s wait for the file: the refusal is expected
                   // first, and the save the case checks comes after the correction.
                   EscritorioPrueba::xdotool({"key", "alt+f"});
                   QTest::qWait(500);
                   EscritorioPrueba::xdotool({"key", "d"});
               }},
        Camino{"docked list, day, entry on the same page", {}, "soldiaf", "45", "15", true, false, dobleClicEnError("soldni")},
        Camino{"docked list, day, entry on another page", {}, "soldiaf", "45", "15", true, false, dobleClicEnError("dadescp")},
        Camino{"floated list, day, entry on the same page", {}, "soldiaf", "45", "15", true, true, dobleClicEnError("soldni")},
        Camino{"floated list, day, entry on another page", {}, "soldiaf", "45", "15", true, true, dobleClicEnError("dadescp")},
        Camino{"tabs gone round, docked list, founding year, entry on the same page", kRondaPestanas, "anyf", "2020", "1987", true,
               false, dobleClicEnError("dadescp")},
        Camino{"tabs gone round, floated list, founding year, entry on another page", kRondaPestanas, "anyf", "2020", "1987", true,
               true, dobleClicEnError("soldni")}));

} // namespace
