// The main window's actions on the active application form, through the base form's operations.
#include "shell/TFPrincipal.h"

#include "framework/Prompt.h"
#include "framework/TAceptStatusBar.h"
#include "framework/TDockHandler.h"
#include "framework/TDockPanel.h"
#include "framework/TFErrores.h"
#include "framework/TFSolicitud.h"
#include "shell/TFConfirmacion.h"
#include "shell/TFimprimir.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>

namespace {

// The note that ValidarExecute and Action1Execute show when the whole validation found no error.
const QString kValidadaConExito = QStringLiteral("Les dades han estat validades amb èxit.");
// How long a note of the status bar stays, in milliseconds.
constexpr int kDuracionNota = 5000;

// A function-local static, so the handler exists on first use whatever order statics are
// initialised in. It stays empty until InstalarObtencionCodigo gives one, and EnviarExecute then
// stops after the confirmation.
std::function<void(TFSolicitud &)> &obtencionCodigo()
{
    static std::function<void(TFSolicitud &)> obtener;
    return obtener;
}

// The submission code the application form shows on its first page.
QString codigoDe(const TFSolicitud *form)
{
    // Looked up by object name among the form's descendants. An empty text, or no such field,
    // means no code has been obtained yet; EnviarExecute and ImprimirExecute both turn on this.
    const auto *codigo = form->findChild<QLineEdit *>(QStringLiteral("codVORIK_S_1"));
    return codigo ? codigo->text() : QString();
}

} // namespace

void InstalarObtencionCodigo(std::function<void(TFSolicitud &formulario)> obtener)
{
    obtencionCodigo() = std::move(obtener);
}

// The application forms report into the same window that MostrarErrores docks and shows.
ListaErrores *TFPrincipal::Errores()
{
    return VentanaErrores();
}

void TFPrincipal::SetEditarHabilitado(bool habilitado)
{
    accion(QStringLiteral("Editar"))->setEnabled(habilitado);
}

TFSolicitud *TFPrincipal::FormularioActivo() const
{
    // The current window, not the active one: while a dialog is up no MDI child is active.
    const QMdiSubWindow *window = m_mdiArea->currentSubWindow();
    return window ? qobject_cast<TFSolicitud *>(window->widget()) : nullptr;
}

// The order matters: the language is set and the list cleared before ValidarSolicitud, so
// afterwards the list holds only this validation's errors.
void TFPrincipal::validarEnLista(TFSolicitud *form)
{
    TFErrores *errores = VentanaErrores();
    errores->Idioma = QStringLiteral("cat");
    errores->Limpiar();
    form->ValidarSolicitud();
}

// The list is docked into the bottom panel before it is made visible, so it does not appear
// floating. The dock handler's layout is then refreshed for the newly visible form.
void TFPrincipal::MostrarErrores()
{
    TFErrores *errores = VentanaErrores();
    m_dockPanel->dock(errores);
    ShowDockable(errores, true);
    GetDockHandler()->RefreshLayout();
}

// ConfirmarCampoActivo runs only when a form exists, because the && stops at a null form.
TFSolicitud *TFPrincipal::FormularioConfirmado() const
{
    TFSolicitud *form = FormularioActivo();
    return form && form->ConfirmarCampoActivo() ? form : nullptr;
}

void TFPrincipal::GuardarExecute()
{
    TFSolicitud *form = FormularioConfirmado();
    if (!form)
        return;
    form->GuardarSolicitud();
    // The note stays in the status bar for kDuracionNota, 5 seconds.
    m_barra->showMessage(QStringLiteral("Sol·licitud ") + form->NombreSolicitud() + QStringLiteral(" desada."), kDuracionNota);
}

void TFPrincipal::BorradorExecute()
{
    // The action is disabled while the draft is generated, so it cannot start again until
    // GenerarPDF returns.
    QAction *borrador = accion(QStringLiteral("Borrador"));
    borrador->setEnabled(false);
    // Back on every way out, failures included: a failed draft must not lose the action for the run.
    const auto habilitar = qScopeGuard([borrador] { borrador->setEnabled(true); });
    if (TFSolicitud *form = FormularioConfirmado())
        form->GenerarPDF(true, nullptr);
}

