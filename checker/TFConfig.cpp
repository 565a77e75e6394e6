/*
 * The checker window: it reads the enciphered request, runs the tests it asks for, and lists one
 * result per test in rv1. Chequear runs the whole test sequence on the GUI thread. It lets events
 * through via processEvents, the QEventLoop in Pausa and the network requests, so Cancel, Close
 * and keys arrive mid-run. Three pieces of state link a run to those events: m_cancelado stops
 * later steps, m_movrel and m_espera let Cancelar interrupt the request or wait under way, and
 * m_cierrePendiente defers a close until Chequear unwinds. Timer2 starts the first run; Iniciar
 * starts later ones.
 */
#include "checker/TFConfig.h"

#include "checker/Instalaciones.h"
#include "checker/VistaResultados.h"
#include "framework/Prompt.h"
#include "core/AppError.h"
#include "core/ProgramFolder.h"
#include "core/Versiones.h"
#include "core/xml/XmlDocument.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Request flags count as set only when equal to "S".
const QString kSi = QStringLiteral("S");
// Delay in milliseconds between the first showing and the run.
constexpr int kEsperaInicio = 2000;

} // namespace

TFConfig::TFConfig(const QString &rutaPeticion, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FConfig"));
    setWindowTitle(QStringLiteral("Chequeo del sistema"));

    AdvPanel1 = new QWidget(this);
    AdvPanel1->setObjectName(QStringLiteral("AdvPanel1"));
    AdvPanel1->setAutoFillBackground(true);
    QPalette blanco = AdvPanel1->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    AdvPanel1->setPalette(blanco);

    LComprobar = new QLabel(QStringLiteral("Progreso de la comprobación: "), AdvPanel1);
    LComprobar->setObjectName(QStringLiteral("LComprobar"));
    AdvProgressBar1 = new QProgressBar(AdvPanel1);
    AdvProgressBar1->setObjectName(QStringLiteral("AdvProgressBar1"));
    // Placeholder range; Chequear sets the real maximum from the request.
    AdvProgressBar1->setRange(0, 20);
    AdvProgressBar1->setValue(0);
    AdvProgressBar1->setTextVisible(false);
    // Runs while checking: a bar without an end moves on its own.
    gif = new QProgressBar(AdvPanel1);
    gif->setObjectName(QStringLiteral("gif"));
    gif->setRange(0, 0);
    gif->setTextVisible(false);
    gif->setFixedWidth(60);
    gif->hide();

    rv1 = new VistaResultados(AdvPanel1);
    rv1->setObjectName(QStringLiteral("rv1"));

    Biniciar = new QPushButton(QStringLiteral("Iniciar"), AdvPanel1);
    Biniciar->setObjectName(QStringLiteral("Biniciar"));
    // Both buttons stay disabled until a run starts; Chequear enables BAceptar.
    Biniciar->setEnabled(false);
    BAceptar = new QPushButton(QStringLiteral("Cancelar"), AdvPanel1);
    BAceptar->setObjectName(QStringLiteral("BAceptar"));
    BAceptar->setEnabled(false);
    // Enter answers the button that has the focus, as in a dialog.
    Biniciar->setAutoDefault(true);
    BAceptar->setAutoDefault(true);
    connect(Biniciar, &QPushButton::clicked, this, &TFConfig::BiniciarClick);
    connect(BAceptar, &QPushButton::clicked, this, &TFConfig::BAceptarClick);

    auto *progreso = new QHBoxLayout;
    progreso->addWidget(LComprobar);
    progreso->addWidget(AdvProgressBar1, 1);
    progreso->addWidget(gif);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(Biniciar);
    botones->addWidget(BAceptar);
    auto *panel = new QVBoxLayout(AdvPanel1);
    panel->addLayout(progreso);
    panel->addWidget(rv1, 1);
    panel->addLayout(botones);
    auto *ventana = new QVBoxLayout(this);
    ventana->setContentsMargins(0, 0, 0, 0);
    ventana->addWidget(AdvPanel1);

    // Fixed size, then centred on the primary screen's available area. With no screen, the window
    // stays where it was placed.
    setFixedSize(560, 420);
    if (const QScreen *pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());

    Timer2.setObjectName(QStringLiteral("Timer2"));
    // QTimer repeats by default; Timer2Timer stops it before running, so it fires once.
    Timer2.setInterval(kEsperaInicio);
    connect(&Timer2, &QTimer::timeout, this, &TFConfig::Timer2Timer);

    // Exceptions from reading the request leave the constructor, so no window exists;
    // CrearVentanaMovrel catches EAppError.
    FormCreate(rutaPeticion);
}

