/*
 * Runs one request record through a ThttpRTC object behind a small dialog that shows the elapsed
 * time and the bytes sent and received. The constructor builds the widgets and marks the record
 * failed. A run starts either when the dialog first appears (EjecutarModal) or through a direct
 * call to Ejecutar (EjecutarOculto). Ejecutar configures the http object in iniciar, sends the
 * request in EjecutarPeticion, copies the outcome into the record, releases the http object and
 * arms Timer2, whose timeout accepts the dialog. Cancel either disconnects a running request or
 * closes an idle dialog.
 */
#include "submission/TFSocket.h"

#include "submission/http/DireccionServidor.h"
#include "submission/http/ThttpRTC.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Delay in milliseconds between the end of a run and Timer2 accepting the dialog; a run started
// within it stops Timer2, so the dialog stays open.
constexpr int kCierreMs = 250;

// A right-aligned value label starting at "0"; Ejecutar resets it at each run and the progress
// callbacks overwrite it.
QLabel *contador(QWidget *parent, const char *nombre)
{
    auto *label = new QLabel(QStringLiteral("0"), parent);
    label->setObjectName(QLatin1String(nombre));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A caption label created blank; PonerTextos fills it once every widget exists.
QLabel *rotulo(QWidget *parent, const char *nombre)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(nombre));
    return label;
}

// A refused certificate is named with Qt's reason, so that whoever looks after the machine knows
// what to mend (the date, the server's name, or its authority in the extra authorities file).
QString textoRechazoCertificado(const QString &motivo, bool espanol)
{
    // No reason gives an empty string, so the translated error text this is appended to in
    // Ejecutar stands alone.
    if (motivo.isEmpty())
        return {};
    return (espanol ? QStringLiteral("Se ha rechazado el certificado del servidor: ")
                    : QStringLiteral("S'ha rebutjat el certificat del servidor: "))
        + motivo + u'.';
}

} // namespace

TFSocket::TFSocket(tfConexion &conexion, const QString &idioma, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_conexion(conexion)
    , m_idioma(idioma)
{
    setObjectName(QStringLiteral("TFSocket"));
    setModal(true);

    auto *Panelcentral = new QWidget(this);
    Panelcentral->setObjectName(QStringLiteral("Panelcentral"));
    auto *formulario = new QVBoxLayout(this);
    formulario->setContentsMargins(0, 0, 0, 0);
    formulario->addWidget(Panelcentral);

    Cabecera = new QGroupBox(Panelcentral);
    Cabecera->setObjectName(QStringLiteral("Cabecera"));
    auto *contadores = new QGridLayout(Cabecera);
    Label1 = rotulo(Cabecera, "Label1");
    Ltiempo = contador(Cabecera, "Ltiempo");
    Label2 = rotulo(Cabecera, "Label2");
    Lenviados = contador(Cabecera, "Lenviados");
    Label3 = rotulo(Cabecera, "Label3");
    Lrecibidos = contador(Cabecera, "Lrecibidos");
    contadores->addWidget(Label1, 0, 0);
    contadores->addWidget(Ltiempo, 0, 1);
    contadores->addWidget(Label2, 1, 0);
    contadores->addWidget(Lenviados, 1, 1);
    contadores->addWidget(Label3, 2, 0);
    contadores->addWidget(Lrecibidos, 2, 1);
    contadores->setColumnStretch(1, 1);

    Lmensaje = rotulo(Panelcentral, "Lmensaje");
    gif = new QProgressBar(Panelcentral);
    gif->setObjectName(QStringLiteral("gif"));
    gif->setTextVisible(false);
    // Range 0..1 at value 0 is the idle, empty bar; Ejecutar switches to 0..0, which Qt draws as a
    // busy indicator, and Detener switches back.
    gif->setRange(0, 1);
    gif->setValue(0);

    BAceptar = new QPushButton(Panelcentral);
    BAceptar->setObjectName(QStringLiteral("BAceptar"));
    BAceptar->setAutoDefault(false);
    BCancelar = new QPushButton(Panelcentral);
    BCancelar->setObjectName(QStringLiteral("BCancelar"));
    BCancelar->setAutoDefault(false);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BAceptar);
    botones->addWidget(BCancelar);

    auto *panel = new QVBoxLayout(Panelcentral);
    panel->addWidget(Cabecera);
    panel->addWidget(Lmensaje);
    panel->addWidget(gif);
    panel->addLayout(botones);

    // Timer1 refreshes the elapsed time once a second while a run lasts; Timer2 fires once, and
    // its timeout accepts the dialog, which ends exec in EjecutarModal.
    Timer1.setInterval(1000);
    Timer2.setInterval(kCierreMs);
    Timer2.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &TFSocket::Timer1Timer);
    connect(&Timer2, &QTimer::timeout, this, &QDialog::accept);
    connect(BAceptar, &QPushButton::clicked, this, &TFSocket::BAceptarClick);
    connect(BCancelar, &QPushButton::clicked, this, &TFSocket::BCancelarClick);

    PonerTextos();
    // The height is taken after PonerTextos so the size hint includes the real captions; the width
    // stays fixed at 380.
    setFixedSize(380, sizeHint().height());

    // Until a run ends otherwise, the record says the exchange did not happen: a dialog closed
    // before its request started is a failure, never an empty success.
    m_conexion.respuesta.reset();
    m_conexion.codigoError = QStringLiteral("0");
    // With code "0" this is the no-connection message of TraducirError's table, in the chosen
    // language.
    m_conexion.textoError = TraducirError(m_conexion.codigoError, m_idioma);
}

