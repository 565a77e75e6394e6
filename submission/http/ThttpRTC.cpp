#include "submission/http/ThttpRTC.h"

#include "core/Windows1252.h"
#include "platform/ProxySistema.h"
#include "submission/http/AutoridadesConfianza.h"
#include "submission/http/CuerpoPeticion.h"
#include "submission/http/DireccionServidor.h"
#include "submission/http/IhttpGrafico.h"
#include "submission/http/RelevoTunel.h"

#include <QAuthenticator>
#include <QByteArrayList>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QUrl>

#include <memory>

namespace {

const QString kSinConexion = QStringLiteral("No se ha podido conectar con el servidor.");

bool pasaSinCodificar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
        || QByteArrayView("$()*,-./:@_").contains(c);
}

QByteArray codificarValor(const QByteArray &valor)
{
    static const char kHex[] = "0123456789ABCDEF";
    QByteArray codificado;
    codificado.reserve(valor.size());
    for (const char c : valor) {
        if (pasaSinCodificar(c)) {
            codificado += c;
        } else if (c == ' ') {
            codificado += '+';
        } else {
            const auto byte = static_cast<unsigned char>(c);
            codificado += '%';
            codificado += kHex[byte >> 4];
            codificado += kHex[byte & 0x0F];
        }
    }
    return codificado;
}

// Failures below the HTTP level: connection, proxy, TLS, time-out and cancel. The others carry
// the status of a reply that arrived.
bool esErrorDeTransporte(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

} // namespace

ThttpRTC::ThttpRTC(QObject *parent)
    : QObject(parent)
    , m_red(new QNetworkAccessManager(this))
{
    // A redirect is a failure with its status, never followed to another address.
    m_red->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    connect(m_red, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            [this](const QNetworkProxy &, QAuthenticator *autenticador) { responderAlProxy(autenticador); });
    m_vigilante.setSingleShot(true);
    connect(&m_vigilante, &QTimer::timeout, this, [this] { Desconectar(); });
    m_plazo.setSingleShot(true);
    connect(&m_plazo, &QTimer::timeout, this, [this] { Desconectar(); });
}

ThttpRTC::~ThttpRTC()
{
    Desconectar();
}

void ThttpRTC::SetProxy(const QString &direccion, const QString &usuario, const QString &password)
{
    QString texto = direccion.trimmed();
    if (!texto.contains(QStringLiteral("://")))
        texto.prepend(QStringLiteral("http://"));
    const QUrl url(texto, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || url.scheme() != QStringLiteral("http")
        || !url.path().isEmpty()) {
        // Never fall back to a direct connection behind the user's back: the request fails.
        m_proxyPropio.reset();
        m_errorProxy = QStringLiteral("dirección del proxy no válida");
        return;
    }
    m_proxyPropio = QNetworkProxy(QNetworkProxy::HttpProxy, url.host(), quint16(url.port(80)));
    m_usuarioProxy = usuario;
    m_passwordProxy = password;
    m_errorProxy.clear();
}

QString ThttpRTC::ConEsquemaHttp(const QString &servidor)
{
    const QString esquema = QStringLiteral("http://");
    return servidor.contains(esquema, Qt::CaseInsensitive) ? servidor : esquema + servidor;
}

void ThttpRTC::SetProgreso(IhttpGrafico *receptor)
{
    m_progreso = receptor;
}

void ThttpRTC::SetTimeoutRecepcion(int segundos)
{
    if (segundos > 0)
        m_timeoutRecepcionMs = segundos * 1000;
}

void ThttpRTC::SetTimeoutEnvio(int segundos)
{
    if (segundos > 0)
        m_timeoutEnvioMs = segundos * 1000;
}

void ThttpRTC::SetPlazoTotal(int segundos)
{
    if (segundos > 0)
        m_plazoTotalMs = segundos * 1000;
}

void ThttpRTC::SetLimiteRespuesta(qint64 bytes)
{
    if (bytes > 0)
        m_limiteRespuesta = bytes;
}

void ThttpRTC::SetSSL(bool ssl)
{
    m_ssl = ssl;
}

bool ThttpRTC::Post(const QString &servidor, const QString &puerto, const QString &ruta,
                    const QStringList &parametros)
{
    return ejecutar(QByteArrayLiteral("POST"), servidor, puerto, ruta, parametros);
}