TFConfig::~TFConfig() = default;

void TFConfig::FormCreate(const QString &rutaPeticion)
{
    // An empty path falls back to "check.xml" in the program folder.
    m_rutaPeticion = rutaPeticion.isEmpty() ? ProgramFolder::file(QStringLiteral("check.xml")) : rutaPeticion;
    m_peticion = Xml::readEnciphered(m_rutaPeticion);
    m_raiz = checkxml::GetMovrel(m_peticion);
    // Any language other than "es" gives the Catalan texts.
    m_idioma = m_raiz.Get_idioma();
    PonerTextos();
}

bool TFConfig::Espanol() const
{
    return m_idioma == QStringLiteral("es");
}

QString TFConfig::Texto(const QString &catalan, const QString &espanol) const
{
    // Texto("Inicia", "Iniciar") gives "Iniciar" only when m_idioma is "es".
    return Espanol() ? espanol : catalan;
}

QString TFConfig::Texto(const char *catalan, const char *espanol) const
{
    return Texto(QString::fromUtf8(catalan), QString::fromUtf8(espanol));
}

void TFConfig::PonerTextos()
{
    // Replaces the Spanish defaults set in the constructor with texts in the request's language.
    setWindowTitle(Texto("Revisió del sistema 1.0", "Revisión del sistema 1.0"));
    LComprobar->setText(Texto("Progrés de la comprovació:", "Progreso de la comprobación:"));
    BAceptar->setText(Texto("Cancel·la", "Cancelar"));
    Biniciar->setText(Texto("Inicia", "Iniciar"));
}

// The run starts on the first showing only: a message box closing or the user coming back to
// the window starts nothing.
void TFConfig::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_mostrada)
        return;
    m_mostrada = true;
    Timer2.start();
}

void TFConfig::Timer2Timer()
{
    // Stopped first, so no second timeout arrives while Chequear's nested loops run.
    Timer2.stop();
    Chequear();
}

int TFConfig::CalcularPasos() const
{
    // Worked example: 3 addresses give 4 steps (the internet test plus one per address). Acrobat
    // and Java set to "S" make 6, and 2 certificates make 8.
    const int urls = m_raiz.Get_urls().Count();
    int pasos = urls > 0 ? urls + 1 : 0;
    if (m_raiz.Get_Acrobat().Get_check() == kSi)
        ++pasos;
    if (m_raiz.Get_Java().Get_check() == kSi)
        ++pasos;
    return pasos + m_raiz.Get_Certificados().Count();
}

