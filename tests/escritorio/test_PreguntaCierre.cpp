// The save question of an application with changes, dismissed (Escape, the window manager's close)
// on every way of closing the application: the window stays open with its changes, the field being
// edited has the keys again as the user left it, the error list stays as it was, and the user then
// saves.
#include "CamposGuardados.h"
#include "EscritorioPrueba.h"

#include "core/xml/FicheroDatos.h"
#include "core/xml/XmlDocument.h"
#include "framework/TFErrores.h"
#include "framework/TFSolicitud.h"

#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyleOptionComplex>

namespace {

class PreguntaCierre;

// The error list when the application is closed.
enum class Lista { Ninguna, Acoblada, Flotant };

struct Descarte
{
    const char *nombre;
    Lista lista;
    // What the user does to close the application.
    std::function<void(PreguntaCierre &)> cerrar;
    // The key that dismisses the question.
    const char *descarte;
};

void PrintTo(const Descarte &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class PreguntaCierre : public EscritorioPrueba, public testing::WithParamInterface<Descarte>
{
public:
    // Maximised, the application window's buttons and its menu lie in the main window's menu bar.
    void clicarBotonCerrar()
    {
        QWidget *botones = principal->menuBar()->cornerWidget(Qt::TopRightCorner);
        ASSERT_TRUE(botones);
        QStyleOptionComplex opcion;
        opcion.initFrom(botones);
        opcion.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
        clicar(botones, botones->style()->subControlRect(QStyle::CC_MdiControls, &opcion, QStyle::SC_MdiCloseButton, botones).center());
    }

    void cerrarDesdeMenuVentana()
    {
        QWidget *icono = principal->menuBar()->cornerWidget(Qt::TopLeftCorner);
        ASSERT_TRUE(icono);
        clicar(icono);
        QMenu *menu = principal->mdiArea()->activeSubWindow()->systemMenu();
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000)) << "the window menu did not open";
        QAction *cerrar = menu->actions().constLast();
        clicar(menu, menu->actionGeometry(cerrar).center());
    }
};

TEST_P(PreguntaCierre, ADismissedSaveQuestionKeepsTheWindowAndItsChanges)
{
    const Descarte &caso = GetParam();
    auto *formulario = qobject_cast<TFSolicitud *>(abrir(QStringLiteral("prova")));
    ASSERT_TRUE(formulario);
    auto *municipi = control<QLineEdit>(formulario, "solmunif");
    clicar(municipi);
    TFErrores *errores = principal->VentanaErrores();
    if (caso.lista != Lista::Ninguna) {
        tecla(QStringLiteral("alt+s"));
        tecla(QStringLiteral("v"));
        ASSERT_TRUE(QTest::qWaitFor([errores] { return errores->IsShowing() && errores->TieneErrores(); }, 10000)) << "no error was listed";
    }
    if (caso.lista == Lista::Flotant) {
        clicar(errores->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_floatbutton")));
        ASSERT_TRUE(QTest::qWaitFor([errores] { return errores->isFloating() && errores->isVisible(); }, 5000)) << "the list did not float";
        // Out of the way of the field, as the user puts it.
        const QRect pantalla = errores->screen()->availableGeometry();
        errores->setGeometry(pantalla.right() - 500, pantalla.top() + 150, 487, 228);
        QTest::qWait(300);
    }
    clicar(municipi);
    teclejar(QStringLiteral("Girona"));

    const QString pregunta = QStringLiteral("Desitja guardar les dades de prova?");
    bool preguntado = false;
    alActivarse([pregunta](QWidget *ventana) { return qobject_cast<QMessageBox *>(ventana) && static_cast<QMessageBox *>(ventana)->text() == pregunta; },
                [&preguntado, &caso](QWidget *) {
                    preguntado = true;
                    QTest::qWait(1000); // the user reads it
                    EXPECT_TRUE(QProcess::startDetached(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(caso.descarte)}));
                });
    caso.cerrar(*this);
    ASSERT_TRUE(QTest::qWaitFor([&preguntado] { return preguntado && !QApplication::activeModalWidget(); }, 30000))
        << "the question was not asked or not dismissed";
    esperarPrincipalActiva();

    ASSERT_EQ(principal->mdiArea()->subWindowList().size(), 1) << "the application was closed";
    EXPECT_TRUE(principal->isVisible());
    EXPECT_EQ(municipi->text(), QStringLiteral("Girona"));
    EXPECT_EQ(errores->IsShowing(), caso.lista != Lista::Ninguna);
    EXPECT_EQ(errores->isFloating(), caso.lista != Lista::Acoblada);
    // Page keys and letters go to the field: the caret moves, the page stays.
    tecla(QStringLiteral("Left"));
    teclejar(QStringLiteral("x"));
    tecla(QStringLiteral("End"));
    teclejar(QStringLiteral("Y"));

    tecla(QStringLiteral("alt+f"));
    tecla(QStringLiteral("d"));
    ASSERT_TRUE(QTest::qWaitFor([formulario] { return formulario->SinCambios(); }, 10000)) << "the application was not saved";
    EXPECT_TRUE(camposGuardados(FicheroDatos::GetSolicitud(Xml::readEnciphered(formulario->RutaFichero())))
                    .contains(QStringLiteral("solmunif=GironxaY")));
}

using P = PreguntaCierre;

INSTANTIATE_TEST_SUITE_P(
    AmbGestorDeFinestres, PreguntaCierre,
    testing::Values(Descarte{"CtrlF4_Escape", Lista::Acoblada, [](P &p) { p.tecla(QStringLiteral("ctrl+F4")); }, "Escape"},
                    Descarte{"CtrlF4_AltF4", Lista::Flotant, [](P &p) { p.tecla(QStringLiteral("ctrl+F4")); }, "alt+F4"},
                    Descarte{"CtrlW_Escape", Lista::Ninguna, [](P &p) { p.tecla(QStringLiteral("ctrl+w")); }, "Escape"},
                    Descarte{"CloseButton_Escape", Lista::Flotant, [](P &p) { p.clicarBotonCerrar(); }, "Escape"},
                    Descarte{"CloseButton_AltF4", Lista::Acoblada, [](P &p) { p.clicarBotonCerrar(); }, "alt+F4"},
                    Descarte{"WindowMenu_Escape", Lista::Acoblada, [](P &p) { p.cerrarDesdeMenuVentana(); }, "Escape"},
                    Descarte{"Exit_Escape", Lista::Flotant,
                             [](P &p) {
                                 p.responderCaja(EscritorioPrueba::Respuesta::Teclat);
                                 p.tecla(QStringLiteral("alt+f"));
                                 p.tecla(QStringLiteral("s"));
                             },
                             "Escape"},
                    Descarte{"Exit_AltF4", Lista::Acoblada,
                             [](P &p) {
                                 p.responderCaja(EscritorioPrueba::Respuesta::Teclat);
                                 p.tecla(QStringLiteral("alt+f"));
                                 p.tecla(QStringLiteral("s"));
                             },
                             "alt+F4"}),
    [](const testing::TestParamInfo<Descarte> &info) { return std::string(info.param.nombre); });

} // namespace
