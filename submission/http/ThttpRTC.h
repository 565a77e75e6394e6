#pragma once

#include <QByteArray>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

class CuerpoPeticion;
class IhttpGrafico;
class QAuthenticator;
class QDeadlineTimer;
class QNetworkAccessManager;

// Runs one HTTP request at a time and waits for it while the event loop keeps running, so windows
// repaint, timers fire and a Cancel button works. HTTPS always verifies the server's certificate:
// any TLS error ends the request.
//
// Time limits: 20 s to connect, 20 s without progress while sending (unless set), and once the
// request is out only the receive limit (20 s unless set) without progress while waiting for and
// reading the reply. They are limits of silence, so a long upload or a server that works a long
// time before answering is not cut off; besides them the whole exchange has a deadline (unless
// set, the receive limit plus two minutes), so a server that trickles its reply cannot hold the
// request open for ever. A reply body larger than the reply limit (8 MiB unless set) is not read
// further. Each of these ends the request as a broken exchange (code "0").
//
// A POST whose connection breaks before any reply is reposted once and never more, whatever the
// scheme, and only before the deadline of the whole exchange: its body goes out as a device the
// network library may not rewind on its own, so the library's own resend (several times over TLS)
// never happens and the one repost is the runner's. A proxy that answers "407" to ask for its
// login has not broken the connection. For an HTTPS tunnel the login goes with the proxy and the
// library logs in on each connection it opens, through a relay that ends a refused login (see
// RelevoTunel); for a request the proxy forwards, the runner answers the first challenge of each
// sending, and the body may be rewound for at most the two further legs of that login, and only
// as the library asks for a login's leg, never for a resend after a break. A login the proxy
// refuses, or asks for when none was given, ends the request with "407" and is not reposted. Each
// sending logs in anew. A GET, which carries no body and changes nothing on the server, is left
// to the library's resend.
class ThttpRTC : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTimeoutSegundos = 20;
    static constexpr int kMargenPlazoSegundos = 120;
    static constexpr qint64 kLimiteRespuestaBytes = 8 * 1024 * 1024;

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
    // The network error of the last request that was sent (NoError when none was, or it had none).
    QNetworkReply::NetworkError ErrorRed() const { return m_errorRed; }
    // Why the server's certificate was refused, in Qt's words; empty when it was not.
    const QString &RechazoCertificado() const { return m_rechazoCertificado; }
    // The body of the last reply that arrived whole, whatever its status; absent when none did.
    const std::optional<QByteArray> &Respuesta() const { return m_respuesta; }

    // What an HTTPS request trusts: every certificate authority the machine trusts, plus those
    // of the extra file beside the program when it holds any.
    static QSslConfiguration ConfiguracionTLS();
    // The form encoding of "name=value" lines: values percent-encoded byte by byte in
    // Windows-1252, a blank as "+"; names as they are.
    static QByteArray ParametrosURL(const QStringList &lineas);
    // The Spanish text of a few HTTP statuses; empty for the others.
    static QString TextoEstadoHTTP(int estado);

private:
    enum class Fase { Conexion, Envio, Recepcion };

    bool ejecutar(const QByteArray &metodo, const QString &servidor, const QString &puerto,
                  const QString &ruta, const QStringList &parametros);
    // Sends the request once, within the deadline, and reads its end; true when the connection
    // broke before any reply.
    bool enviar(QNetworkRequest peticion, const QNetworkProxy &proxy, const QByteArray &metodo,
                const QByteArray &cuerpo, const QDeadlineTimer &plazo);
    void responderAlProxy(QAuthenticator *autenticador);
    void olvidarResultado();
    void fallar(const QString &codigo, const QString &texto);
    void entrarEnFase(Fase fase);
    void leerFinal();
    void vigilarTamano(QNetworkReply *reply);
    int plazoTotalMs() const;
    QNetworkProxy proxyPara(const QString &esquema) const;

    QNetworkAccessManager *m_red;
    QNetworkReply *m_reply = nullptr;
    IhttpGrafico *m_progreso = nullptr;
    QTimer m_vigilante;
    QTimer m_plazo;
    Fase m_fase = Fase::Conexion;
    int m_timeoutRecepcionMs = kTimeoutSegundos * 1000;
    int m_timeoutEnvioMs = kTimeoutSegundos * 1000;
    std::optional<int> m_plazoTotalMs;
    qint64 m_limiteRespuesta = kLimiteRespuestaBytes;
    bool m_respuestaExcesiva = false;
    bool m_ssl = false;
    std::optional<QNetworkProxy> m_proxyPropio;
    QString m_usuarioProxy;
    QString m_passwordProxy;
    QString m_errorProxy;
    QPointer<CuerpoPeticion> m_cuerpo;
    bool m_proxyRespondido = false;
    // The proxy refused the login, or asked for one the runner did not give.
    bool m_loginRechazado = false;

    bool m_error = false;
    QString m_codigoError;
    QString m_textoError;
    std::optional<QByteArray> m_respuesta;
    QNetworkReply::NetworkError m_errorRed = QNetworkReply::NoError;
    QString m_rechazoCertificado;
};
