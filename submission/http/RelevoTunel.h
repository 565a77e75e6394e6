#pragma once

#include <QByteArray>
#include <QNetworkProxy>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

class QTcpSocket;

// Stands between the network library and the proxy of an HTTPS request, on the loopback
// interface: each connection the library opens to it gets its own connection to the proxy, and
// the bytes pass both ways untouched, so the library still logs the tunnel in itself and TLS stays
// between the library and the server. The relay only watches the login: the library tries a
// two-step login the proxy refused again with an empty user until the connection limit, without
// a word to its caller, so a "407" that answers a login sent whole, or that comes after the legs
// a login takes, ends it here as refused.
//
// One connection at a time; the next is taken when it ends.
class RelevoTunel : public QObject
{
    Q_OBJECT

public:
    explicit RelevoTunel(const QNetworkProxy &proxy, QObject *parent = nullptr);

    // The relay as the library's proxy, with the real proxy's login.
    QNetworkProxy proxyLocal() const;
    bool escuchando() const { return m_servidor.isListening(); }

signals:
    // The proxy refused the login, or kept asking for one past the legs a login takes.
    void loginRechazado();

private:
    void aceptar();
    void leerCliente();
    void leerProxy();
    void proxyCerrado();
    void terminar();

    QTcpServer m_servidor;
    QNetworkProxy m_proxy;
    QPointer<QTcpSocket> m_cliente;
    QPointer<QTcpSocket> m_haciaProxy;
    // Until the tunnel is open, what came of the request and of the answer not yet passed on.
    bool m_abierto = false;
    QByteArray m_pedido;
    QByteArray m_respuesta;
    bool m_esperandoRespuesta = false;
    // The CONNECTs sent since the last tunnel opened, and whether the last carried a login whole.
    int m_connects = 0;
    bool m_loginEntero = false;
};