void TFConfig::Chequear()
{
    if (m_enCurso)
        return;
    m_enCurso = true;
    // Clears a cancel left from an earlier run, so a restart runs all tests.
    m_cancelado = false;
    BAceptar->setEnabled(true);
    MostrarAnimacion(true);
    // At least 1, because a 0..0 range would turn the bar into a busy indicator.
    AdvProgressBar1->setRange(0, std::max(CalcularPasos(), 1));
    AdvProgressBar1->setValue(0);
    rv1->Limpiar();
    // Lets the cleared view and the animation paint before the registry probes block.
    QCoreApplication::processEvents();

    // The "Applications" heading is added only when Acrobat is tested, so a Java-only run shows
    // its line with no heading.
    if (!m_cancelado && m_raiz.Get_Acrobat().Get_check() == kSi) {
        rv1->Encabezado(Texto("Aplicacions", "Aplicaciones"));
        ComprobarInstalacion(true);
    }
    if (!m_cancelado && m_raiz.Get_Java().Get_check() == kSi)
        ComprobarInstalacion(false);
    if (!m_cancelado && m_raiz.Get_urls().Count() > 0) {
        rv1->Encabezado(Texto("Connexió a internet", "Conexión a internet"));
        const auto internet = m_raiz.Get_conf_internet();
        // Proxy data are reset each run and filled only when the request's proxy flag is "S". The
        // user and password are taken only when a user is given.
        m_proxyServidor.clear();
        m_proxyPuerto.clear();
        m_proxyUsuario.clear();
        m_proxyPassword.clear();
        if (internet.Get_proxy() == kSi) {
            m_proxyServidor = internet.Get_servidor();
            m_proxyPuerto = internet.Get_port();
            if (!internet.Get_usuario().isEmpty()) {
                m_proxyUsuario = internet.Get_usuario();
                m_proxyPassword = internet.Get_password();
            }
        }
        hilo1Work();
        Pausa(m_pausa);
    }
    // Certificates get no test here; the bar only moves past their steps.
    if (!m_cancelado)
        Avanzar(m_raiz.Get_Certificados().Count());

    MostrarAnimacion(false);
    PonerCerrar();
    m_enCurso = false;
    // Set by closeEvent when the window was closed during the run; the close happens now that the
    // run has ended.
    if (m_cierrePendiente)
        close();
}

void TFConfig::ComprobarInstalacion(bool acrobat)
{
    // The probes overwrite `requerida` with the version they read; `minima` keeps the requested
    // one for the comparison and the message.
    QString requerida = acrobat ? m_raiz.Get_Acrobat().Get_version() : m_raiz.Get_Java().Get_version();
    const QString minima = requerida;
    QString ruta;
    if (acrobat)
        ObtenerRutaAcrobat(requerida, ruta);
    else
        ObtenerRutaJava(requerida, ruta);
    bool correcto = !ruta.isEmpty() && ComparaVersion(requerida, minima) >= 0;
    // A viewer that is there passes when its version cannot be known.
    if (acrobat && !correcto)
        correcto = VisorSinVersion();

    const QString texto = acrobat
        ? Texto("Test de configuració d'Acrobat. És necessari tenir instal·lat el visor acrobat per a poder visualizar el PDF resultant. Versió ",
                "Test de configuración de Acrobat. Es necesario tener instalado el visor acrobat para poder visualizar el PDF resultante. Versión ")
              + minima + QStringLiteral(" o superior")
        : Texto("Test de configuració de Java. És necessari tenir instal·lat el runtime de Java per al correcte funcionament de l'aplicació. Versió ",
                "Test de configuración de Java. Es necesario tener instalado el runtime de Java para el correcto funcionamiento de la aplicación. Versión ")
              + minima + QStringLiteral(" o superior.");
    // One line per installation test, with a success or failure icon.
    rv1->LineaResultado(correcto ? VistaResultados::Imagen::Exito : VistaResultados::Imagen::Fallo,
                        {{QStringLiteral(" ") + texto}});
    // Each installation test counts one step in CalcularPasos.
    Avanzar(1);
    Pausa(m_pausa);
}

