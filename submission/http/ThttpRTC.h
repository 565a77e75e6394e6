#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>

class IhttpGrafico;
class QDeadlineTimer;
class TransferenciaCurl;

// Runs one HTTP request at a time and waits for it while the event loop keeps running, so windows
// repaint, timers fire and a Cancel button works: libcurl runs the request on a thread of its own
// and every progress call comes back to this object's thread. Every request goes this one way,
// with or without a proxy, over both schemes. HTTPS always verifies the server's certificate: any
// TLS error ends the request before anything is sent.
//
// Time limits: 20 s to connect, 20 s without progress while sending (unless set), and once the
// request is out only the receive limit (20 s unless set) without progress while waiting for and
// reading the reply. They are limits of silence, so a long upload or a server that works a long
// time before answering is not cut off; besides them the whole exchange has a deadline (unless
// set, the receive limit plus two minutes), so a server that trickles its reply cannot hold the
// request open for ever. A reply body larger than the reply limit (8 MiB unless set) is not read
// further. Each of these ends the request as a broken exchange (code "0").
//
// A POST whose connection breaks after the request went out and before any reply is reposted
// once and never more, whatever the scheme, and only before the deadline of the whole exchange.
// Each sending has connections of its own and logs in to the proxy anew: libcurl answers the
// proxy's challenge (Basic, Digest, NTLM, Negotiate) on the request it forwards and on the tunnel
// of an HTTPS request, and never resends after a break by itself. A login the proxy refuses, or
// asks for when none was given, or keeps asking for past the legs of one, ends the request with
// "407" and is not reposted; nor is a proxy that cannot be reached, which fails at once.
class ThttpRTC : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTimeoutSegundos = 20;
    static constexpr int kMargenPlazoSegundos = 120;
    static constexpr qint64 kLimiteRespuestaBytes = 8 * 1024 * 1024;

    // How a request that got no reply broke off.
    enum class FalloRed {
        Ninguno,
        Rechazada,         // nothing listens where it went, or where its proxy is
        Cerrada,           // the connection broke
        HostDesconocido,   // the server's or the proxy's name is not known
        Tiempo,            // a time limit, or cancelled
        Tls,               // no TLS with the server, or its certificate refused
        RespuestaExcesiva, // the reply is larger than the limit
        Otro,
    };

    explicit ThttpRTC(QObject *parent = nullptr);
    // Cancels whatever is under way.
    ~ThttpRTC() override;

    // The program's own proxy: "http://host:port" (the scheme may be left out) and its login.
    // Without one, the machine's proxy is used when it names one.
    void SetProxy(const QString &direccion, const QString &usuario, const QString &password);
    // A proxy host as the request records keep it, with "http://" in front unless it is already
    // written there.
    static QString ConEsquemaHttp(const QString &servidor);
    // Who gets the progress calls; may be null. Not owned.
    void SetProgreso(IhttpGrafico *receptor);
    // Only a value above 0 changes the limit.
    void SetTimeoutRecepcion(int segundos);
    // The limit of silence while the request goes out; only a value above 0 changes it.
    void SetTimeoutEnvio(int segundos);
    // The deadline of the whole exchange; only a value above 0 sets it.
    void SetPlazoTotal(int segundos);
    // The largest reply body taken; only a value above 0 changes it.
    void SetLimiteRespuesta(qint64 bytes);
    void SetSSL(bool ssl);

    // Runs one request and waits for it; true when it ended with status 200. The fields are
    // "name=value" lines: a form-encoded body for Post, the query for Get. The server text must
    // be a bare host; an empty port means the scheme's own.
    bool Post(const QString &servidor, const QString &puerto, const QString &ruta,
              const QStringList &parametros);
    bool Get(const QString &servidor, const QString &puerto, const QString &ruta,
             const QStringList &parametros);
    // Cancels the request under way; it ends as a failure with code "0".
    void Desconectar();

    bool Error() const { return m_error; }
    // The HTTP status number of a failed request, "0" when the exchange broke without one,
    // "407" when the proxy refused the login.
    const QString &CodigoError() const { return m_codigoError; }
    const QString &TextoError() const { return m_textoError; }
    // How the last request that was sent broke off (Ninguno when none was, or it got a reply).
    FalloRed ErrorRed() const { return m_errorRed; }
    // Why the server's certificate was refused, in Qt's words; empty when it was not.
    const QString &RechazoCertificado() const { return m_rechazoCertificado; }
    // The body of the last reply that arrived whole, whatever its status; absent when none did.
    const std::optional<QByteArray> &Respuesta() const { return m_respuesta; }

    // The form encoding of "name=value" lines: values percent-encoded byte by byte in
    // Windows-1252, a blank as "+"; names as they are.
    static QByteArray ParametrosURL(const QStringList &lineas);
    // The Spanish text of a few HTTP statuses; empty for the others.
    static QString TextoEstadoHTTP(int estado);

private:
    bool ejecutar(const QByteArray &metodo, const QString &servidor, const QString &puerto,
                  const QString &ruta, const QStringList &parametros);
    // Sends the request once, within the deadline, and reads its end; true when the connection
    // broke after the request went out and before any reply.
    bool enviar(const QByteArray &url, const QByteArray &proxy, const QByteArray &metodo,
                const QByteArray &cuerpo, const QDeadlineTimer &plazo);
    void olvidarResultado();
    void fallar(const QString &codigo, const QString &texto);
    int plazoTotalMs() const;
    // The proxy for the scheme: the program's own, else the machine's; empty for none.
    QByteArray proxyPara(const QString &esquema) const;

    IhttpGrafico *m_progreso = nullptr;
    int m_timeoutRecepcionMs = kTimeoutSegundos * 1000;
    int m_timeoutEnvioMs = kTimeoutSegundos * 1000;
    std::optional<int> m_plazoTotalMs;
    qint64 m_limiteRespuesta = kLimiteRespuestaBytes;
    bool m_ssl = false;
    // "http://host:port" of the program's own proxy.
    std::optional<QByteArray> m_proxyPropio;
    QString m_usuarioProxy;
    QString m_passwordProxy;
    QString m_errorProxy;
    // The sending under way; a cancel may come from another thread.
    std::mutex m_cerrojo;
    TransferenciaCurl *m_transferencia = nullptr;
    bool m_cancelado = false;

    bool m_error = false;
    QString m_codigoError;
    QString m_textoError;
    std::optional<QByteArray> m_respuesta;
    FalloRed m_errorRed = FalloRed::Ninguno;
    QString m_rechazoCertificado;
};
