#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>

#include <curl/curl.h>

#include <atomic>
#include <functional>
#include <thread>

// One sending of a request, run by libcurl on a thread of its own so that the caller's event loop
// goes on; every report (bytes sent, bytes of the reply received, the end) is handed to the thread
// of the receiver, in the order it happened. Nothing is shared with an earlier sending: its own
// connections, closed at the end, and a login of its own.
//
// libcurl logs in to the proxy (Basic, Digest, NTLM, Negotiate, whatever the proxy offers and the
// login allows) on the request it forwards and on the tunnel of an HTTPS request, and rewinds the
// body in memory for a login's legs; on its own connections it never sends the request again
// after a break. A proxy that keeps asking for a login past the legs of one ends the sending.
class TransferenciaCurl
{
public:
    struct Peticion
    {
        QByteArray url;
        bool post = false;
        QByteArray cuerpo;
        // "http://host:port"; empty: straight to the server.
        QByteArray proxy;
        // Empty user: no login is offered to the proxy.
        QByteArray usuarioProxy;
        QByteArray passwordProxy;
        // The authorities an HTTPS request trusts, as PEM; nothing else is.
        QByteArray autoridadesPem;
        int limiteConexionMs = 0;
        // Silence allowed while the request goes out, and once it is out.
        int limiteEnvioMs = 0;
        int limiteRecepcionMs = 0;
        // What is left of the deadline of the whole exchange.
        int plazoMs = 0;
        qint64 limiteRespuesta = 0;
    };

    enum class Final {
        Respuesta,      // a reply arrived whole, whatever its status
        Cortada,        // the connection broke after the request went out and before any reply
        Cerrada,        // the connection broke in another moment
        LoginRechazado, // the proxy refused the login or asked for one that was not given
        Tiempo,         // a limit of silence, the connection limit or the deadline
        Cancelada,
        Excesiva,       // the reply is larger than the limit
        Certificado,    // the server's certificate was refused
        Tls,            // no TLS with the server
        Rechazada,      // nothing listens where the request or the proxy goes
        Desconocido,    // the server's or the proxy's name is not known
        Otro,
    };

    struct Resultado
    {
        Final final = Final::Otro;
        int estado = 0;
        QByteArray cuerpo;
        // The length the reply announced; -1 when it announced none.
        qint64 longitud = -1;
        // OpenSSL's verification result for a refused certificate (0: the name did not match).
        long verificacion = 0;
    };

    struct Avisos
    {
        std::function<void(qint64 enviados)> enviados;
        std::function<void(qint64 recibidos, qint64 longitud)> recibidos;
        std::function<void()> fin;
    };

    // Starts at once; the reports go to the receiver's thread.
    TransferenciaCurl(const Peticion &peticion, QObject *receptor, Avisos avisos);
    // Waits for the thread: cancel first to have it end at once.
    ~TransferenciaCurl();

    TransferenciaCurl(const TransferenciaCurl &) = delete;
    TransferenciaCurl &operator=(const TransferenciaCurl &) = delete;

    // May be called from any thread.
    void cancelar();
    // Waits for the thread, which ends once the request has ended.
    void esperar();
    // Read once the thread has been waited for.
    const Resultado &resultado() const { return m_resultado; }

private:
    enum class Fase { Conexion, Envio, Recepcion };

    void correr();
    void configurar(CURL *easy, curl_slist *cabeceras, char *errorCurl);
    Resultado clasificar(CURL *easy, CURLcode codigo) const;
    void avisar(std::function<void()> aviso);
    void actividad() { m_silencio.restart(); }
    bool silencioExcedido() const;
    void peticionFuera();

    static int progreso(void *yo, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow);
    static size_t cabecera(char *datos, size_t, size_t longitud, void *yo);
    static size_t escribir(char *datos, size_t, size_t longitud, void *yo);
    static size_t leer(char *destino, size_t, size_t maximo, void *yo);
    static int rebobinar(void *yo, curl_off_t posicion, int origen);
    static int depurar(CURL *, curl_infotype tipo, char *datos, size_t longitud, void *yo);

    const Peticion m_peticion;
    // Outlives the sending: its owner waits for the end.
    QObject *m_receptor;
    Avisos m_avisos;
    CURLM *m_multi = nullptr;
    std::atomic<bool> m_cancelada{false};
    Resultado m_resultado;
    std::thread m_hilo;

    // Kept by the thread while it runs.
    Fase m_fase = Fase::Conexion;
    QElapsedTimer m_silencio;
    bool m_silencioExcedido = false;
    bool m_excesiva = false;
    bool m_loginSinFin = false;
    bool m_algoEnviado = false;
    bool m_envioAvisado = false;
    // The status of the last reply since the last request went out; 0: none yet.
    int m_estado = 0;
    int m_desafios = 0;
    curl_off_t m_subidos = 0;
    curl_off_t m_bajados = 0;
    qsizetype m_leidos = 0;
    QByteArray m_cuerpo;
};
