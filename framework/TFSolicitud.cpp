#include "framework/TFSolicitud.h"

#include "core/AppError.h"
#include "core/Procesos.h"
#include "core/ProgramConstants.h"
#include "core/ProgramFolder.h"
#include "core/xml/XmlDocument.h"
#include "framework/EntornoSolicitud.h"
#include "framework/FieldFocus.h"
#include "framework/Guarded.h"
#include "framework/ListaErrores.h"
#include "framework/Prompt.h"
#include "framework/TFBarraEspera.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

using namespace FicheroDatos;

TFSolicitud::TFSolicitud(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

TFSolicitud::~TFSolicitud()
{
    // A form closed in the middle of long work must not leave the main window disabled.
    if (m_formEspera)
        OcultarEspera();
}

QString TFSolicitud::RutaFichero() const
{
    return ProgramFolder::file(ProgramConstants::GetRutaSolicitudes() + m_nombreSolicitud
                               + ProgramConstants::GetExtension());
}

void TFSolicitud::CambiarNombre(const QString &nombre)
{
    m_nombreSolicitud = nombre;
    setWindowTitle(QStringLiteral("Sol·licitud: ") + nombre);
}

bool TFSolicitud::AbrirSolicitud(const QString &nombre)
{
    CambiarNombre(nombre);
    try {
        // Deciphered in memory: the applicant's data never lie in plain text on disk.
        QDomDocument documento = Xml::readEnciphered(RutaFichero());
        TXMLSolicitudType solicitud = GetSolicitud(documento);
        m_documento = documento;
        m_solicitud = solicitud;
        m_hashGuardado = solicitud.Get_cabecera().Get_hash();
        TXMLDatosType datos = solicitud.Get_datos();
        CargarCampos(datos.Get_campos());
        CargarTablas(datos.Get_tablas());
    } catch (...) {
        DescartarTrasFallo();
        throw;
    }
    m_abierta = true;
    return true;
}

void TFSolicitud::DescartarTrasFallo()
{
    m_abierta = false;
    auto *marco = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (marco)
        marco->close();
    else
        close();
}

void TFSolicitud::GuardarSolicitud()
{
    Guardar();
}

namespace {

// Sets the integrity hash and replaces the stored file whole; returns the hash written.
QString escribirConHash(const QDomDocument &documento, TXMLSolicitudType solicitud, const QString &ruta)
{
    QString hash;
    try {
        hash = ActualizarHash(solicitud);
    } catch (...) {
        // Without a hash the next unchanged check reports a change; the data are saved anyway.
        solicitud.Get_cabecera().Set_hash(QString());
    }
    Xml::writeEnciphered(documento, ruta);
    return hash;
}

} // namespace

void TFSolicitud::Guardar(const std::function<void(TXMLCabeceraType)> &ajustarCabecera)
{
    const QString ruta = RutaFichero();
    QDomDocument documento = Xml::readEnciphered(ruta);
    TXMLSolicitudType solicitud = GetSolicitud(documento);
    if (ajustarCabecera)
        ajustarCabecera(solicitud.Get_cabecera());
    TXMLDatosType datos = solicitud.Get_datos();
    GuardarCampos(datos.Get_campos());
    GuardarTablas(datos.Get_tablas());
    const QString hash = escribirConHash(documento, solicitud, ruta);

    m_documento = documento;
    m_solicitud = solicitud;
    m_hashGuardado = hash;
}

void TFSolicitud::GuardarCabecera(const std::function<void(TXMLCabeceraType)> &ajustarCabecera)
{
    const QString ruta = RutaFichero();
    const QDomDocument documento = Xml::readEnciphered(ruta);
    const TXMLSolicitudType solicitud = GetSolicitud(documento);
    ajustarCabecera(solicitud.Get_cabecera());
    m_hashGuardado = escribirConHash(documento, solicitud, ruta);
}

bool TFSolicitud::SinCambios()
{
    try {
        const QDomDocument borrador = Xml::parse("<solicitud></solicitud>", QStringLiteral("solicitud"));
        TXMLSolicitudType copia = GetSolicitud(borrador);
        TXMLCabeceraType cabecera = copia.Get_cabecera();
        TXMLCabeceraType guardada = m_solicitud.Get_cabecera();
        // The header of a file saved by the system, leaf by leaf in its order.
        cabecera.Set_versionform(ProgramConstants::GetVersionForm());
        cabecera.Set_versionproy(ProgramConstants::GetVersionProy());
        cabecera.Set_version(ProgramConstants::GetVersion());
        cabecera.Set_hash(QString());
        cabecera.Set_estado(guardada.Get_estado());
        cabecera.Set_codigoVORIK(guardada.Get_codigoVORIK());
        TXMLDatosType datos = copia.Get_datos();
        GuardarCampos(datos.Get_campos());
        GuardarTablas(datos.Get_tablas());
        return ActualizarHash(copia) == m_hashGuardado;
    } catch (...) {
        return false;
    }
}

std::shared_ptr<TXMLVEXDOC> TFSolicitud::GenerarVEXDOC(bool, const QString &)
{
    return nullptr;
}

std::shared_ptr<TXMLVEXDOC> TFSolicitud::GenerarVEXDOCSinBarras(bool, const QString &)
{
    return nullptr;
}

void TFSolicitud::GenerarPDF(bool, std::shared_ptr<TXMLVEXDOC>)
{
    // A form that cannot print says so rather than seeming to have printed.
    throw EAppError(QStringLiteral("La generació del PDF d'aquesta sol·licitud encara no està disponible."));
}

void TFSolicitud::GenerarPDFManual()
{
    // A form that cannot print says so rather than seeming to have printed.
    throw EAppError(QStringLiteral("La generació del PDF d'aquesta sol·licitud encara no està disponible."));
}

void TFSolicitud::FormActivate()
{
    if (EntornoSolicitud *entorno = EntornoSolicitud::current()) {
        const auto *codigo = findChild<QLineEdit *>(QStringLiteral("codVORIK_S_1"));
        entorno->SetEditarHabilitado(codigo && !codigo->text().isEmpty());
    }
}

void TFSolicitud::FormShow()
{
    for (QScrollArea *caja : findChildren<QScrollArea *>())
        caja->verticalScrollBar()->setValue(0);
    for (QTabWidget *paginas : findChildren<QTabWidget *>())
        paginas->setCurrentIndex(0);
}

void TFSolicitud::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only when the form itself is shown: its frame hides and shows it again on every maximise,
    // restore and minimise, and the user's page and place must survive that.
    if (!event->spontaneous() && !m_mostrada) {
        m_mostrada = true;
        FormShow();
    }
}