TFSocket::~TFSocket() = default;

void TFSocket::EjecutarModal(tfConexion &conexion, const QString &idioma)
{
    // exec shows the dialog, showEvent queues Ejecutar, and the close 250 ms after the run ends
    // exec; the record is filled when this returns.
    TFSocket dialogo(conexion, idioma);
    dialogo.exec();
}

void TFSocket::EjecutarOculto(tfConexion &conexion, const QString &idioma, std::stop_token parada)
{
    // The dialog is built but never shown, so showEvent never fires and the run is started here
    // directly.
    TFSocket dialogo(conexion, idioma);
    if (parada.stop_requested())
        return;
    // Declared after the dialog, so it is destroyed first and a later stop cannot reach a
    // destroyed dialog. A stop during the run calls reject, which goes to BCancelarClick and
    // disconnects the http object.
    const std::stop_callback cancelar(parada, [&dialogo] { dialogo.reject(); });
    dialogo.Ejecutar();
}

bool TFSocket::Espanol() const
{
    return m_idioma == QStringLiteral("es");
}

void TFSocket::PonerTextos()
{
    const bool es = Espanol();
    setWindowTitle(es ? QStringLiteral("Conexión") : QStringLiteral("Connexió"));
    Cabecera->setTitle(es ? QStringLiteral(" Datos de la conexión ") : QStringLiteral("Dades de la connexió:"));
    Label1->setText(es ? QStringLiteral("Tiempo transcurrido (m:ss):") : QStringLiteral("Temps transcorregut (m:ss):"));
    Label2->setText(es ? QStringLiteral("Bytes enviados:") : QStringLiteral("Bytes enviats:"));
    Label3->setText(es ? QStringLiteral("Bytes recibidos:") : QStringLiteral("Bytes rebuts:"));
    BAceptar->setText(es ? QStringLiteral("Conectar") : QStringLiteral("Connectar"));
    BCancelar->setText(es ? QStringLiteral("Cancelar") : QStringLiteral("Sortir"));
}

void TFSocket::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The request starts once, when the dialog first appears; showing it again or switching
    // windows starts nothing.
    if (!m_activado) {
        m_activado = true;
        // Queued with a zero delay so that showEvent returns and the show completes before
        // Ejecutar runs.
        QTimer::singleShot(0, this, &TFSocket::Ejecutar);
    }
}

void TFSocket::Ejecutar()
{
    // Guards against a second run while one is waiting, such as a Connectar click handled by the
    // event loop that keeps running during the request.
    if (m_enCurso)
        return;
    m_enCurso = true;
    // A run started by Connectar just before the dialog closed itself keeps the dialog open.
    Timer2.stop();
    Timer1.start();
    BAceptar->setEnabled(false);
    Lmensaje->setText(Espanol() ? QStringLiteral("Intentando conectar, espere...")
                                : QStringLiteral("Intentant conectar, espere..."));
    Ltiempo->setText(QStringLiteral("0"));
    Lenviados->setText(QStringLiteral("0"));
    Lrecibidos->setText(QStringLiteral("0"));
    gif->setRange(0, 0);
    m_inicio.start();

    iniciar();
    EjecutarPeticion();

    // Failure is either an error flag or no reply body. Example: code "10061" gives the table's
    // 10061 text, and a refused certificate adds Qt's reason after it.
    if (m_http->Error() || !m_http->Respuesta()) {
        m_conexion.respuesta.reset();
        // Every failure carries a code, so no caller can take it for an empty success.
        m_conexion.codigoError = m_http->CodigoError().isEmpty() ? QStringLiteral("0") : m_http->CodigoError();
        m_conexion.textoError = TraducirError(m_conexion.codigoError, m_idioma)
            + textoRechazoCertificado(m_http->RechazoCertificado(), Espanol());
    } else {
        m_conexion.respuesta = *m_http->Respuesta();
        m_conexion.codigoError.clear();
        m_conexion.textoError.clear();
    }

    // Releasing the http object makes the next run build a fresh one in iniciar, and makes Cancel
    // close the dialog instead of disconnecting.
    Detener();
    m_http.reset();
    m_enCurso = false;
    Timer2.start();
    BAceptar->setEnabled(true);
}

