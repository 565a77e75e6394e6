/*
 * Checks how the main window TFPrincipal handles its open applications: opening, renaming,
 * listing, the error list following a rename, a failed opening, the "Nueva" action chaining the
 * name dialog into the control panel, and where that panel appears. Each test starts from a
 * temporary program folder with an empty applications folder and a factory that puts a
 * FormularioPrueba into the window's MDI area. Dialogs, questions and messages go through a
 * ScriptedPrompt. Its queued answers and dialog callbacks play the user's part, and the checks
 * read what it recorded.
 */
#include "core/AppError.h"
#include "fakes/ScriptedPrompt.h"
#include "framework/FabricaSolicitud.h"
#include "framework/FormularioPrueba.h"
#include "framework/TFErrores.h"
#include "shell/AlmacenSolicitudes.h"
#include "shell/TFPrincipal.h"
#include "shell/NombreSolicitudEdit.h"
#include "shell/TNsolicitud.h"
#include "shell/TUPanel.h"
#include "TempProgramFolder.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The main window with a test application form registered as the program's form.
class PrincipalConFormularios : public testing::Test
{
protected:
    // The factory is registered before any Abrir, because the window builds each form through it.
    void SetUp() override
    {
        folder.makeFolder(QStringLiteral("Sol·licituds"));
        // Each form gets its own subwindow that deletes itself on close, so closing a window
        // really removes the form and ventanas() drops once the deferred deletion has run.
        FabricaSolicitud::Registrar([](QMdiArea *area) -> TFSolicitud * {
            auto *formulario = new FormularioPrueba;
            QMdiSubWindow *marco = area->addSubWindow(formulario);
            marco->setAttribute(Qt::WA_DeleteOnClose);
            formulario->show();
            return formulario;
        });
    }

    // An empty factory is registered again, so no later test opens forms through this fixture's
    // callback.
    void TearDown() override { FabricaSolicitud::Registrar({}); }

    // Counts subwindows, closed ones included until their deferred deletion is processed.
    int ventanas() const { return int(principal.mdiArea()->subWindowList().size()); }

    // Declared before the window, so the program folder and the prompt exist while the window is
    // built and are destroyed only after it.
    TempProgramFolder folder;
    ScriptedPrompt prompt;
    TFPrincipal principal;
};

TEST_F(PrincipalConFormularios, OpensRenamesAndListsItsApplications)
{
    // The file must exist in the store before Abrir can open it.
    AlmacenSolicitudes::Crear(QStringLiteral("Primera"));
    principal.Abrir(QStringLiteral("Primera"));
    EXPECT_EQ(principal.Nombres(), QStringList{QStringLiteral("Primera")});
    // Only the window's rename is called here, not the store's; the name list and the form's title
    // both follow it.
    principal.Renombrar(QStringLiteral("Primera"), QStringLiteral("Reanomenada"));
    EXPECT_EQ(principal.Nombres(), QStringList{QStringLiteral("Reanomenada")});
    EXPECT_TRUE(principal.mdiArea()->subWindowList().first()->widget()->windowTitle().contains(QStringLiteral("Reanomenada")));
}

// The error list's entries follow a rename as the open forms do, whether the application is still
// open or was closed since its validation: a double click on one finds the renamed form, or opens
// the renamed file, and nothing else.
class RenombreConErrores : public PrincipalConFormularios, public testing::WithParamInterface<bool>
{
};

