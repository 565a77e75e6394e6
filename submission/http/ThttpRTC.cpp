/*
 * A synchronous HTTP client built on libcurl through TransferenciaCurl. Post and Get build the URL
 * and the form fields, choose a proxy, and send through ejecutar, which reposts once when the
 * connection was cut before any reply. enviar runs a local event loop until the transfer reports
 * its end. It then maps the outcome onto what callers read: the error flag, code and text, the
 * kind of network failure, the certificate refusal and the response body. Settings made through
 * the Set methods last across requests. Desconectar, guarded by m_cerrojo, cancels the transfer in
 * flight.
 */
#include "submission/http/ThttpRTC.h"

#include "core/Windows1252.h"
#include "platform/ProxySistema.h"
#include "submission/http/AutoridadesConfianza.h"
#include "submission/http/DireccionServidor.h"
#include "submission/http/IhttpGrafico.h"
#include "submission/http/TransferenciaCurl.h"

#include <QByteArrayList>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QSslError>
#include <QUrl>

#include <openssl/x509_vfy.h>

#include <memory>

namespace {

const QString kSinConexion = QStringLiteral("No se ha podido conectar con el servidor.");

// Letters, digits and these punctuation marks pass as they are. Everything else is
// percent-encoded, bytes above 127 included, and a space becomes '+'.
bool pasaSinCodificar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
        || QByteArrayView("$()*,-./:@_").contains(c);
}

// Example: the Windows-1252 bytes of "a b&é" become "a+b%26%E9".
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
            // The byte is taken as unsigned, so bytes above 127 index the hex table by their true
            // value.
            const auto byte = static_cast<unsigned char>(c);
            codificado += '%';
            codificado += kHex[byte >> 4];
            codificado += kHex[byte & 0x0F];
        }
    }
    return codificado;
}

// Why OpenSSL refused the server's certificate, in Qt's words where Qt has them. libcurl checks
// the server's name itself, after a chain OpenSSL accepted, and leaves the result it starts from
// (not X509_V_OK) when the name is what it refused.
QString motivoRechazo(long verificacion)
{
    static const QHash<long, QSslError::SslError> kQt = {
        {X509_V_OK, QSslError::HostNameMismatch},
        {!X509_V_OK, QSslError::HostNameMismatch},
        {X509_V_ERR_HOSTNAME_MISMATCH, QSslError::HostNameMismatch},
        {X509_V_ERR_IP_ADDRESS_MISMATCH, QSslError::HostNameMismatch},
        {X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT, QSslError::UnableToGetIssuerCertificate},
        {X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY, QSslError::UnableToGetLocalIssuerCertificate},
        {X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE, QSslError::UnableToVerifyFirstCertificate},
        {X509_V_ERR_CERT_SIGNATURE_FAILURE, QSslError::CertificateSignatureFailed},
        {X509_V_ERR_CERT_NOT_YET_VALID, QSslError::CertificateNotYetValid},
        {X509_V_ERR_CERT_HAS_EXPIRED, QSslError::CertificateExpired},
        {X509_V_ERR_ERROR_IN_CERT_NOT_BEFORE_FIELD, QSslError::InvalidNotBeforeField},
        {X509_V_ERR_ERROR_IN_CERT_NOT_AFTER_FIELD, QSslError::InvalidNotAfterField},
        {X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT, QSslError::SelfSignedCertificate},
        {X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN, QSslError::SelfSignedCertificateInChain},
        {X509_V_ERR_CERT_REVOKED, QSslError::CertificateRevoked},
        {X509_V_ERR_INVALID_CA, QSslError::InvalidCaCertificate},
        {X509_V_ERR_PATH_LENGTH_EXCEEDED, QSslError::PathLengthExceeded},
        {X509_V_ERR_INVALID_PURPOSE, QSslError::InvalidPurpose},
        {X509_V_ERR_CERT_UNTRUSTED, QSslError::CertificateUntrusted},
        {X509_V_ERR_CERT_REJECTED, QSslError::CertificateRejected},
    };
    const auto qt = kQt.constFind(verificacion);
    if (qt != kQt.cend())
        return QSslError(*qt).errorString();
    // OpenSSL codes with no Qt counterpart fall back to OpenSSL's own text.
    return QString::fromUtf8(X509_verify_cert_error_string(verificacion));
}

