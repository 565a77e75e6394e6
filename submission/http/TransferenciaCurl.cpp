/*
 * Runs one sending of a request on a thread of its own. The constructor creates the multi handle
 * and starts correr, which builds and configures one easy handle, then drives it until libcurl
 * reports it done, a cancel arrives or a limit of silence passes. The libcurl callbacks, all on
 * that thread, keep the phase, the last status, the body and the flags that clasificar turns into
 * a Final. Every report, the end last, is posted to the receiver's thread, and the end is posted
 * only after m_resultado is set.
 */
#include "submission/http/TransferenciaCurl.h"

#include "submission/http/CredencialesKerberos.h"

#include <QByteArrayView>
#include <QMetaObject>

#include <cstring>
#include <optional>

namespace {

// The "407"s one sending may get: the bare request, the legs of a login that takes several, and
// a proxy that closes after each of them. Past these the proxy is asking again and again.
constexpr int kDesafiosMaximos = 4;
// Upper bound of one wait in curl_multi_poll, so the limits of silence are checked at least every
// 100 ms even when no socket stirs.
constexpr int kEsperaMaximaMs = 100;

} // namespace

// The thread starts in the body, after every member, including those the thread keeps, has its
// initial value.
TransferenciaCurl::TransferenciaCurl(const Peticion &peticion, QObject *receptor, Avisos avisos)
    : m_peticion(peticion)
    , m_receptor(receptor)
    , m_avisos(std::move(avisos))
    , m_multi(curl_multi_init())
{
    m_hilo = std::thread([this] { correr(); });
}

TransferenciaCurl::~TransferenciaCurl()
{
    // The multi handle is used by the thread, so it is cleaned up only after the thread has ended;
    // without a cancel this waits for the request to end.
    esperar();
    curl_multi_cleanup(m_multi);
}

void TransferenciaCurl::esperar()
{
    if (m_hilo.joinable())
        m_hilo.join();
}

void TransferenciaCurl::cancelar()
{
    // The flag is set before the wakeup, so the woken loop sees it at once instead of after the
    // 100 ms wait; during a transfer progreso also returns 1 on it.
    m_cancelada = true;
    curl_multi_wakeup(m_multi);
}

void TransferenciaCurl::avisar(std::function<void()> aviso)
{
    // Queued, so each report runs on the receiver's thread in the order it was posted.
    QMetaObject::invokeMethod(m_receptor, std::move(aviso), Qt::QueuedConnection);
}