TEST_P(RenombreConErrores, TheErrorListsEntriesFollowTheRename)
{
    // False keeps the application open during the rename; true closes it first, so the error entry
    // has to find the renamed file instead of a form.
    const bool cerrada = GetParam();
    AlmacenSolicitudes::Crear(QStringLiteral("Primera"));
    principal.Abrir(QStringLiteral("Primera"));
    TFErrores *errores = principal.VentanaErrores();
    errores->AgregarError(QStringLiteral("Primera"), QStringLiteral("El camp no pot estar buit."), QStringLiteral("camp"));
    if (cerrada) {
        // Closing the form asks a question, and the queued No lets it close without saving.
        prompt.answers.push_back(Prompt::Answer::No);
        principal.mdiArea()->closeAllSubWindows();
        // Subwindows are deleted later, so pending events are processed before the count.
        QCoreApplication::processEvents();
        ASSERT_EQ(ventanas(), 0);
    }

    // The stored file is renamed before the window, so in the closed case the double click finds a
    // file under the new name.
    AlmacenSolicitudes::Renombrar(QStringLiteral("Primera"), QStringLiteral("Reanomenada"));
    principal.Renombrar(QStringLiteral("Primera"), QStringLiteral("Reanomenada"));
    // The entry's text already carries the new name, with the message and the prefix unchanged.
    EXPECT_EQ(errores->texto(0), QStringLiteral("[Error] El camp no pot estar buit.-Sol·licitud: Reanomenada"));

    // Setting the current cell and emitting the double-click signal stands in for the user's
    // double click; processEvents lets any opening it queued run.
    errores->grid()->setCurrentCell(0, 0);
    errores->grid()->cellDoubleClicked(0, 0);
    QCoreApplication::processEvents();
    // A single name means the double click neither opened a second form nor reopened the old name.
    EXPECT_EQ(principal.Nombres(), QStringList{QStringLiteral("Reanomenada")});
    // The joined messages are printed only on failure, to show what the prompt was told.
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(u'|').toStdString();
}

// The name generator gives the two instances readable suffixes instead of numbers.
INSTANTIATE_TEST_SUITE_P(Renombre, RenombreConErrores, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "Cerrada" : "Abierta"; });

TEST_F(PrincipalConFormularios, AFailedOpeningLeavesNoWindow)
{
    // No such file is in the store, so opening throws EAppError.
    EXPECT_THROW(principal.Abrir(QStringLiteral("NoHiEs")), EAppError);
    QCoreApplication::processEvents();
    // After the deferred deletions run, no subwindow from the failed attempt is left.
    EXPECT_TRUE(principal.Nombres().isEmpty());
}

TEST_F(PrincipalConFormularios, NovaCreatesThenShowsThePanelThatOpensIt)
{
    // The first scripted dialog is the name prompt: typing a name and accepting creates the
    // application.
    prompt.dialogs.push_back([](QDialog *dialog) {
        auto *nova = qobject_cast<TNsolicitud *>(dialog);
        nova->campo()->setText(QStringLiteral("Nova"));
        nova->botonAceptar()->click();
        return dialog->result();
    });
    // The second dialog is the control panel, which refreshes its list, selects the new
    // application and opens it through the window.
    prompt.dialogs.push_back([](QDialog *dialog) {
        auto *panel = qobject_cast<TUPanel *>(dialog);
        panel->ListarSolicitudes();
        panel->Seleccionar(QStringLiteral("Nova"));
        panel->ObrirExecute();
        return dialog->result();
    });
    principal.accion(QStringLiteral("Nueva"))->trigger();
    EXPECT_EQ(principal.Nombres(), QStringList{QStringLiteral("Nova")});
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(u'\n').toStdString();
}

TEST_F(PrincipalConFormularios, NovaCancelledOpensNoPanel)
{
    // Any dialog after the name prompt is unscripted and fails the test.
    prompt.dialogs.push_back([](QDialog *dialog) {
        EXPECT_NE(qobject_cast<TNsolicitud *>(dialog), nullptr);
        return int(QDialog::Rejected);
    });
    principal.accion(QStringLiteral("Nueva"))->trigger();
    // An empty queue shows that the name prompt was the one and only dialog shown.
    EXPECT_TRUE(prompt.dialogs.empty());
    // The store stays empty because the name prompt was rejected.
    EXPECT_TRUE(AlmacenSolicitudes::Listar().isEmpty());
}

TEST_F(PrincipalConFormularios, TheControlPanelOpensInTheMiddleOfTheScreen)
{
    // As at start-up, when the window manager has not yet maximised the main window.
    principal.setGeometry(20, 20, 300, 200);
    principal.show();
    QPoint centro;
    QRect pantalla;
    prompt.dialogs.push_back([&](QDialog *panel) {
        panel->show();
        // The panel's centre is compared with the centre of the screen area it appears on, not
        // with the small main window's centre.
        centro = panel->geometry().center();
        pantalla = panel->screen()->availableGeometry();
        return int(QDialog::Rejected);
    });
    principal.PanelExecute();
    // Up to the window frame's few pixels.
    EXPECT_LE((centro - pantalla.center()).manhattanLength(), 8) << centro.x() << ',' << centro.y();
}

} // namespace
