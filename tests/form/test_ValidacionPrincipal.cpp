#include "SolicitudValida.h"
#include "SolicitudesPrueba.h"
#include "core/Mensajes.h"
#include "fakes/ImpresoraPrueba.h"
#include "framework/FabricaSolicitud.h"
#include "framework/TFErrores.h"
#include "framework/TKWEditEx.h"
#include "shell/TFPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>

namespace {

// The main window with the real application form: validation, the docked error list and the
// way back from an entry to its field.
class ValidacionPrincipal : public SolicitudesPrueba
{
protected:
    ValidacionPrincipal()
    {
        QFile::copy(QStringLiteral(TAVEX_DIST_DIR "/") + kMessageLibraryFile, carpeta.file(kMessageLibraryFile));
        FabricaSolicitud::Registrar([](QMdiArea *area) -> TFSolicitud * { return CrearFMRQTCoop(area); });
        crearSolicitud();
        principal.show();
    }
    ~ValidacionPrincipal() override { FabricaSolicitud::Registrar({}); }

    TFMRQTCoop *activo() const { return qobject_cast<TFMRQTCoop *>(principal.FormularioActivo()); }
    void ejecutar(const char *accion) { principal.accion(QString::fromLatin1(accion))->trigger(); }
    int filaDe(const QString &control)
    {
        for (int fila = 0; fila < principal.VentanaErrores()->filas(); ++fila) {
            if (principal.VentanaErrores()->control(fila) == control)
                return fila;
        }
        return -1;
    }
    void dobleClic(int fila)
    {
        principal.VentanaErrores()->grid()->setCurrentCell(fila, 0);
        emit principal.VentanaErrores()->grid()->cellDoubleClicked(fila, 0);
    }

    // Declared after the fake environment: the main window is the forms' environment here.
    TFPrincipal principal;
};

// "Validar" and "Obtenir Codi ORDAX" (which validates first) alike.
class ValidacionPorAccion : public ValidacionPrincipal, public testing::WithParamInterface<const char *>
{
};

TEST_P(ValidacionPorAccion, AnIncompleteApplicationDocksItsErrorsAndAnEntryLeadsToItsField)
{
    principal.Abrir(kNombre);
    TFMRQTCoop *formulario = activo();
    ASSERT_NE(formulario, nullptr);
    formulario->findChild<TKWEditEx *>(QStringLiteral("ruta"))->setText(QStringLiteral("memoria.pdf"));

    ejecutar(GetParam());
    TFErrores *errores = principal.VentanaErrores();
    EXPECT_TRUE(errores->IsShowing());
    EXPECT_FALSE(errores->isFloating());
    EXPECT_EQ(errores->control(0), QStringLiteral("soldni"));
    EXPECT_TRUE(errores->texto(0).contains(QStringLiteral("El camp \"DNI del sol·licitant\" no pot estar buit.")));
    EXPECT_TRUE(prompt.messages.isEmpty());

    // The report's page has no tab of its own and still comes forward.
    const int fila = filaDe(QStringLiteral("ruta"));
    ASSERT_GE(fila, 0);
    dobleClic(fila);
    EXPECT_EQ(formulario->Paginas()->currentWidget()->objectName(), QStringLiteral("pagina7"));

    // An entry on an inner page brings both page levels forward.
    dobleClic(filaDe(QStringLiteral("prestotproj")));
    EXPECT_EQ(formulario->Paginas()->currentWidget()->objectName(), QStringLiteral("pagina3"));
    EXPECT_EQ(formulario->findChild<QTabWidget *>(QStringLiteral("AdvPageControl3"))->currentWidget()->objectName(),
              QStringLiteral("AdvTabSheet1"));
}

INSTANTIATE_TEST_SUITE_P(Acciones, ValidacionPorAccion, testing::Values("Validar", "Enviar"),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

TEST_F(ValidacionPrincipal, TheFormOpensMaximisedAndARefusalOrAnEntryKeepsItSoWithTheFocusWhereTheRuleSays)
{
    principal.Abrir(kNombre);
    TFMRQTCoop *formulario = activo();
    QMdiSubWindow *marco = principal.mdiArea()->currentSubWindow();
    ASSERT_NE(marco, nullptr);
    EXPECT_TRUE(marco->isMaximized());
    QApplication::setActiveWindow(&principal);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));

    // A refused postal code keeps the focus: the next keys the user types land in it.
    auto *codigoPostal = formulario->findChild<TKWEditEx *>(QStringLiteral("dadescp"));
    formulario->EnfocarControl(codigoPostal);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("09001"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("El codi postal ha de començar per 08, 17, 25 o 43.")});
    EXPECT_EQ(QApplication::focusWidget(), codigoPostal);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("17"));
    EXPECT_EQ(codigoPostal->text(), QStringLiteral("17"));
    EXPECT_TRUE(marco->isMaximized());
    codigoPostal->clear();

    // An entry of the error list brings its page forward in the window as the user left it.
    ejecutar("Validar");
    const int fila = filaDe(QStringLiteral("prestotproj"));
    ASSERT_GE(fila, 0);
    dobleClic(fila);
    EXPECT_TRUE(marco->isMaximized());
    EXPECT_EQ(formulario->Paginas()->currentWidget()->objectName(), QStringLiteral("pagina3"));

    // Restoring, minimising and maximising again keep the page the user is on.
    marco->showNormal();
    marco->showMinimized();
    marco->showMaximized();
    EXPECT_EQ(formulario->Paginas()->currentWidget()->objectName(), QStringLiteral("pagina3"));
}

TEST_F(ValidacionPrincipal, ACompleteApplicationIsReportedValidAndTheListGoes)
{
    principal.Abrir(kNombre);
    ejecutar("Validar");
    ASSERT_TRUE(principal.VentanaErrores()->IsShowing());

    rellenarSolicitudValida(*activo());
    ejecutar("Validar");
    EXPECT_FALSE(principal.VentanaErrores()->IsShowing());
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("Les dades han estat validades amb èxit.")});
}

TEST_F(ValidacionPrincipal, AnEntryOfAClosedApplicationOpensItAgain)
{
    principal.Abrir(kNombre);
    ejecutar("Validar");
    ASSERT_TRUE(principal.VentanaErrores()->TieneErrores());
    prompt.answers = {Prompt::Answer::No}; // the new application's starting values stay unsaved
    principal.CerrarSolicitudes();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(principal.mdiArea()->subWindowList().size(), 0);

    dobleClic(filaDe(QStringLiteral("solnif")));
    ASSERT_EQ(principal.mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(activo()->NombreSolicitud(), kNombre);
}

TEST_F(ValidacionPrincipal, PrintingTheErrorsValidatesAndWritesTheListForThePrinter)
{
    const QString impreso = carpeta.file(QStringLiteral("errors.pdf"));
    ImpresoraPrueba impresora(impreso);
    principal.Abrir(kNombre);
    ejecutar("Action1");
    EXPECT_TRUE(prompt.messages.isEmpty());
    EXPECT_TRUE(QFileInfo(impreso).size() > 0);
    // The file written for the printer does not stay behind; it held the validation's list.
    EXPECT_FALSE(QFile::exists(carpeta.file(QStringLiteral("errores.html"))));
    QFile html(principal.VentanaErrores()->EscribirHtml());
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString contenido = QString::fromUtf8(html.readAll());
    EXPECT_TRUE(contenido.contains(QStringLiteral("El camp &quot;DNI del sol·licitant&quot; no pot estar buit.")));
    EXPECT_TRUE(contenido.contains(QStringLiteral("El camp &quot;distribució de capital&quot; no pot estar buit.")));
}

} // namespace