bool ThttpRTC::Get(const QString &servidor, const QString &puerto, const QString &ruta,
                   const QStringList &parametros)
{
    return ejecutar(QByteArrayLiteral("GET"), servidor, puerto, ruta, parametros);
}

void ThttpRTC::Desconectar()
{
    if (m_reply)
        m_reply->abort();
}

QSslConfiguration ThttpRTC::ConfiguracionTLS()
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // Any list set on the configuration switches off Qt's on-demand lookup in the machine's
    // store, so the list holds every authority the machine trusts with the extra ones.
    tls.setCaCertificates(AutoridadesConfianza::Todas());
    return tls;
}

QByteArray ThttpRTC::ParametrosURL(const QStringList &lineas)
{
    QByteArrayList campos;
    for (const QString &linea : lineas) {
        const qsizetype igual = linea.indexOf(QLatin1Char('='));
        const QString nombre = igual < 0 ? linea : linea.left(igual);
        const QString valor = igual < 0 ? QString() : linea.mid(igual + 1);
        campos.append(Windows1252::encode(nombre) + '=' + codificarValor(Windows1252::encode(valor)));
    }
    return campos.join('&');
}

QString ThttpRTC::TextoEstadoHTTP(int estado)
{
    switch (estado) {
    case 400: return QStringLiteral("Petición erronea");
    case 401: return QStringLiteral("Es necesario autentificarse");
    case 403: return QStringLiteral("Acceso no permitido");
    case 404: return QStringLiteral("No se ha encontrado la dirección indicada");
    case 407: return QStringLiteral("Es necesario autentificarse con el servidor proxy");
    case 500: return QStringLiteral("Error interno en el servidor");
    case 502: return QStringLiteral("No se ha encontrado la dirección indicada (gateway o proxy)");
    case 503: return QStringLiteral("Servicio no disponible");
    default: return {};
    }
}

bool ThttpRTC::ejecutar(const QByteArray &metodo, const QString &servidor, const QString &puerto,
                        const QString &ruta, const QStringList &parametros)
{
    m_rechazoCertificado.clear();
    olvidarResultado();
    const QString prefijo = metodo == "POST" ? QStringLiteral("Error en Post: ") : QStringLiteral("Error en Get: ");

    if (!m_errorProxy.isEmpty()) {
        fallar(QStringLiteral("0"), prefijo + m_errorProxy);
        return false;
    }
    bool puertoNumerico = false;
    const QString textoPuerto = puerto.trimmed().isEmpty() ? DireccionServidor::PuertoPorDefecto(m_ssl) : puerto.trimmed();
    const int numeroPuerto = textoPuerto.toInt(&puertoNumerico);
    QUrl url;
    url.setScheme(m_ssl ? QStringLiteral("https") : QStringLiteral("http"));
    url.setHost(servidor.trimmed(), QUrl::StrictMode);
    url.setPort(numeroPuerto);
    url.setPath(ruta.startsWith(QLatin1Char('/')) ? ruta : QLatin1Char('/') + ruta);
    const QByteArray campos = ParametrosURL(parametros);
    if (metodo == "GET" && !campos.isEmpty())
        url.setQuery(QString::fromLatin1(campos));
    if (!puertoNumerico || numeroPuerto < 1 || numeroPuerto > 65535 || !url.isValid() || url.host().isEmpty()) {
        fallar(QStringLiteral("0"), prefijo + QStringLiteral("dirección no válida: ") + servidor + QLatin1Char(':') + puerto);
        return false;
    }

    QNetworkRequest peticion(url);
    peticion.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (m_ssl)
        peticion.setSslConfiguration(ConfiguracionTLS());
    const QNetworkProxy proxy = proxyPara(url.scheme());
    const QByteArray cuerpo = metodo == "POST" ? campos : QByteArray();
    if (metodo == "POST")
        peticion.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));

    // The deadline covers the request and its repost together. One repost, only when the
    // connection broke before any reply and time is left: never after a reply, a time-out, a
    // refused certificate or a cancel.
    const QDeadlineTimer plazo(plazoTotalMs());
    if (enviar(peticion, proxy, metodo, cuerpo, plazo) && !plazo.hasExpired())
        enviar(peticion, proxy, metodo, cuerpo, plazo);
    return !m_error;
}