TListaURLObj TFConfig::ConstruirLista() const
{
    // Copies this run's proxy settings into each connection.
    const auto proxy = [this](tfConexion &conexion) {
        conexion.proxyServidor = m_proxyServidor;
        conexion.proxyPuerto = m_proxyPuerto;
        conexion.proxyUsuario = m_proxyUsuario;
        conexion.proxyPassword = m_proxyPassword;
    };
    TListaURLObj lista;
    // SitioInternet throws EAppError for a bad "internet.cfg"; hilo1Work calls this inside its
    // try.
    const TMovrel::Sitio sitio = TMovrel::SitioInternet();
    TURLObj internet;
    internet.conexion.servidor = sitio.servidor;
    internet.conexion.puerto = sitio.puerto;
    internet.conexion.metodo = QStringLiteral("GET");
    proxy(internet.conexion);
    // Item 0 is the internet test: a GET with no path of its own.
    lista.append(internet);

    const auto urls = m_raiz.Get_urls();
    for (int i = 0; i < urls.Count(); ++i) {
        const auto url = urls.Get_url(i);
        TURLObj item;
        item.conexion.servidor = url.Get_servidor();
        item.conexion.puerto = url.Get_port();
        item.conexion.ruta = url.Get_ruta();
        // "s" and "S" both select SSL.
        item.conexion.ssl = url.Get_ssl().toUpper() == kSi;
        item.nombre = url.Get_descripcion();
        const QString metodo = url.Get_metodo().toUpper();
        // The method is upper-cased; an empty one becomes GET.
        item.conexion.metodo = metodo.isEmpty() ? QStringLiteral("GET") : metodo;
        proxy(item.conexion);
        const auto parametros = url.Get_parametros();
        for (int j = 0; j < parametros.Count(); ++j)
            item.conexion.parametros.append(parametros.Get_parametro(j).Get_nombre() + QLatin1Char('=') + parametros.Get_parametro(j).Get_valor());
        lista.append(item);
    }
    return lista;
}

// The network part of a run: the proxy agreement and internet access, then each server address
// while the run is not cancelled.
void TFConfig::hilo1Work()
{
    using Imagen = VistaResultados::Imagen;
    TMovrel movrel(m_idioma);
    // Points m_movrel at the local TMovrel so Cancelar can stop its request. It returns to null
    // when this function ends, including on an exception.
    const QScopedValueRollback<TMovrel *> enCurso(m_movrel, &movrel);
    try {
        ListaURL = ConstruirLista();
        // On a proxy disagreement the list is cut to item 0 marked "PROXY", so the loop below then
        // tests no addresses.
        const bool conectado = movrel.ComprobarConexion(m_proxyServidor, m_proxyPuerto, this, ListaURL);
        const bool espanol = movrel.Idioma() == QStringLiteral("es");
        const QString internet = espanol ? QStringLiteral("Acceso a internet") : QStringLiteral("Accés a internet");
        if (conectado) {
            if (!m_cancelado)
                rv1->LineaResultado(Imagen::Exito, {{QStringLiteral(" ") + internet}});
            const QString acceso = espanol ? QStringLiteral(" Acceso a URL ") : QStringLiteral(" Accés a URL ");
            // Starts at 1, skipping the internet test in item 0.
            for (int i = 1; i < ListaURL.size() && !m_cancelado; ++i) {
                TURLObj &item = ListaURL[i];
                movrel.ComprobarURL(this, item);
                // A cancel during the request drops that address's line.
                if (m_cancelado)
                    break;
                const QString direccion = !item.nombre.isEmpty()
                    ? item.nombre
                    : (item.conexion.ssl ? QStringLiteral("https://") : QStringLiteral("http://")) + item.conexion.servidor
                          + QLatin1Char(':') + item.conexion.puerto + item.conexion.ruta;
                if (item.codigo.isEmpty())
                    rv1->LineaResultado(Imagen::Exito, {{acceso + direccion}});
                else
                    rv1->LineaResultado(Imagen::Fallo, {{acceso + direccion + QStringLiteral(": ") + item.descripcion
                                                         + QStringLiteral(" (") + item.codigo + QLatin1Char(')')}});
            }
        } else if (!m_cancelado) {
            const TURLObj &prueba = ListaURL.first();
            // A "PROXY" code gives two lines: a warning with the disagreement, then the failure
            // with the last request's own text and code.
            if (prueba.codigo != QStringLiteral("PROXY")) {
                rv1->LineaResultado(Imagen::Fallo, {{QStringLiteral(" ")}, {internet + QLatin1Char(':'), true},
                                                   {QStringLiteral(" ") + prueba.descripcion + QLatin1Char('(') + prueba.codigo + QLatin1Char(')')}});
            } else {
                rv1->LineaResultado(Imagen::Aviso, {{QStringLiteral(" ")},
                                                   {espanol ? QStringLiteral("Configuración:") : QStringLiteral("Configuració:"), true},
                                                   {QStringLiteral(" ") + prueba.descripcion}});
                rv1->LineaResultado(Imagen::Fallo, {{QStringLiteral(" ")}, {internet + QLatin1Char(':'), true},
                                                   {QStringLiteral(" ") + movrel.UltimoTexto() + QLatin1Char('(') + movrel.UltimoCodigo() + QLatin1Char(')')}});
            }
        }
    } catch (const EAppError &error) {
        // The error is shown in a message box and the run still goes on to its end.
        Prompt::error(this, error.message());
    }
    // The bar ends full after a completed network part and at 0 after a cancel.
    AdvProgressBar1->setValue(m_cancelado ? 0 : AdvProgressBar1->maximum());
    ListaURL.clear();
}