ThttpRTC::FalloRed falloDe(TransferenciaCurl::Final final)
{
    using Final = TransferenciaCurl::Final;
    // A reply of any status and a refused proxy login are not network failures; their error goes
    // through the HTTP status instead. A cancel counts as a time-out.
    switch (final) {
    case Final::Respuesta:
    case Final::LoginRechazado: return ThttpRTC::FalloRed::Ninguno;
    case Final::Cortada:
    case Final::Cerrada: return ThttpRTC::FalloRed::Cerrada;
    case Final::Tiempo:
    case Final::Cancelada: return ThttpRTC::FalloRed::Tiempo;
    case Final::Excesiva: return ThttpRTC::FalloRed::RespuestaExcesiva;
    case Final::Certificado:
    case Final::Tls: return ThttpRTC::FalloRed::Tls;
    case Final::Rechazada: return ThttpRTC::FalloRed::Rechazada;
    case Final::Desconocido: return ThttpRTC::FalloRed::HostDesconocido;
    case Final::Otro: break;
    }
    return ThttpRTC::FalloRed::Otro;
}

} // namespace

ThttpRTC::ThttpRTC(QObject *parent)
    : QObject(parent)
{
    // The function-local static makes curl_global_init run once per process, when the first
    // ThttpRTC is built.
    static const CURLcode iniciada = curl_global_init(CURL_GLOBAL_DEFAULT);
    Q_UNUSED(iniciada);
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
        // The text stays until a valid address is set, and every request fails with it before
        // connecting.
        m_errorProxy = QStringLiteral("dirección del proxy no válida");
        return;
    }
    // A missing port becomes 80.
    m_proxyPropio = QByteArrayLiteral("http://") + url.host(QUrl::FullyEncoded).toLatin1() + ':'
        + QByteArray::number(url.port(80));
    // The login is stored only with a valid own proxy, and enviar sends it only while one is set.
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
    // Zero or negative values are ignored here and in the setters below, and the previous value
    // stays.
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
    // Once set, this deadline replaces the default: the reception limit plus kMargenPlazoSegundos.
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
    const std::lock_guard bloqueo(m_cerrojo);
    // The flag also covers the moment before enviar registers its transfer, because enviar checks
    // it under the same lock and cancels at once.
    m_cancelado = true;
    if (m_transferencia)
        m_transferencia->cancelar();
}

// Each line splits at its first '=', and a line with none becomes a name with an empty value
// ("flag" gives "flag="). Names are sent as their Windows-1252 bytes; values are also
// percent-encoded. Example: {"a=1 2", "b=x=y"} gives "a=1+2&b=x%3Dy".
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
    // Any other status gives an empty text, while the error code still carries the number.
    default: return {};
    }
}