// errorCurl and cabeceras are only pointed to, so both must live until the easy handle is cleaned
// up, as correr does.
void TransferenciaCurl::configurar(CURL *easy, curl_slist *cabeceras, char *errorCurl)
{
    curl_easy_setopt(easy, CURLOPT_URL, m_peticion.url.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorCurl);
    // A redirect is a failure with its status, never followed to another address.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, cabeceras);
    if (m_peticion.post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(m_peticion.cuerpo.size()));
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, &TransferenciaCurl::leer);
        curl_easy_setopt(easy, CURLOPT_READDATA, this);
        curl_easy_setopt(easy, CURLOPT_SEEKFUNCTION, &TransferenciaCurl::rebobinar);
        curl_easy_setopt(easy, CURLOPT_SEEKDATA, this);
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }

    // Only the proxy given is used: an empty one goes straight, whatever the environment says.
    curl_easy_setopt(easy, CURLOPT_PROXY, m_peticion.proxy.constData());
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "");
    if (!m_peticion.proxy.isEmpty()) {
        curl_easy_setopt(easy, CURLOPT_PROXYTYPE, long(CURLPROXY_HTTP));
        // Whatever the proxy offers with the login given; Kerberos (Negotiate) only with a ticket
        // to log in with, and then also without a login given, since a ticket needs none.
        const bool kerberos = CredencialesKerberos::Disponibles();
        if (!m_peticion.usuarioProxy.isEmpty()) {
            // Every scheme the proxy offers, with Negotiate removed unless a Kerberos ticket is at
            // hand.
            curl_easy_setopt(easy, CURLOPT_PROXYAUTH, kerberos ? CURLAUTH_ANY : CURLAUTH_ANY & ~CURLAUTH_NEGOTIATE);
            curl_easy_setopt(easy, CURLOPT_PROXYUSERNAME, m_peticion.usuarioProxy.constData());
            curl_easy_setopt(easy, CURLOPT_PROXYPASSWORD, m_peticion.passwordProxy.constData());
        } else if (kerberos) {
            curl_easy_setopt(easy, CURLOPT_PROXYAUTH, CURLAUTH_NEGOTIATE);
            // An empty user and password make libcurl try proxy login at all, and Negotiate then
            // logs in with the ticket.
            curl_easy_setopt(easy, CURLOPT_PROXYUSERPWD, ":");
        }
    }

    // The peer is always verified, against the authorities given and no others.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    // CURL_BLOB_COPY makes libcurl keep its own copy, so this local struct may go out of scope.
    curl_blob autoridades{const_cast<char *>(m_peticion.autoridadesPem.constData()),
                          size_t(m_peticion.autoridadesPem.size()), CURL_BLOB_COPY};
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &autoridades);

    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(m_peticion.limiteConexionMs));
    // A timeout of 0 means none to libcurl, so a deadline already used up (0 or below) becomes 1
    // ms and fails at once.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(std::max(1, m_peticion.plazoMs)));

    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &TransferenciaCurl::progreso);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &TransferenciaCurl::cabecera);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &TransferenciaCurl::escribir);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // Only to see each request head go out; nothing is printed.
    curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, &TransferenciaCurl::depurar);
    curl_easy_setopt(easy, CURLOPT_DEBUGDATA, this);
    // Without verbose mode libcurl never calls the debug function, and depurar is what marks each
    // request head going out.
    curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
}

void TransferenciaCurl::correr()
{
    char errorCurl[CURL_ERROR_SIZE] = {};
    CURL *easy = curl_easy_init();
    // No "Expect: 100-continue": the body goes out with the head, as it always did.
    curl_slist *cabeceras = curl_slist_append(nullptr, "Expect:");
    if (m_peticion.post)
        cabeceras = curl_slist_append(cabeceras, "Content-Type: application/x-www-form-urlencoded");
    configurar(easy, cabeceras, errorCurl);
    curl_multi_add_handle(m_multi, easy);
    // Also checked in the connection phase, where silencioExcedido ignores it until a head goes
    // out.
    m_silencio.start();

    std::optional<CURLcode> codigo;
    while (!codigo && !m_cancelada) {
        int activas = 0;
        curl_multi_perform(m_multi, &activas);
        int pendientes = 0;
        while (const CURLMsg *mensaje = curl_multi_info_read(m_multi, &pendientes)) {
            if (mensaje->msg == CURLMSG_DONE)
                codigo = mensaje->data.result;
        }
        if (codigo || m_cancelada)
            break;
        // Checked only after the done messages were read, so a request that just finished is not
        // taken for silence.
        if (silencioExcedido()) {
            m_silencioExcedido = true;
            break;
        }
        curl_multi_poll(m_multi, nullptr, 0, kEsperaMaximaMs, nullptr);
    }
    // Without a done message (cancel or silence) the code does not matter, since clasificar looks
    // at those flags first.
    m_resultado = clasificar(easy, codigo.value_or(CURLE_ABORTED_BY_CALLBACK));

    curl_multi_remove_handle(m_multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(cabeceras);
    // Last, after the handles are freed and the result is set, so the receiver may read it and
    // wait for the thread as soon as the end arrives.
    avisar(m_avisos.fin);
}

// Reasons this object set itself come before libcurl's code. A 407 counts as a refused login only
// from a proxy: a tunnel's 407, too many challenges, or a 407 reply when a proxy was used; without
// a proxy it is an ordinary reply.
TransferenciaCurl::Resultado TransferenciaCurl::clasificar(CURL *easy, CURLcode codigo) const
{
    Resultado resultado;
    long tunel = 0;
    curl_easy_getinfo(easy, CURLINFO_HTTP_CONNECTCODE, &tunel);
    long estado = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &estado);
    if (m_cancelada)
        resultado.final = Final::Cancelada;
    else if (m_silencioExcedido)
        resultado.final = Final::Tiempo;
    else if (m_excesiva)
        resultado.final = Final::Excesiva;
    else if (m_loginSinFin || tunel == 407 || (codigo == CURLE_OK && estado == 407 && !m_peticion.proxy.isEmpty()))
        resultado.final = Final::LoginRechazado;
    else {
        switch (codigo) {
        case CURLE_OK:
            resultado.final = Final::Respuesta;
            resultado.estado = int(estado);
            resultado.cuerpo = m_cuerpo;
            curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &resultado.longitud);
            break;
        case CURLE_OPERATION_TIMEDOUT:
            resultado.final = Final::Tiempo;
            break;
        case CURLE_PEER_FAILED_VERIFICATION:
            resultado.final = Final::Certificado;
            curl_easy_getinfo(easy, CURLINFO_SSL_VERIFYRESULT, &resultado.verificacion);
            break;
        case CURLE_SSL_CONNECT_ERROR:
            resultado.final = Final::Tls;
            break;
        case CURLE_COULDNT_CONNECT:
            resultado.final = Final::Rechazada;
            break;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            resultado.final = Final::Desconocido;
            break;
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_FAIL_REWIND:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
            // Cortada only when the request head went out and no status line came after it.
            // Example: a POST is sent and the server closes before "HTTP/1.1 200" gives Cortada,
            // while a close after that line gives Cerrada.
            resultado.final = m_algoEnviado && m_estado == 0 ? Final::Cortada : Final::Cerrada;
            break;
        case CURLE_PARTIAL_FILE:
            resultado.final = Final::Cerrada;
            break;
        default:
            resultado.final = Final::Otro;
            break;
        }
    }
    return resultado;
}

