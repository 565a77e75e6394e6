/*
 * Drives the main window's form actions (save, draft, validate, send, print, print errors, edit)
 * against FakeSolicitud, a form that records each call the window makes on it. It can be set to
 * refuse the edited field's value, to report validation errors or to throw while saving or making
 * a PDF. openForm adds a form to the MDI area and makes it the active one, because the actions
 * work on the active form; run triggers an action by its name. The checks read the recorded calls,
 * the prompt's messages and questions, the status bar and the error window. The last test runs an
 * outside shell program to show that nothing closes while it is awaited.
 */
#include "TempProgramFolder.h"
#include "core/AppError.h"
#include "core/xml/FicheroDatos.h"
#include "core/xml/XmlDocument.h"
#include "core/Procesos.h"
#include "fakes/ScriptedPrompt.h"
#include "framework/TAceptStatusBar.h"
#include "framework/TFErrores.h"
#include "framework/TFSolicitud.h"
#include "shell/TFConfirmacion.h"
#include "shell/TFimprimir.h"
#include "shell/TFPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// An application form that records what the main window asks of it.
class FakeSolicitud : public TFSolicitud
{
public:
    // The code field's text decides, in the print and send tests, whether the application already
    // has its code. The edit button is hidden and only records its click, for the Editar action.
    FakeSolicitud()
        : codigo(new QLineEdit(this))
        , bteditar(new QPushButton(QStringLiteral("Editar"), this))
    {
        codigo->setObjectName(QStringLiteral("codVORIK_S_1"));
        bteditar->setObjectName(QStringLiteral("Bteditar"));
        bteditar->hide();
        connect(bteditar, &QPushButton::clicked, this, [this] { calls.append(QStringLiteral("Bteditar")); });
    }

    // What ConfirmarCampoActivo returns; false stands for a field whose rule refused the value
    // being edited.
    bool confirma = true;
    // Each entry becomes one row in the current error window when validation runs, always under
    // the same application and field names.
    QStringList errores;
    // Runs inside GenerarPDF after the call is recorded, so a test can throw from there or inspect
    // the window in the middle of the call.
    std::function<void()> alGenerarPDF;
    QStringList calls;
    // Owned by the form as Qt children, like bteditar.
    QLineEdit *codigo;
    QPushButton *bteditar;

    void ValidarSolicitud() override
    {
        // Validation records itself even with no errors, so a test can count how many times it
        // ran.
        calls.append(QStringLiteral("ValidarSolicitud"));
        for (const QString &error : errores)
            EntornoSolicitud::current()->Errores()->AgregarError(QStringLiteral("prova"), error, QStringLiteral("nif"));
    }
    bool ConfirmarCampoActivo() override
    {
        calls.append(QStringLiteral("ConfirmarCampoActivo"));
        return confirma;
    }
    // Runs inside GuardarSolicitud after the call is recorded; throwing from it stands for a
    // failed save.
    std::function<void()> alGuardar;
    void GuardarSolicitud() override
    {
        calls.append(QStringLiteral("GuardarSolicitud"));
        if (alGuardar)
            alGuardar();
    }
    void GenerarPDF(bool borrador, std::shared_ptr<TXMLVEXDOC>) override
    {
        // The flag tells a draft from a final PDF; the document argument is ignored.
        calls.append(borrador ? QStringLiteral("GenerarPDF(esborrany)") : QStringLiteral("GenerarPDF(final)"));
        if (alGenerarPDF)
            alGenerarPDF();
    }
    void GenerarPDFManual() override { calls.append(QStringLiteral("GenerarPDFManual")); }
};

class FormActions : public testing::Test
{
protected:
    // Each call adds a new form and activates the last subwindow, so in a loop the newest form
    // takes over from the one before.
    FakeSolicitud *openForm()
    {
        auto *form = new FakeSolicitud;
        main.mdiArea()->addSubWindow(form)->show();
        main.mdiArea()->setActiveSubWindow(main.mdiArea()->subWindowList().last());
        return form;
    }
    // trigger calls the action's handlers before returning, so every dialog and message it leads
    // to has happened when run returns.
    void run(const char *action) { main.accion(QString::fromLatin1(action))->trigger(); }

    // Declared before the window, so the prompt outlives it.
    ScriptedPrompt prompt;
    TFPrincipal main;
};

