#pragma once

#include "core/ProgramConstants.h"
#include "framework/EntornoSolicitud.h"
#include "shell/SolicitudesAbiertas.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QMdiArea;
class TAceptStatusBar;
class TDockPanel;
class TFErrores;
class TFSolicitud;

// The MDI parent window: holds every open application form as a child window, offers every user
// action through its menus and tool bars, and shows the error list in its bottom dock panel.
// It also presents the program constants (GetVersion, GetRutaListados, ...) as its own, and is
// the environment of the application forms (their error list, the exit refusal, Editar).
class TFPrincipal : public QMainWindow, public ProgramConstants, public EntornoSolicitud, public SolicitudesAbiertas
{
    Q_OBJECT

public:
    explicit TFPrincipal(QWidget *parent = nullptr);
    ~TFPrincipal() override;

    QMdiArea *mdiArea() const { return m_mdiArea; }
    // The bottom dock panel; collapsed while it holds no visible form.
    TDockPanel *DockPanel3() const { return m_dockPanel; }
    // The one error list of the run: hidden and floating until a validation docks it.
    TFErrores *VentanaErrores();
    TAceptStatusBar *barra() const { return m_barra; }

    // The action of that name ("Editar", "Borrador", "Action3", ...).
    QAction *accion(const QString &name) const;
    // Gives a disabled action whose window belongs to a later part of the program ("ConfigCentral",
    // "ConfInternet") what it does, and enables it: the program installs them at start.
    void InstalarAccion(const QString &name, const std::function<void()> &handler);

    // Language flag: 1 is Catalan, the only language the program speaks.
    int Idioma() const { return m_idioma; }
    void SetIdioma(int idioma) { m_idioma = idioma; }

    // Set by an application form that keeps itself open while the program is being closed.
    bool CierreCancelado() const { return m_cierreCancelado; }
    void SetCierreCancelado(bool cancelado) override { m_cierreCancelado = cancelado; }
    ListaErrores *Errores() override;
    void MostrarErrores() override;
    void SetEditarHabilitado(bool habilitado) override;

    // The application form of the active MDI child; every action on an application works on it.
    TFSolicitud *FormularioActivo() const;
    // The same for an action that reads the whole form: the field being edited is left first, as
    // if the user had tabbed out. None when no form is open or the field refused its value (its
    // rule told the user and gave it the focus back).
    TFSolicitud *FormularioConfirmado() const;

    // Asks every open application form to close; each one may ask to save its changes.
    void CerrarSolicitudes();

    // The control panel, modal; the program opens it once at start.
    void PanelExecute();
    // A new application: the name prompt, then the control panel.
    void NuevaExecute();

    QStringList Nombres() const override;
    void Abrir(const QString &nombre) override;
    void Renombrar(const QString &antiguo, const QString &nuevo) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void crearAcciones();
    void crearMenus();
    void crearBarrasHerramientas();
    void crearBarraEstado();
    void crearVentanaErrores();
    // The keys that go round the application windows and close the active one.
    void crearTeclasVentanas();

    // Each action works on the focused edit control, when it has that operation.
    void editarEnFoco(const char *operation);
    void mosaico(Qt::Orientation orientation);
    void abrirWeb();

    // The actions on the active application form; each does nothing while none is open.
    void GuardarExecute();
    void BorradorExecute();
    void ValidarExecute();
    void EnviarExecute();
    void ImprimirExecute();
    void Action1Execute();
    void EditarExecute();
    // Empties the error list and fills it with the form's whole validation.
    void validarEnLista(TFSolicitud *form);
    // A double-clicked error: its application's form (opened when it is not) shows the control.
    void IrAError(const QString &solicitud, const QString &control);
    // A new form with the stored application of that name.
    TFSolicitud *abrirFormulario(const QString &nombre);
    void actualizarAccionesVentana();
    bool quedanSolicitudesAbiertas() const;
    QList<TFSolicitud *> formularios() const;

    QMdiArea *m_mdiArea;
    TDockPanel *m_dockPanel;
    TFErrores *m_ventanaErrores = nullptr;
    TAceptStatusBar *m_barra = nullptr;
    int m_idioma = 0;
    bool m_cierreCancelado = false;
};

// What "Obtenir Codi ORDAX" does once the user confirmed: the conversation with the agency's
// server for the active application, which the program installs at start. Until one is
// installed the action ends after the confirmation.
void InstalarObtencionCodigo(std::function<void(TFSolicitud &formulario)> obtener);
