/*
 * Runs one checker request through ThttpRTC. iniciar builds the runner once, or reuses it, and
 * sets it up from the tfConexion given to AsignarConexion: proxy, TLS, receive timeout and reply
 * limit. Ejecutar then sends the request and leaves either the reply or an error code and its
 * translated text in the public fields. iniciar must have returned true before Ejecutar, because
 * Ejecutar uses the request and the runner without checking them. Cancelar may be called at any
 * time and does nothing while no runner exists.
 */
#include "checker/TPeticionHTTP.h"

#include "checker/TraducirError.h"
#include "submission/http/DireccionServidor.h"
#include "submission/http/ThttpRTC.h"

namespace {

// The checker looks only at a request's status: a reply body larger than a web page is not read.
constexpr qint64 kLimiteRespuesta = 1024 * 1024;

// The socket error number the checker's texts speak of, for a request that broke off without an
// HTTP status. A cancelled request is never shown, so it counts as timed out.
QString codigoDeRed(ThttpRTC::FalloRed fallo)
{
    // Each named network failure maps to a number that TraducirError lists, so the user gets a
    // specific text; for example Rechazada gives "10061".
    switch (fallo) {
    case ThttpRTC::FalloRed::Rechazada: return QStringLiteral("10061");
    case ThttpRTC::FalloRed::Cerrada: return QStringLiteral("10054");
    case ThttpRTC::FalloRed::HostDesconocido: return QStringLiteral("11001");
    case ThttpRTC::FalloRed::Tiempo: return QStringLiteral("10060");
    case ThttpRTC::FalloRed::Tls: return QStringLiteral("12157");
    case ThttpRTC::FalloRed::Ninguno:
    case ThttpRTC::FalloRed::RespuestaExcesiva:
    case ThttpRTC::FalloRed::Otro: break;
    }
    // Ninguno, RespuestaExcesiva and Otro end here and share the text of 12029.
    return QStringLiteral("12029");
}

} // namespace

TPeticionHTTP::TPeticionHTTP(const QString &idioma)
    : m_idioma(idioma)
{
}

TPeticionHTTP::~TPeticionHTTP() = default;

void TPeticionHTTP::AsignarGrafico(IhttpGrafico *grafico)
{
    // A null window keeps the window set before.
    if (grafico)
        m_grafico = grafico;
}

bool TPeticionHTTP::iniciar()
{
    if (!m_conexion) {
        textoError = m_idioma == QStringLiteral("es")
            ? QStringLiteral("Antes de llamar al procedimiento iniciar debe configurar el conf_conexion.")
            : QStringLiteral("Abans de cridar al procediment iniciar deu configurar el conf_conexion.");
        return false;
    }
    // The runner is kept between calls, so a second iniciar reconfigures the same runner.
    if (!m_http)
        m_http = std::make_unique<ThttpRTC>();
    m_http->SetProgreso(m_grafico);
    if (!m_conexion->proxyServidor.isEmpty()) {
        // An empty proxy port means port 80; the proxy is set only when a proxy server is given.
        const QString puerto = m_conexion->proxyPuerto.isEmpty() ? QStringLiteral("80") : m_conexion->proxyPuerto;
        m_http->SetProxy(ThttpRTC::ConEsquemaHttp(m_conexion->proxyServidor) + QLatin1Char(':') + puerto,
                         m_conexion->proxyUsuario, m_conexion->proxyPassword);
    }
    DireccionServidor::Preparar(*m_conexion);
    m_http->SetSSL(m_conexion->ssl);
    m_http->SetTimeoutRecepcion(m_conexion->timeoutRecepcion);
    m_http->SetLimiteRespuesta(kLimiteRespuesta);
    return true;
}

bool TPeticionHTTP::Ejecutar()
{
    const tfConexion &c = *m_conexion;
    if (c.metodo == QStringLiteral("POST"))
        m_http->Post(c.servidor, c.puerto, c.ruta, c.parametros);
    else if (c.metodo == QStringLiteral("GET"))
        m_http->Get(c.servidor, c.puerto, c.ruta, c.parametros);
    else {
        textoError = (m_idioma == QStringLiteral("es") ? QStringLiteral("Método no soportado: ") : QStringLiteral("Mètode no suportat: ")) + c.metodo;
        return false;
    }
    // A failure, or a run that brought no reply, sets the code; respuesta is not touched on this
    // path.
    if (m_http->Error() || !m_http->Respuesta()) {
        codigoError = m_http->CodigoError();
        // Code "0" means no HTTP status came back, so the network failure chooses the code
        // instead.
        if (codigoError == QStringLiteral("0") && m_http->ErrorRed() != ThttpRTC::FalloRed::Ninguno)
            codigoError = codigoDeRed(m_http->ErrorRed());
        // An empty code leaves textoError as it was.
        if (!codigoError.isEmpty())
            textoError = TraducirError(codigoError, m_idioma);
    } else {
        respuesta = m_http->Respuesta();
        codigoError.clear();
    }
    // true means the method was run, not that it succeeded: success shows as an empty codigoError.
    return true;
}

void TPeticionHTTP::Cancelar()
{
    if (m_http)
        m_http->Desconectar();
}