TEST_F(FormActions, WithoutAnApplicationNothingHappens)
{
    main.show();
    // Action1 is the print-errors action, as its own test further down shows.
    for (const char *action : {"Guardar", "Borrador", "Validar", "Enviar", "Imprimir", "Action1", "Editar"})
        run(action);
    EXPECT_TRUE(prompt.messages.isEmpty());
    EXPECT_TRUE(prompt.questions.isEmpty());
    // The error window is never shown when no form is open.
    EXPECT_FALSE(main.VentanaErrores()->IsShowing());
}

TEST_F(FormActions, GuardarSavesOnlyWhenTheFieldBeingEditedAcceptsItsValue)
{
    FakeSolicitud *form = openForm();
    // The first save stops after the field refuses its value: no save, and no note in the status
    // bar.
    form->confirma = false;
    run("Guardar");
    EXPECT_EQ(form->calls, QStringList{QStringLiteral("ConfirmarCampoActivo")});
    EXPECT_TRUE(main.barra()->currentMessage().isEmpty());
    form->confirma = true;
    run("Guardar");
    // Once the field accepts its value, the save itself runs after the confirmation.
    EXPECT_EQ(form->calls.last(), QStringLiteral("GuardarSolicitud"));
}

// Whatever reads the whole form leaves the field being edited first, as a Tab would; a value that
// the field refuses (its rule told the user and focused it) stops the action there.
TEST_F(FormActions, ActionsThatReadTheWholeFormStopWhenTheFieldBeingEditedRefusesItsValue)
{
    for (const char *action : {"Guardar", "Borrador", "Validar", "Enviar", "Imprimir"}) {
        SCOPED_TRACE(action);
        // A fresh form in each round starts with an empty call list, so each action is checked on
        // its own.
        FakeSolicitud *form = openForm();
        form->codigo->setText(QStringLiteral("TAVEX 123")); // so that printing would go on
        form->confirma = false;
        run(action);
        // The confirmation is the only call made, whatever the action.
        EXPECT_EQ(form->calls, QStringList{QStringLiteral("ConfirmarCampoActivo")});
        EXPECT_TRUE(prompt.messages.isEmpty());
        EXPECT_TRUE(prompt.questions.isEmpty());
    }
}

TEST_F(FormActions, GuardarLeavesANoteInTheStatusBarOnlyWhenTheApplicationWasSaved)
{
    FakeSolicitud *form = openForm();
    // The name set here is the one the status-bar note quotes.
    form->CambiarNombre(QStringLiteral("Empresa"));
    // A thrown EAppError becomes a message with its text, and no note is left in the status bar.
    form->alGuardar = [] { throw EAppError(QStringLiteral("No s'ha pogut desar.")); };
    run("Guardar");
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("No s'ha pogut desar.")});
    EXPECT_TRUE(main.barra()->currentMessage().isEmpty());

    form->alGuardar = {};
    run("Guardar");
    // The note appears only after a save that did not throw.
    EXPECT_EQ(main.barra()->currentMessage(), QStringLiteral("Sol·licitud Empresa desada."));
}

TEST_F(FormActions, ValidarWithErrorsDocksTheListWithoutErrorsSaysSo)
{
    main.show();
    FakeSolicitud *form = openForm();
    // One error gives one row in the list, docked rather than floating, and no message.
    form->errores = {QStringLiteral("El camp \"NIF\" no pot estar buit.")};
    run("Validar");
    EXPECT_TRUE(main.VentanaErrores()->IsShowing());
    EXPECT_FALSE(main.VentanaErrores()->isFloating());
    EXPECT_EQ(main.VentanaErrores()->filas(), 1);
    EXPECT_TRUE(prompt.messages.isEmpty());

    // Without errors the list is hidden again and a success message is shown instead; each run
    // validates once, two in all.
    form->errores.clear();
    run("Validar");
    EXPECT_FALSE(main.VentanaErrores()->IsShowing());
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("Les dades han estat validades amb èxit.")});
    EXPECT_EQ(form->calls.count(QStringLiteral("ValidarSolicitud")), 2);
}