bool ThttpRTC::enviar(QNetworkRequest peticion, const QNetworkProxy &proxy, const QByteArray &metodo,
                      const QByteArray &cuerpo, const QDeadlineTimer &plazo)
{
    olvidarResultado();
    // Nothing of an earlier sending is reused: no connection, and no login the library would
    // give the proxy without the runner knowing.
    m_red->clearAccessCache();
    m_proxyRespondido = false;
    m_loginRechazado = false;
    // A tunnel goes through a relay of its own for each sending, which ends a refused login.
    std::unique_ptr<RelevoTunel> relevo;
    if (peticion.url().scheme() == QStringLiteral("https") && proxy.type() == QNetworkProxy::HttpProxy) {
        relevo = std::make_unique<RelevoTunel>(proxy);
        if (!relevo->escuchando()) {
            fallar(QStringLiteral("0"), kSinConexion);
            return false;
        }
        connect(relevo.get(), &RelevoTunel::loginRechazado, this, [this] {
            m_loginRechazado = true;
            Desconectar();
        });
        m_red->setProxy(relevo->proxyLocal());
    } else {
        m_red->setProxy(proxy);
    }

    QNetworkReply *reply = nullptr;
    if (metodo == "POST") {
        // Streamed from a body the library may rewind only for a login, so that it never repeats
        // the request after a break.
        peticion.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        peticion.setHeader(QNetworkRequest::ContentLengthHeader, cuerpo.size());
        m_cuerpo = new CuerpoPeticion(cuerpo);
        reply = m_red->post(peticion, m_cuerpo);
        m_cuerpo->setParent(reply);
    } else {
        m_cuerpo = nullptr;
        reply = m_red->get(peticion);
    }
    m_reply = reply;

    // A GET reports no upload progress: its sending is reported once, when the request is out.
    bool envioNotificado = false;
    const qint64 bytesCuerpo = cuerpo.size();
    connect(reply, &QNetworkReply::encrypted, this, [this] {
        if (m_fase == Fase::Conexion)
            entrarEnFase(Fase::Envio);
    });
    // Never ignored: the handshake ends and nothing is sent; only the reason is kept.
    connect(reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError> &errores) {
        QStringList motivos;
        for (const QSslError &error : errores)
            motivos.append(error.errorString());
        motivos.removeDuplicates();
        m_rechazoCertificado = motivos.join(QStringLiteral("; "));
    });
    connect(reply, &QNetworkReply::uploadProgress, this, [this, &envioNotificado](qint64 enviados, qint64) {
        if (enviados <= 0)
            return;
        // Qt reports the upload of a large body again after the request is out: that never
        // brings back the send limit while the server works on the request.
        if (m_fase != Fase::Recepcion)
            entrarEnFase(Fase::Envio);
        envioNotificado = true;
        if (m_progreso)
            m_progreso->enviarDatos(enviados);
    });
    connect(reply, &QNetworkReply::requestSent, this, [this, &envioNotificado, bytesCuerpo] {
        entrarEnFase(Fase::Recepcion);
        if (!envioNotificado && m_progreso)
            m_progreso->enviarDatos(bytesCuerpo);
        envioNotificado = true;
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 recibidos, qint64 longitud) {
        // Qt also reports a failed exchange as progress; only a reply that arrived counts.
        if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            return;
        entrarEnFase(Fase::Recepcion);
        if (m_progreso)
            m_progreso->recibirDatos(recibidos, longitud, false);
    });

    vigilarTamano(reply);

    QEventLoop espera;
    connect(reply, &QNetworkReply::finished, &espera, &QEventLoop::quit);
    entrarEnFase(Fase::Conexion);
    m_plazo.start(int(plazo.remainingTime()));
    espera.exec();
    m_vigilante.stop();
    m_plazo.stop();

    // The connection broke before any reply: the library wanted to send the request again without
    // a login to explain it, or (for a reset while the body goes out) it gives the break no name.
    const bool sinRespuesta = !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    const bool cortada = sinRespuesta && !m_loginRechazado
        && (reply->error() == QNetworkReply::ContentReSendError || reply->error() == QNetworkReply::UnknownNetworkError);
    leerFinal();
    m_reply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();
    return cortada;
}