// Each send callback moves the bar one step and runs pending events, so Cancel responds during a
// request.
void TFConfig::enviarDatos(qint64)
{
    if (!m_cancelado)
        Avanzar(1);
    BAceptar->setEnabled(true);
    QCoreApplication::processEvents();
}

void TFConfig::recibirDatos(qint64, qint64, bool)
{
    QCoreApplication::processEvents();
}

void TFConfig::Avanzar(int pasos)
{
    // Clamped so extra progress callbacks never pass the maximum.
    AdvProgressBar1->setValue(std::min(AdvProgressBar1->value() + pasos, AdvProgressBar1->maximum()));
}

void TFConfig::MostrarAnimacion(bool enMarcha)
{
    gif->setVisible(enMarcha);
}

void TFConfig::PonerCerrar()
{
    BAceptar->setText(Texto("Tancar", "Cerrar"));
    BAceptar->setEnabled(true);
}

// Waits with the event loop running, so Cancel and closing reach the window; a cancel ends the
// wait at once.
void TFConfig::Pausa(int milisegundos)
{
    // With no wait or after a cancel, only pending events are processed.
    if (milisegundos <= 0 || m_cancelado) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop espera;
    // Published so Cancelar can quit this loop before the timer does.
    m_espera = &espera;
    QTimer::singleShot(milisegundos, &espera, &QEventLoop::quit);
    espera.exec();
    m_espera = nullptr;
}

void TFConfig::Cancelar()
{
    // The flag is set first so that every step still pending in Chequear sees it once the request
    // and the wait return.
    m_cancelado = true;
    if (m_movrel)
        m_movrel->Cancelar();
    if (m_espera)
        m_espera->quit();
    MostrarAnimacion(false);
    // Re-enabled so a new run can start after the cancel.
    Biniciar->setEnabled(true);
    AdvProgressBar1->setValue(0);
}

void TFConfig::BAceptarClick()
{
    const QString texto = BAceptar->text();
    // Checked in both languages because the label follows the request's language.
    if (texto == QStringLiteral("Cerrar") || texto == QStringLiteral("Tancar")) {
        close();
        return;
    }
    Cancelar();
    // After a cancel the button closes the window; the interrupted run unwinds on its own.
    BAceptar->setText(Texto("Tancar", "Cerrar"));
    BAceptar->repaint();
}

void TFConfig::BiniciarClick()
{
    if (m_enCurso)
        return;
    Biniciar->setEnabled(false);
    BAceptar->setEnabled(true);
    BAceptar->setText(Texto("Cancel·la", "Cancelar"));
    Chequear();
}

// Once a run is over, "Tancar" is the window's default answer: Enter and Escape press it wherever
// the focus is (a button with the focus takes Enter itself).
void TFConfig::keyPressEvent(QKeyEvent *event)
{
    const bool respuesta = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape;
    // Only when no run is under way.
    if (respuesta && !m_enCurso && BAceptar->isEnabled()) {
        BAceptar->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Closing cancels the run first. A run still unwinding from its wait keeps the window open until
// it has ended, then closes it: its code must not go on with a window that is gone.
void TFConfig::closeEvent(QCloseEvent *event)
{
    // Cancels first so a run in progress returns from its request or wait.
    Cancelar();
    if (m_enCurso) {
        // Chequear calls close() when it ends.
        m_cierrePendiente = true;
        event->ignore();
        return;
    }
    event->accept();
}
