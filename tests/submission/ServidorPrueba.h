#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>

#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

// A request as the test server read it. Header names are kept in lower case.
struct PeticionRecibida
{
    QByteArray metodo;
    QByteArray destino; // the request target: a path, or a whole address when sent to a proxy
    QMap<QByteArray, QByteArray> cabeceras;
    QByteArray cuerpo;
    // The connection it came on, counted from 1 in the order they were accepted.
    int conexion = 0;
};

// What the test server does with a request.
struct RespuestaPrueba
{
    // Cerrar closes the connection in good order (over TLS, saying goodbye first); Cortar drops
    // it at once, as a crashed server or a broken line does. Pasar, as a proxy does, answers a
    // CONNECT with "200" and turns the connection into a tunnel to where it asked to go, and
    // forwards any other request to the server its address names and its reply back; when that
    // server drops the request without a reply, the connection is dropped too.
    enum class Accion { Responder, Cerrar, Cortar, Callar, Pasar };
    Accion accion = Accion::Responder;
    int estado = 200;
    QByteArray cuerpo;
    QList<QPair<QByteArray, QByteArray>> cabeceras;
    // How long the server works on the request before it answers or closes.
    int retrasoMs = 0;
    // Above 0: the body goes out one byte at a time, this many milliseconds apart.
    int goteoMs = 0;
    // The body's length is not declared: it ends when the connection closes.
    bool sinLongitud = false;
    // The connection is closed after the reply, as a server that keeps none does. Otherwise it
    // stays open for the client's next request, as HTTP/1.1 servers keep it.
    bool cerrarConexion = false;

    static RespuestaPrueba con(Accion accion)
    {
        RespuestaPrueba respuesta;
        respuesta.accion = accion;
        return respuesta;
    }
    static RespuestaPrueba cerrar() { return con(Accion::Cerrar); }
    static RespuestaPrueba cortar() { return con(Accion::Cortar); }
    static RespuestaPrueba callar() { return con(Accion::Callar); }
    static RespuestaPrueba pasar() { return con(Accion::Pasar); }
};

// A small HTTP/1.1 server on the loopback interface, served by the test's own event loop (the
// client waits in a nested loop on the same thread). It answers every request through the
// responder, keeping the connection open after a reply unless the reply closes it, and keeps what
// it read.
class ServidorPrueba : public QObject
{
    Q_OBJECT

public:
    using Responder = std::function<RespuestaPrueba(const PeticionRecibida &)>;

    // Plain HTTP, on the given port or (0) on any free one.
    explicit ServidorPrueba(quint16 puerto = 0);
    // HTTPS with this certificate and key.
    ServidorPrueba(const QSslCertificate &certificado, const QSslKey &clave, quint16 puerto = 0);
    ~ServidorPrueba() override;

    QString puerto() const;
    // False when the port could not be taken.
    bool escuchando() const;
    void responder(Responder responder) { m_responder = std::move(responder); }

    // Drops every connection, as a broken line does, once a request's header and the first part
    // of its body have arrived, while the rest is still coming.
    void cortarDuranteElCuerpo(bool cortar) { m_cortarDuranteElCuerpo = cortar; }

    // Drops every connection open now, passed ones with the connection behind them.
    void cortarConexiones();

    const QList<PeticionRecibida> &peticiones() const { return m_peticiones; }
    // Connections accepted, whether or not a request could be read from them.
    int conexiones() const { return m_conexiones; }
    // Connections on which a request's header arrived, whether or not its body did.
    int cabeceras() const { return m_conCabecera; }

private:
    void escuchar(quint16 puerto);
    void aceptar();
    void leer(QTcpSocket *socket);
    void contestar(QTcpSocket *socket, const RespuestaPrueba &respuesta);
    void pasar(QTcpSocket *socket, const PeticionRecibida &peticion);

    std::unique_ptr<QTcpServer> m_servidor;
    Responder m_responder;
    QList<PeticionRecibida> m_peticiones;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QSet<QTcpSocket *> m_cabeceraLeida;
    QHash<QTcpSocket *, int> m_numeros;
    // Where each passed connection goes on to.
    QHash<QTcpSocket *, QTcpSocket *> m_pasadas;
    int m_conexiones = 0;
    int m_conCabecera = 0;
    bool m_cortarDuranteElCuerpo = false;
};

// One private certificate authority and a server certificate it signed for 127.0.0.1, made with
// the openssl command in a temporary folder.
struct AutoridadPrueba
{
    // What is wrong with the server's certificate, if anything.
    enum class Defecto { Ninguno, Caducado, OtroNombre, Autofirmado };

    QByteArray autoridadPem;
    QSslCertificate certificado;
    QSslKey clave;

    // Empty members when openssl failed; the error text says why.
    static AutoridadPrueba crear(QString &error, Defecto defecto = Defecto::Ninguno);
};