TEST_F(FormActions, ValidarOnASubmittedApplicationOffersPrintingInstead)
{
    FakeSolicitud *form = openForm();
    // With the submitted state, Validar asks whether to print instead of validating.
    form->SetEstado(QStringLiteral("Presentada"));
    form->codigo->setText(QStringLiteral("TAVEX 123"));
    // The first No stops everything before any call on the form; the second run's Yes goes on to
    // the print notice, then the final PDF.
    prompt.answers = {Prompt::Answer::No, Prompt::Answer::Yes};
    prompt.dialogs.push_back([](QDialog *dialog) {
        EXPECT_NE(qobject_cast<TFimprimir *>(dialog), nullptr);
        // The accepted dialog is the print notice, TFimprimir.
        return int(QDialog::Accepted);
    });

    run("Validar");
    EXPECT_TRUE(form->calls.isEmpty());
    run("Validar");
    EXPECT_EQ(form->calls, (QStringList{QStringLiteral("ConfirmarCampoActivo"), QStringLiteral("GenerarPDF(final)")}));
    // One question per run, two in all, and the first is the offer to print.
    EXPECT_EQ(prompt.questions.size(), 2);
    EXPECT_EQ(prompt.questions.first(), QStringLiteral("La sol·licitud ja ha estat validada amb èxit, desitja imprimir-la?"));
}

TEST_F(FormActions, EnviarStopsAtValidationErrorsWithTheListShown)
{
    main.show();
    FakeSolicitud *form = openForm();
    // One validation error stops Enviar after validating, with the list shown and no message.
    form->errores = {QStringLiteral("El camp \"NIF\" no pot estar buit.")};
    run("Enviar");
    EXPECT_EQ(form->calls, (QStringList{QStringLiteral("ConfirmarCampoActivo"), QStringLiteral("ValidarSolicitud")}));
    EXPECT_TRUE(main.VentanaErrores()->IsShowing());
    EXPECT_EQ(main.VentanaErrores()->filas(), 1);
    EXPECT_TRUE(prompt.messages.isEmpty());

    // A valid application is confirmed first; only a confirmed one goes to the agency.
    form->errores.clear();
    QList<TFSolicitud *> enviadas;
    // The code request is replaced by a recorder, so nothing leaves the machine; the scope guard
    // puts back an empty handler even when an assertion returns early.
    InstalarObtencionCodigo([&enviadas](TFSolicitud &enviada) { enviadas << &enviada; });
    const auto desinstalar = qScopeGuard([] { InstalarObtencionCodigo({}); });
    // Rejecting the confirmation dialog sends nothing; accepting it sends the form once.
    for (const bool confirmar : {false, true}) {
        prompt.dialogs.push_back([confirmar](QDialog *dialogo) {
            EXPECT_NE(qobject_cast<TFConfirmacion *>(dialogo), nullptr);
            confirmar ? dialogo->accept() : dialogo->reject();
            return dialogo->result();
        });
        run("Enviar");
    }
    // Three validations: one for the failed run and one for each confirmation round.
    EXPECT_EQ(form->calls.count(QStringLiteral("ValidarSolicitud")), 3);
    EXPECT_EQ(enviadas, QList<TFSolicitud *>{form});
    EXPECT_TRUE(prompt.messages.isEmpty());
}

TEST_F(FormActions, EnviarWithACodeOffersPrintingInstead)
{
    FakeSolicitud *form = openForm();
    // A code already in the field makes Enviar offer to print instead of sending.
    form->codigo->setText(QStringLiteral("TAVEX 123"));
    prompt.answers = {Prompt::Answer::No, Prompt::Answer::Yes};
    // The dialog accepted here is the print notice shown after Yes.
    prompt.dialogs.push_back([](QDialog *) { return int(QDialog::Accepted); });
    run("Enviar");
    // After No, the only call is the confirmation of the field.
    EXPECT_EQ(form->calls, QStringList{QStringLiteral("ConfirmarCampoActivo")});
    form->calls.clear();
    run("Enviar");
    // After Yes, the final PDF is made rather than another send.
    EXPECT_EQ(form->calls.last(), QStringLiteral("GenerarPDF(final)"));
    EXPECT_EQ(prompt.questions.first(), QStringLiteral("Aquesta sol·licitud ja ha obtingut el codi VORIK amb anterioritat, desitja imprimir-la ara?"));
}