void TFPrincipal::ValidarExecute()
{
    TFSolicitud *form = FormularioActivo();
    if (!form)
        return;
    // A non-empty Estado marks a form already validated with success. It is checked before the
    // field is confirmed, so such a form is offered for printing and not validated again.
    if (!form->Estado().isEmpty()) {
        if (Prompt::question(this, QStringLiteral("La sol·licitud ja ha estat validada amb èxit, desitja imprimir-la?")))
            ImprimirExecute();
        return;
    }
    if (!form->ConfirmarCampoActivo())
        return;
    validarEnLista(form);
    if (VentanaErrores()->TieneErrores()) {
        MostrarErrores();
    } else {
        // A clean result hides the list, so errors from an earlier validation do not stay on
        // screen.
        ShowDockable(VentanaErrores(), false);
        Prompt::information(this, kValidadaConExito);
    }
}

void TFPrincipal::EnviarExecute()
{
    TFSolicitud *form = FormularioConfirmado();
    if (!form)
        return;
    // A code already shown means the data were sent before. A second send is refused and printing
    // is offered instead.
    if (!codigoDe(form).isEmpty()) {
        if (Prompt::question(this, QStringLiteral("Aquesta sol·licitud ja ha obtingut el codi VORIK amb anterioritat, desitja imprimir-la ara?")))
            ImprimirExecute();
        return;
    }
    validarEnLista(form);
    if (VentanaErrores()->TieneErrores()) {
        MostrarErrores();
        return;
    }
    TFConfirmacion confirmacion(this);
    // The confirmation is modal, and only its Confirmado answer lets the code request go on.
    Prompt::exec(&confirmacion);
    if (!confirmacion.Confirmado())
        return;
    if (const auto &obtener = obtencionCodigo())
        obtener(*form);
}

void TFPrincipal::ImprimirExecute()
{
    TFSolicitud *form = FormularioConfirmado();
    if (!form)
        return;
    if (codigoDe(form).isEmpty()) {
        Prompt::information(this, QStringLiteral("Abans d'imprimir la sol·licitud cal que obtingueu el codi ORDAX prement el botó \"codi ORDAX\""));
        return;
    }
    TFimprimir aviso(this);
    Prompt::exec(&aviso);
    // A header state of "PresentadaM" takes the manual PDF path. Every other state uses GenerarPDF
    // with false, where BorradorExecute passes true.
    if (form->Solicitud().Get_cabecera().Get_estado() == QLatin1String("PresentadaM"))
        form->GenerarPDFManual();
    else
        form->GenerarPDF(false, nullptr);
}

void TFPrincipal::Action1Execute()
{
    TFSolicitud *form = FormularioActivo();
    if (!form)
        return;
    if (!form->Estado().isEmpty()) {
        Prompt::information(this, QStringLiteral("La sol·licitud ja ha estat entregada i validada."));
        return;
    }
    // A list already on screen is printed as it stands.
    const bool confirmado = form->ConfirmarCampoActivo();
    if (!VentanaErrores()->IsShowing()) {
        if (!confirmado)
            return;
        validarEnLista(form);
    }
    // After the branch the list holds either the shown list or a fresh validation. Errors are
    // printed; no errors gives the success note instead.
    if (VentanaErrores()->TieneErrores())
        VentanaErrores()->Imprimir1Click();
    else
        Prompt::information(this, kValidadaConExito);
}

void TFPrincipal::EditarExecute()
{
    TFSolicitud *form = FormularioActivo();
    if (!form)
        return;
    // Nothing is changed unless the user answers yes.
    if (!Prompt::question(this, QStringLiteral("Modificar les dades implica que es perdrà el codi ORDAX obtingut amb anterioritat, i haurà de "
                                               "tornar a enviar les dades un cop fet els canvis oportuns, desitja modificar les dades?")))
        return;
    // The application form's own button does the work.
    if (auto *boton = form->findChild<QAbstractButton *>(QStringLiteral("Bteditar")))
        boton->click();
}