void ThttpRTC::responderAlProxy(QAuthenticator *autenticador)
{
    // A tunnel's login went with the proxy, so its challenge reaches the runner only when the
    // proxy refused it; a forwarded request's login is given here, so that the runner knows the
    // body may go out again for it. A challenge left unanswered ends the request with "407" however
    // the library ends it (it tries a two-step login on with an empty user), and is not reposted.
    if (!m_proxyPropio || m_ssl || m_usuarioProxy.isEmpty() || m_proxyRespondido) {
        m_loginRechazado = true;
        return;
    }
    m_proxyRespondido = true;
    autenticador->setUser(m_usuarioProxy);
    autenticador->setPassword(m_passwordProxy);
    // Two legs at most, for a login carried by the connection (NTLM, Negotiate).
    if (m_cuerpo)
        m_cuerpo->permitirRebobinados(2);
}

void ThttpRTC::vigilarTamano(QNetworkReply *reply)
{
    // The body stays in the reply until the end: what it holds is what has arrived. A declared
    // length above the limit stops the request before the body comes.
    const auto comprobar = [this, reply] {
        const QVariant declarada = reply->header(QNetworkRequest::ContentLengthHeader);
        if (reply->bytesAvailable() > m_limiteRespuesta || (declarada.isValid() && declarada.toLongLong() > m_limiteRespuesta)) {
            m_respuestaExcesiva = true;
            Desconectar();
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, comprobar);
    connect(reply, &QIODevice::readyRead, this, comprobar);
}

int ThttpRTC::plazoTotalMs() const
{
    return m_plazoTotalMs.value_or(m_timeoutRecepcionMs + kMargenPlazoSegundos * 1000);
}

void ThttpRTC::olvidarResultado()
{
    m_error = false;
    m_codigoError.clear();
    m_textoError.clear();
    m_errorRed = QNetworkReply::NoError;
    m_respuesta.reset();
    m_respuestaExcesiva = false;
}

void ThttpRTC::fallar(const QString &codigo, const QString &texto)
{
    m_error = true;
    m_codigoError = codigo;
    m_textoError = texto;
}

void ThttpRTC::entrarEnFase(Fase fase)
{
    m_fase = fase;
    switch (fase) {
    case Fase::Conexion: m_vigilante.start(kTimeoutSegundos * 1000); break;
    case Fase::Envio: m_vigilante.start(m_timeoutEnvioMs); break;
    case Fase::Recepcion: m_vigilante.start(m_timeoutRecepcionMs); break;
    }
}

void ThttpRTC::leerFinal()
{
    const QVariant atributoEstado = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int estado = atributoEstado.isValid() ? atributoEstado.toInt() : 0;
    // A reply cut for its size broke off for its content, not for time.
    QNetworkReply::NetworkError error = m_respuestaExcesiva ? QNetworkReply::UnknownContentError : m_reply->error();
    // A repeat the body refused is the break that asked for it.
    if (error == QNetworkReply::ContentReSendError)
        error = QNetworkReply::RemoteHostClosedError;
    m_errorRed = m_loginRechazado && error != QNetworkReply::NoError ? QNetworkReply::ProxyAuthenticationRequiredError : error;
    if (m_errorRed == QNetworkReply::ProxyAuthenticationRequiredError) {
        fallar(QStringLiteral("407"), TextoEstadoHTTP(407));
        return;
    }
    if (estado <= 0 || esErrorDeTransporte(error) || m_respuestaExcesiva) {
        fallar(QStringLiteral("0"), kSinConexion);
        return;
    }
    m_respuesta = m_reply->readAll();
    if (estado != 200)
        fallar(QString::number(estado), TextoEstadoHTTP(estado));
    if (m_progreso) {
        const QVariant longitud = m_reply->header(QNetworkRequest::ContentLengthHeader);
        m_progreso->recibirDatos(m_respuesta->size(), longitud.isValid() ? longitud.toLongLong() : -1, true);
    }
}

QNetworkProxy ThttpRTC::proxyPara(const QString &esquema) const
{
    if (m_proxyPropio) {
        QNetworkProxy proxy = *m_proxyPropio;
        // The library logs in a tunnel by itself on each connection it opens, with the login the
        // proxy carries.
        if (esquema == QStringLiteral("https")) {
            proxy.setUser(m_usuarioProxy);
            proxy.setPassword(m_passwordProxy);
        }
        return proxy;
    }
    QString host;
    int puerto = 0;
    Proxy::ProxyDeProtocolo(esquema, host, puerto);
    if (host.isEmpty())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    return QNetworkProxy(QNetworkProxy::HttpProxy, host, quint16(puerto));
}