TEST_F(FormActions, ImprimirNeedsTheSubmissionCode)
{
    FakeSolicitud *form = openForm();
    // With an empty code field, printing stops with a message after the field's confirmation.
    run("Imprimir");
    EXPECT_EQ(prompt.messages,
              QStringList{QStringLiteral("Abans d'imprimir la sol·licitud cal que obtingueu el codi ORDAX prement el botó \"codi ORDAX\"")});
    EXPECT_EQ(form->calls, QStringList{QStringLiteral("ConfirmarCampoActivo")});
}

// Printing a coded application after the notice: the final PDF, or the PDF without the online
// code's barcode for an application presented with a local code ("PresentadaM"). The state is
// read from the application's own file.
TEST_F(FormActions, ImprimirMakesTheFinalPdfThatTheApplicationsStateCallsFor)
{
    const std::pair<const char *, const char *> casos[] = {
        {"Presentada", "GenerarPDF(final)"},
        {"PresentadaM", "GenerarPDFManual"},
    };
    for (const auto &[estado, esperada] : casos) {
        SCOPED_TRACE(estado);
        // Each case gets its own program folder, so the two files do not meet in one store.
        TempProgramFolder folder;
        folder.makeFolder(QStringLiteral("Sol·licituds"));
        // A minimal document gets its header's state and code set and is written, enciphered, as
        // the store's file, so AbrirSolicitud loads that state into the form.
        const QDomDocument documento = Xml::parse("<solicitud></solicitud>", QString());
        const FicheroDatos::TXMLCabeceraType cabecera = FicheroDatos::GetSolicitud(documento).Get_cabecera();
        cabecera.Set_estado(QString::fromLatin1(estado));
        cabecera.Set_codigoVORIK(QStringLiteral("L123"));
        Xml::writeEnciphered(documento, folder.file(QStringLiteral("Sol·licituds/prova.vrk")));

        FakeSolicitud *form = openForm();
        ASSERT_TRUE(form->AbrirSolicitud(QStringLiteral("prova")));
        // The field is given a code too, so printing is not refused for lack of one.
        form->codigo->setText(QStringLiteral("TAVEX L123"));
        bool avisado = false;
        prompt.dialogs.push_back([&avisado](QDialog *dialog) {
            avisado = qobject_cast<TFimprimir *>(dialog) != nullptr;
            return int(QDialog::Accepted);
        });
        // Printing shows the notice first and then makes the PDF the state asks for.
        run("Imprimir");
        EXPECT_TRUE(avisado);
        EXPECT_EQ(form->calls, (QStringList{QStringLiteral("ConfirmarCampoActivo"), QString::fromLatin1(esperada)}));
        EXPECT_TRUE(prompt.messages.isEmpty());
        prompt.answers = {Prompt::Answer::No}; // the code typed here is not saved
        // The form is closed at the end of each round, so the next round's form is the only one
        // open.
        form->close();
    }
}

TEST_F(FormActions, BorradorIsDisabledWhileTheDraftIsMadeAndBackAfterAFailure)
{
    FakeSolicitud *form = openForm();
    // Taken before the run, so the hook can read the action's state in the middle of it.
    QAction *borrador = main.accion(QStringLiteral("Borrador"));
    bool disabledMeanwhile = false;
    // Runs while the draft is made: it records whether the action is disabled, then fails;
    // afterwards the action must be enabled again and the error shown as a message.
    form->alGenerarPDF = [&] {
        disabledMeanwhile = !borrador->isEnabled();
        throw EAppError(QStringLiteral("No s'ha pogut generar el document."));
    };
    run("Borrador");
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_TRUE(borrador->isEnabled());
    EXPECT_EQ(form->calls, (QStringList{QStringLiteral("ConfirmarCampoActivo"), QStringLiteral("GenerarPDF(esborrany)")}));
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("No s'ha pogut generar el document.")});
}

TEST_F(FormActions, EditarFollowsTheFormAndClicksItsButtonAfterYes)
{
    FakeSolicitud *form = openForm();
    // The action stays disabled until the window is told otherwise.
    EXPECT_FALSE(main.accion(QStringLiteral("Editar"))->isEnabled());
    main.SetEditarHabilitado(true);
    // The first run's No clicks nothing; the second run's Yes clicks the form's hidden edit
    // button.
    prompt.answers = {Prompt::Answer::No, Prompt::Answer::Yes};
    run("Editar");
    EXPECT_TRUE(form->calls.isEmpty());
    run("Editar");
    EXPECT_EQ(form->calls, QStringList{QStringLiteral("Bteditar")});
}