bool ThttpRTC::ejecutar(const QByteArray &metodo, const QString &servidor, const QString &puerto,
                        const QString &ruta, const QStringList &parametros)
{
    // Cleared once per call; only a certificate refusal sets it again.
    m_rechazoCertificado.clear();
    olvidarResultado();
    {
        const std::lock_guard bloqueo(m_cerrojo);
        // A cancel left over from an earlier call must not stop this one.
        m_cancelado = false;
    }
    const QString prefijo = metodo == "POST" ? QStringLiteral("Error en Post: ") : QStringLiteral("Error en Get: ");

    if (!m_errorProxy.isEmpty()) {
        fallar(QStringLiteral("0"), prefijo + m_errorProxy);
        return false;
    }
    bool puertoNumerico = false;
    // An empty port takes the scheme's default, so with TLS "" becomes 443. A port such as "80a"
    // leaves puertoNumerico false, and the request fails as an invalid address.
    const QString textoPuerto = puerto.trimmed().isEmpty() ? DireccionServidor::PuertoPorDefecto(m_ssl) : puerto.trimmed();
    const int numeroPuerto = textoPuerto.toInt(&puertoNumerico);
    QUrl url;
    url.setScheme(m_ssl ? QStringLiteral("https") : QStringLiteral("http"));
    // In StrictMode a host with invalid characters leaves the URL invalid, which the check below
    // catches.
    url.setHost(servidor.trimmed(), QUrl::StrictMode);
    url.setPort(numeroPuerto);
    // A path given without a leading slash gets one: "comprueba" becomes "/comprueba".
    url.setPath(ruta.startsWith(QLatin1Char('/')) ? ruta : QLatin1Char('/') + ruta);
    const QByteArray campos = ParametrosURL(parametros);
    // GET carries the fields in the query; POST sends them as the body below.
    if (metodo == "GET" && !campos.isEmpty())
        url.setQuery(QString::fromLatin1(campos));
    if (!puertoNumerico || numeroPuerto < 1 || numeroPuerto > 65535 || !url.isValid() || url.host().isEmpty()) {
        fallar(QStringLiteral("0"), prefijo + QStringLiteral("dirección no válida: ") + servidor + QLatin1Char(':') + puerto);
        return false;
    }

    // The proxy is chosen by the request's own scheme, http or https.
    const QByteArray proxy = proxyPara(url.scheme());
    const QByteArray cuerpo = metodo == "POST" ? campos : QByteArray();
    const QByteArray destino = url.toEncoded();

    // The deadline covers the request and its repost together. One repost, only when the
    // connection broke before any reply and time is left: never after a reply, a time-out, a
    // refused certificate or login, an unreachable proxy or a cancel.
    const QDeadlineTimer plazo(plazoTotalMs());
    // enviar returns true only when the connection was cut before a reply. The second attempt then
    // runs on the time left of the same deadline, and its own return value is not used.
    if (enviar(destino, proxy, metodo, cuerpo, plazo) && !plazo.hasExpired())
        enviar(destino, proxy, metodo, cuerpo, plazo);
    // m_error reflects only the last attempt, because enviar clears the result before each one.
    return !m_error;
}