bool TransferenciaCurl::silencioExcedido() const
{
    switch (m_fase) {
    case Fase::Conexion: return false; // libcurl's own connection limit
    // The silence timer is restarted by every byte sent or received and every header line.
    case Fase::Envio: return m_silencio.hasExpired(m_peticion.limiteEnvioMs);
    case Fase::Recepcion: return m_silencio.hasExpired(m_peticion.limiteRecepcionMs);
    }
    return false;
}

// Switches to the receive limit and reports the bytes sent once, for a GET or empty body (0) whose
// upload progreso never reports.
void TransferenciaCurl::peticionFuera()
{
    m_fase = Fase::Recepcion;
    if (!m_envioAvisado) {
        m_envioAvisado = true;
        const qint64 enviados = m_peticion.post ? m_peticion.cuerpo.size() : 0;
        avisar([aviso = m_avisos.enviados, enviados] { aviso(enviados); });
    }
}

int TransferenciaCurl::progreso(void *yo, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t ulnow)
{
    auto *t = static_cast<TransferenciaCurl *>(yo);
    // Only a change counts as activity, since libcurl calls this often with the same numbers.
    if (ulnow != t->m_subidos) {
        t->m_subidos = ulnow;
        t->actividad();
        if (ulnow > 0) {
            t->m_envioAvisado = true;
            t->avisar([aviso = t->m_avisos.enviados, ulnow] { aviso(ulnow); });
        }
        // Once the whole body has gone up the request is out. Example: a 300-byte body reaching
        // ulnow 300 switches to the receive limit.
        if (t->m_peticion.post && ulnow >= t->m_peticion.cuerpo.size())
            t->peticionFuera();
    }
    if (dlnow != t->m_bajados) {
        t->m_bajados = dlnow;
        t->actividad();
        // Only the reply's own body counts, not the page of a refused login.
        if (t->m_estado != 0 && t->m_estado != 407) {
            // libcurl gives 0 when the reply announced no length, reported as -1.
            const qint64 longitud = dltotal > 0 ? dltotal : -1;
            t->avisar([aviso = t->m_avisos.recibidos, dlnow, longitud] { aviso(dlnow, longitud); });
        }
    }
    // A non-zero return makes libcurl abort the transfer.
    return t->m_cancelada ? 1 : 0;
}