void TFSolicitud::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    const auto *marco = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (!event->spontaneous() && isHidden() && !(marco && marco->isMinimized()))
        m_mostrada = false;
}

bool TFSolicitud::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    } else if (event->type() == QEvent::ParentChange) {
        // Inside the main window the form is activated as a child window, not as a window of the
        // desktop: its frame tells when it becomes the active one.
        disconnect(m_activacion);
        if (auto *marco = qobject_cast<QMdiSubWindow *>(parentWidget())) {
            m_activacion = connect(marco, &QMdiSubWindow::windowStateChanged, this,
                                   [this](Qt::WindowStates antes, Qt::WindowStates ahora) {
                                       if (ahora.testFlag(Qt::WindowActive) && !antes.testFlag(Qt::WindowActive))
                                           FormActivate();
                                   });
        }
    }
    return QWidget::event(event);
}

void TFSolicitud::closeEvent(QCloseEvent *event)
{
    // The code waiting for an outside program goes on with this form when the program ends.
    if (Procesos::EsperasEnCurso() > 0) {
        event->ignore();
        if (EntornoSolicitud *entorno = EntornoSolicitud::current())
            entorno->SetCierreCancelado(true);
        return;
    }
    if (m_abierta)
        FormClose(event);
    else
        event->accept();
    // The list goes with the form; a form that stays keeps it as it was.
    EntornoSolicitud *entorno = EntornoSolicitud::current();
    ListaErrores *errores = entorno && event->isAccepted() ? entorno->Errores() : nullptr;
    if (errores)
        errores->Ocultar();
}

void TFSolicitud::FormClose(QCloseEvent *event)
{
    EntornoSolicitud *entorno = EntornoSolicitud::current();
    const auto cerrar = [&] {
        event->accept();
        if (entorno)
            entorno->SetCierreCancelado(false);
    };
    // Runs the exit check of the field being edited before anything is compared or saved.
    const QPointer<QWidget> enFoco = focusWidget();
    const bool campoAceptado = ConfirmarCampoActivo();
    const auto quedarse = [&] {
        event->ignore();
        if (entorno)
            entorno->SetCierreCancelado(true);
        // The user goes on where the close found them; a refused value kept its field anyway.
        if (campoAceptado)
            FieldFocus::giveBack(enFoco);
    };

    const QString pregunta = QStringLiteral("Desitja guardar les dades de ") + m_nombreSolicitud + QStringLiteral("?");
    if (SinCambios()) {
        cerrar();
        return;
    }
    switch (Prompt::questionAnswer(this, pregunta)) {
    case Prompt::Answer::Yes:
        // A failed save shows why and keeps the window open: closing now would lose the changes.
        if (runGuarded(this, [this] { GuardarSolicitud(); }))
            cerrar();
        else
            quedarse();
        return;
    case Prompt::Answer::Cancel:
        // Dismissed, neither Sí nor No: the user did not choose to lose the changes.
        quedarse();
        return;
    case Prompt::Answer::No:
        break;
    }
    // A refused value still typed in stays for the user to correct; an empty one is no loss.
    if (campoAceptado || TextoDeControl(focusWidget()).isEmpty())
        cerrar();
    else
        quedarse();
}