void TFSocket::iniciar()
{
    // Created once per run, as Ejecutar resets it after each; SetProgreso hands this dialog over
    // as the IhttpGrafico whose enviarDatos and recibirDatos receive the counts.
    if (!m_http) {
        m_http = std::make_unique<ThttpRTC>();
        m_http->SetProgreso(this);
    }
    // The proxy fields are written back into the record normalized: the server passes through
    // ConEsquemaHttp, an empty port becomes "80", and the two are joined as server:port.
    if (!m_conexion.proxyServidor.isEmpty()) {
        m_conexion.proxyServidor = ThttpRTC::ConEsquemaHttp(m_conexion.proxyServidor);
        if (m_conexion.proxyPuerto.isEmpty())
            m_conexion.proxyPuerto = QStringLiteral("80");
        m_http->SetProxy(m_conexion.proxyServidor + QLatin1Char(':') + m_conexion.proxyPuerto,
                         m_conexion.proxyUsuario, m_conexion.proxyPassword);
    }
    DireccionServidor::Preparar(m_conexion);
    m_http->SetSSL(m_conexion.ssl);
    if (m_conexion.timeoutRecepcion > 0)
        m_http->SetTimeoutRecepcion(m_conexion.timeoutRecepcion);
}

void TFSocket::EjecutarPeticion()
{
    // The comparison is case-sensitive: only "POST" and "GET" send anything, and any other method
    // issues no request.
    if (m_conexion.metodo == QStringLiteral("POST"))
        m_http->Post(m_conexion.servidor, m_conexion.puerto, m_conexion.ruta, m_conexion.parametros);
    else if (m_conexion.metodo == QStringLiteral("GET"))
        m_http->Get(m_conexion.servidor, m_conexion.puerto, m_conexion.ruta, m_conexion.parametros);
}

void TFSocket::Detener()
{
    Timer1.stop();
    gif->setRange(0, 1);
    gif->setValue(0);
}

void TFSocket::BAceptarClick()
{
    Ejecutar();
}

void TFSocket::BCancelarClick()
{
    Lmensaje->setText(QStringLiteral("Cancelando ... "));
    Detener();
    // With a run in progress, the http object is only disconnected; Ejecutar finishes the run once
    // the request returns, and Timer2 then closes the dialog. With no run, the dialog is rejected
    // at once.
    if (m_http)
        m_http->Desconectar();
    else
        QDialog::reject();
}

void TFSocket::reject()
{
    // BCancelarClick reaches QDialog::reject directly rather than this override, so there is no
    // recursion.
    BCancelarClick();
}

void TFSocket::Timer1Timer()
{
    // Rounded, so a tick that comes a little early still shows the second it stands for.
    const qint64 segundos = (m_inicio.elapsed() + 500) / 1000;
    // Example: 61480 ms elapsed gives (61480 + 500) / 1000 = 61 seconds, shown as "1:01".
    Ltiempo->setText(QStringLiteral("%1:%2").arg(segundos / 60).arg(segundos % 60, 2, 10, QLatin1Char('0')));
}

void TFSocket::recibirDatos(qint64 recibidos, qint64, bool)
{
    // The length and completion flags are not used; any report of received bytes stops the clock
    // and marks the exchange finished.
    Lrecibidos->setText(QString::number(recibidos));
    Detener();
    Lmensaje->setText(QStringLiteral("Conexión finalizada."));
}

void TFSocket::enviarDatos(qint64 enviados)
{
    Lenviados->setText(QString::number(enviados));
    Lmensaje->setText(QStringLiteral("Conectado con el servido."));
}