size_t TransferenciaCurl::cabecera(char *datos, size_t, size_t longitud, void *yo)
{
    auto *t = static_cast<TransferenciaCurl *>(yo);
    t->actividad();
    const QByteArray linea = QByteArray(datos, qsizetype(longitud)).trimmed();
    // Every reply's status line arrives here, the 407 legs and a tunnel's answer included, so the
    // body kept so far is dropped. Example: the fifth 407 brings m_desafios to 5, above 4, and the
    // request stops.
    if (linea.startsWith("HTTP/")) {
        t->m_estado = linea.split(' ').value(1).toInt();
        t->m_cuerpo.clear();
        t->m_fase = Fase::Recepcion;
        if (t->m_estado == 407 && ++t->m_desafios > kDesafiosMaximos) {
            t->m_loginSinFin = true;
            // Returning less than the length given makes libcurl abort; the flag tells clasificar
            // why.
            return 0;
        }
    } else if (t->m_estado != 407 && linea.toLower().startsWith("content-length:")) {
        // A declared length above the limit stops the request before the body comes.
        if (linea.mid(int(std::strlen("content-length:"))).trimmed().toLongLong() > t->m_peticion.limiteRespuesta) {
            t->m_excesiva = true;
            return 0;
        }
    }
    return longitud;
}

size_t TransferenciaCurl::escribir(char *datos, size_t, size_t longitud, void *yo)
{
    auto *t = static_cast<TransferenciaCurl *>(yo);
    // The page of a proxy challenge is read and thrown away, never kept as the body.
    if (t->m_estado == 407)
        return longitud;
    t->m_cuerpo.append(datos, qsizetype(longitud));
    // Covers replies with no Content-Length, or one that understates the body.
    if (t->m_cuerpo.size() > t->m_peticion.limiteRespuesta) {
        t->m_excesiva = true;
        return 0;
    }
    return longitud;
}

size_t TransferenciaCurl::leer(char *destino, size_t, size_t maximo, void *yo)
{
    auto *t = static_cast<TransferenciaCurl *>(yo);
    // Copies from where the last read stopped; 0 once all is sent, which ends the body.
    const size_t copiados = std::min(maximo, size_t(t->m_peticion.cuerpo.size() - t->m_leidos));
    std::memcpy(destino, t->m_peticion.cuerpo.constData() + t->m_leidos, copiados);
    t->m_leidos += qsizetype(copiados);
    return copiados;
}

int TransferenciaCurl::rebobinar(void *yo, curl_off_t posicion, int origen)
{
    auto *t = static_cast<TransferenciaCurl *>(yo);
    // The body goes out again only to answer the proxy's challenge, never to repeat a request that
    // broke before its reply on a connection libcurl had used before: that is the caller's to do.
    if (t->m_estado != 407 || origen != SEEK_SET || posicion < 0 || posicion > t->m_peticion.cuerpo.size())
        return CURL_SEEKFUNC_CANTSEEK;
    t->m_leidos = qsizetype(posicion);
    return CURL_SEEKFUNC_OK;
}

int TransferenciaCurl::depurar(CURL *, curl_infotype tipo, char *datos, size_t longitud, void *yo)
{
    // Returning 0 is required of a debug function.
    if (tipo != CURLINFO_HEADER_OUT)
        return 0;
    auto *t = static_cast<TransferenciaCurl *>(yo);
    t->actividad();
    // Every outgoing head, a CONNECT's included, starts a new wait for a status and the send
    // phase.
    t->m_estado = 0;
    t->m_fase = Fase::Envio;
    // The head of a tunnel's CONNECT is not the request.
    if (longitud >= 8 && std::memcmp(datos, "CONNECT ", 8) == 0)
        return 0;
    t->m_algoEnviado = true;
    // A head without a body is the whole request, so it is out now.
    if (!t->m_peticion.post || t->m_peticion.cuerpo.isEmpty())
        t->peticionFuera();
    return 0;
}