bool ThttpRTC::enviar(const QByteArray &url, const QByteArray &proxy, const QByteArray &metodo,
                      const QByteArray &cuerpo, const QDeadlineTimer &plazo)
{
    // Each attempt starts from a clean result, so the failure of a cut first attempt does not
    // outlive a successful repost.
    olvidarResultado();
    TransferenciaCurl::Peticion peticion;
    peticion.url = url;
    peticion.post = metodo == "POST";
    peticion.cuerpo = cuerpo;
    peticion.proxy = proxy;
    // Credentials go only to a proxy set through SetProxy; a system proxy gets none.
    if (m_proxyPropio) {
        peticion.usuarioProxy = m_usuarioProxy.toUtf8();
        peticion.passwordProxy = m_passwordProxy.toUtf8();
    }
    // The authorities are read again for each TLS attempt, so a change to the extra authorities
    // file takes effect at the next request.
    if (m_ssl)
        peticion.autoridadesPem = AutoridadesConfianza::Pem();
    peticion.limiteConexionMs = kTimeoutSegundos * 1000;
    peticion.limiteEnvioMs = m_timeoutEnvioMs;
    peticion.limiteRecepcionMs = m_timeoutRecepcionMs;
    // The transfer gets only what is left of the shared deadline, which on a repost is less than
    // the first time.
    peticion.plazoMs = int(plazo.remainingTime());
    peticion.limiteRespuesta = m_limiteRespuesta;

    QEventLoop espera;
    // The end may be reported after this sending is over, when the wait was cut short.
    const auto terminada = std::make_shared<bool>(false);
    // Through the QPointer, a late end callback finds the loop gone instead of quitting a
    // destroyed object.
    const QPointer<QEventLoop> bucle(&espera);
    TransferenciaCurl::Avisos avisos;
    avisos.enviados = [this](qint64 enviados) {
        if (m_progreso)
            m_progreso->enviarDatos(enviados);
    };
    avisos.recibidos = [this](qint64 recibidos, qint64 longitud) {
        if (m_progreso)
            m_progreso->recibirDatos(recibidos, longitud, false);
    };
    avisos.fin = [terminada, bucle] {
        *terminada = true;
        if (bucle)
            bucle->quit();
    };
    TransferenciaCurl transferencia(peticion, this, std::move(avisos));
    {
        const std::lock_guard bloqueo(m_cerrojo);
        // From here until it is unregistered below, Desconectar reaches this transfer through
        // m_transferencia.
        m_transferencia = &transferencia;
        if (m_cancelado)
            transferencia.cancelar();
    }
    // The end may already have been reported while the transfer was being built. A QEventLoop
    // ignores a quit that comes before exec, so starting the loop then would never return.
    if (!*terminada)
        espera.exec();
    // A wait the program's end cut short ends the request too.
    if (!*terminada)
        transferencia.cancelar();
    // esperar runs in every case before the result is read and the transfer goes out of scope.
    transferencia.esperar();
    {
        const std::lock_guard bloqueo(m_cerrojo);
        m_transferencia = nullptr;
    }

    using Final = TransferenciaCurl::Final;
    const TransferenciaCurl::Resultado &resultado = transferencia.resultado();
    m_errorRed = falloDe(resultado.final);
    switch (resultado.final) {
    // A reply of any status keeps its body. A non-200 also records its status, so a 503 gives code
    // "503" and the text "Servicio no disponible". Returning false means no repost follows any
    // reply.
    case Final::Respuesta:
        m_respuesta = resultado.cuerpo;
        if (resultado.estado != 200)
            fallar(QString::number(resultado.estado), TextoEstadoHTTP(resultado.estado));
        if (m_progreso)
            m_progreso->recibirDatos(m_respuesta->size(), resultado.longitud, true);
        return false;
    case Final::LoginRechazado:
        // A refused proxy login reads as a 407 reply, with no repost.
        fallar(QStringLiteral("407"), TextoEstadoHTTP(407));
        return false;
    case Final::Certificado:
        // The reason for the refusal is kept apart; the error text is still the generic
        // no-connection message.
        m_rechazoCertificado = motivoRechazo(resultado.verificacion);
        break;
    default:
        break;
    }
    // Every other end gives code "0", and only a connection cut before any reply asks ejecutar to
    // repost.
    fallar(QStringLiteral("0"), kSinConexion);
    return resultado.final == Final::Cortada;
}

int ThttpRTC::plazoTotalMs() const
{
    // With no SetPlazoTotal, a 20-second reception limit gives a deadline of 20 seconds plus
    // kMargenPlazoSegundos.
    return m_plazoTotalMs.value_or(m_timeoutRecepcionMs + kMargenPlazoSegundos * 1000);
}

void ThttpRTC::olvidarResultado()
{
    m_error = false;
    m_codigoError.clear();
    m_textoError.clear();
    m_errorRed = FalloRed::Ninguno;
    // An empty optional keeps "no reply" apart from an empty body.
    m_respuesta.reset();
}

void ThttpRTC::fallar(const QString &codigo, const QString &texto)
{
    m_error = true;
    m_codigoError = codigo;
    m_textoError = texto;
}

QByteArray ThttpRTC::proxyPara(const QString &esquema) const
{
    if (m_proxyPropio)
        return *m_proxyPropio;
    QString host;
    int puerto = 0;
    Proxy::ProxyDeProtocolo(esquema, host, puerto);
    if (host.isEmpty())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host);
    url.setPort(puerto);
    return url.toEncoded();
}