TEST_F(FormActions, ImprimirErrorsValidatesFirstAndStopsOnASubmittedApplication)
{
    FakeSolicitud *form = openForm();
    // A refused field stops the print-errors action before validation.
    form->confirma = false;
    run("Action1");
    EXPECT_EQ(form->calls, QStringList{QStringLiteral("ConfirmarCampoActivo")});
    EXPECT_TRUE(prompt.messages.isEmpty());

    form->confirma = true;
    run("Action1");
    // With the field accepted, validation runs and, having no errors, reports success.
    EXPECT_EQ(form->calls.last(), QStringLiteral("ValidarSolicitud"));
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("Les dades han estat validades amb èxit.")});

    // On a submitted application the action stops with its own message instead.
    form->SetEstado(QStringLiteral("Presentada"));
    run("Action1");
    EXPECT_EQ(prompt.messages.last(), QStringLiteral("La sol·licitud ja ha estat entregada i validada."));
}

// While a form waits for an outside program (a PDF conversion here), neither the main window nor
// the form closes: the waiting code goes on with the form when the program ends.
TEST_F(FormActions, NothingClosesWhileAnOutsideProgramIsWaitedFor)
{
    main.show();
    // The two ways of closing tried while the program is awaited: the whole window, or the form's
    // subwindow.
    const struct
    {
        const char *what;
        std::function<void(TFPrincipal &, FakeSolicitud &)> close;
    } cases[] = {
        {"main window", [](TFPrincipal &window, FakeSolicitud &) { window.close(); }},
        {"form", [](TFPrincipal &, FakeSolicitud &form) { form.parentWidget()->close(); }},
    };
    for (const auto &closing : cases) {
        SCOPED_TRACE(closing.what);
        FakeSolicitud *form = openForm();
        // The pointer becomes null if the form is deleted, which is how a close that went through
        // is detected.
        const QPointer<FakeSolicitud> watched(form);
        QTemporaryDir folder;
        // The shell program waits for this file to appear in the temporary folder.
        const QString go = folder.filePath(QStringLiteral("go"));
        bool openAfterTheAttempt = false;
        bool waitedToTheEnd = false;
        form->alGenerarPDF = [&] {
            // Runs inside the wait: the program only ends once the attempt to close was made.
            QTimer::singleShot(0, [&] {
                closing.close(main, *form);
                // Pending deferred deletions are forced, so a close that went through would
                // already have deleted the form at the check.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                openAfterTheAttempt = !watched.isNull() && form->isVisible() && main.isVisible();
                // Creating the file ends the shell loop, and with it the wait.
                QFile(go).open(QIODevice::WriteOnly);
            });
            // The timer above can only fire if EjecutarYEsperar keeps the event loop running while
            // it waits; otherwise the file never appears and the wait never ends.
            Procesos::EjecutarYEsperar(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("while [ ! -e go ]; do sleep 0.05; done")},
                                       folder.path(), Procesos::Ventana::Oculta);
            // Checked after the wait, to show the form was still there for the code that follows
            // it.
            waitedToTheEnd = !watched.isNull();
        };

        // The draft action calls GenerarPDF, which runs the hook above.
        run("Borrador");

        EXPECT_TRUE(openAfterTheAttempt);
        EXPECT_TRUE(waitedToTheEnd);
        // Close attempts during the wait are turned down without any question.
        EXPECT_TRUE(prompt.questions.isEmpty());
        ASSERT_FALSE(watched.isNull());
        EXPECT_EQ(form->calls, (QStringList{QStringLiteral("ConfirmarCampoActivo"), QStringLiteral("GenerarPDF(esborrany)")}));
    }
    // Once the wait is over, closing asks as always.
    prompt.answers.push_back(Prompt::Answer::No);
    // close returns false because the No refused to leave.
    EXPECT_FALSE(main.close());
    EXPECT_EQ(prompt.questions, QStringList{QStringLiteral("Desitja sortir?")});
}

} // namespace
