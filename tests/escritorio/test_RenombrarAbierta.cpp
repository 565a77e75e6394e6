// An application renamed in the control panel while it is open, with entries of its validation in
// the error list and another application open beside it: the entries name it by its new name, and
// a double click on one of them gives the keys to its field in the renamed application, with the
// windows arranged as they were.
#include "DesarSolicitud.h"

#include "framework/TFErrores.h"
#include "framework/TFSolicitud.h"
#include "shell/TFRenombre.h"

#include <QTableWidget>
#include <QToolButton>

namespace {

// One case: mosaico tiles the two applications before validating, and flotante floats the error
// list afterwards; nombre is only what PrintTo prints.
struct Renombre
{
    const char *nombre;
    bool mosaico;
    bool flotante;
};

void PrintTo(const Renombre &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class RenombrarAbierta : public EscritorioPrueba, public testing::WithParamInterface<Renombre>
{
protected:
    // The subwindow that frames a form is its parent widget; qobject_cast gives null if the form
    // is not in one.
    QMdiSubWindow *marco(QWidget *formulario) const { return qobject_cast<QMdiSubWindow *>(formulario->parentWidget()); }

    // "Panell de control": the application chosen, "Renombra", the new name typed and accepted,
    // "Surt".
    void renombrar(const QString &antiguo, const QString &nuevo)
    {
        // Inside the panel, the application's row is selected first, then the handler for the
        // rename window is set up, and only then is "Renombrar" clicked.
        enPanel(antiguo, [this, nuevo](QDialog *panel, QTreeWidget *lista, QTreeWidgetItem *item) {
            clicar(lista->viewport(), lista->visualItemRect(item).center());
            // Each handler is registered before the action that activates its window, so it is in
            // place when that window comes up.
            alActivarse([](QWidget *ventana) { return qobject_cast<TFRenombre *>(ventana); }, [this, nuevo, panel](QWidget *) {
                teclejar(nuevo);
                // Set up before Return accepts the new name, so when the panel is activated again
                // it is closed with "Surt".
                alActivarse([panel](QWidget *ventana) { return ventana == panel; },
                            [](QWidget *panel) { clicar(panel->findChild<QToolButton *>(QStringLiteral("Salir"))); });
                tecla(QStringLiteral("Return"));
            });
            clicar(panel->findChild<QToolButton *>(QStringLiteral("Renombrar")));
        });
        // Opening the panel runs the handlers above as their windows are activated.
        principal->PanelExecute();
        QTest::qWait(500);
    }
};

TEST_P(RenombrarAbierta, TheListsEntriesFollowTheNewName)
{
    const Renombre &caso = GetParam();
    QWidget *primera = abrir(QStringLiteral("primera"));
    QWidget *segona = abrir(QStringLiteral("segona"));
    ASSERT_TRUE(primera && segona && primera != segona);
    // Alt+I, O tiles the applications; the wait checks that neither frame stays maximised.
    if (caso.mosaico) {
        xdotool({"key", "alt+i"});
        xdotool({"key", "o"});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !marco(primera)->isMaximized() && !marco(segona)->isMaximized(); }, 5000))
            << "the applications were not tiled";
    }
    // Taken after any tiling, so the comparison after the double click sees whether the windows
    // were moved.
    const QList<QRect> disposicion = {marco(primera)->geometry(), marco(segona)->geometry()};

    // "Validar document" in the second application.
    clicar(control(segona, "solmunif"));
    TFErrores *errores = principal->VentanaErrores();
    xdotool({"key", "alt+s"});
    xdotool({"key", "v"});
    ASSERT_TRUE(QTest::qWaitFor([errores] { return errores->IsShowing() && errores->TieneErrores(); }, 10000)) << "no error was listed";
    if (caso.flotante) {
        clicar(errores->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_floatbutton")));
        ASSERT_TRUE(QTest::qWaitFor([errores] { return errores->isFloating() && errores->isVisible(); }, 5000)) << "the list did not float";
    }

    // The list already holds entries for the second application under its old name when it is
    // renamed.
    renombrar(QStringLiteral("segona"), QStringLiteral("reanomenada"));
    ASSERT_EQ(qobject_cast<TFSolicitud *>(segona)->NombreSolicitud(), QStringLiteral("reanomenada"));
    for (int fila = 0; fila < errores->filas(); ++fila)
        EXPECT_EQ(TFErrores::NombreSolicitud(errores->texto(fila)), QStringLiteral("reanomenada")) << errores->texto(fila).toStdString();

    // Ends with fila equal to the row count when no entry names dadesmunici, which the next
    // assertion catches.
    int fila = 0;
    while (fila < errores->filas() && errores->control(fila) != QStringLiteral("dadesmunici"))
        ++fila;
    ASSERT_LT(fila, errores->filas()) << "no entry for dadesmunici";
    QTableWidget *grid = errores->grid();
    // The row is scrolled into view first, so the centre of its rectangle lies inside the viewport
    // where the click lands.
    grid->scrollToItem(grid->item(fila, 0));
    QTest::qWait(100);
    const QPoint punto = grid->viewport()->mapToGlobal(grid->visualItemRect(grid->item(fila, 0)).center());
    // --sync waits for the pointer to arrive; two clicks 80 ms apart make the double click.
    xdotool({"mousemove", "--sync", QString::number(punto.x()), QString::number(punto.y()), "click", "--repeat", "2", "--delay", "80", "1"});

    auto *campo = control<QLineEdit>(segona, "dadesmunici");
    EXPECT_TRUE(QTest::qWaitFor([campo] { return QApplication::focusWidget() == campo; }, 5000)) << "the field has not the focus";
    EXPECT_EQ(static_cast<QWidget *>(principal->FormularioActivo()), segona);
    EXPECT_EQ(principal->mdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(QList<QRect>({marco(primera)->geometry(), marco(segona)->geometry()}), disposicion) << "the windows were arranged anew";
    EXPECT_TRUE(errores->IsShowing());
    teclejar(QStringLiteral("Girona"));

    // Saved under the new name; the saved fields come back as "name=value".
    const QStringList guardados = desarSolicitud(QStringLiteral("reanomenada"));
    EXPECT_TRUE(guardados.contains(QStringLiteral("dadesmunici=Girona"))) << guardados.filter(QStringLiteral("dadesmunici=")).join(u'|').toStdString();
    // Any message shown during the test fails it.
    EXPECT_TRUE(mensajes.isEmpty()) << mensajes.join(u'|').toStdString();
}

// Two cases: tiled with a docked list, and maximised with a floating one.
INSTANTIATE_TEST_SUITE_P(AmbGestorDeFinestres, RenombrarAbierta,
                         testing::Values(Renombre{"tiled, the list docked", true, false},
                                         Renombre{"maximised, the list floated", false, true}));

} // namespace
