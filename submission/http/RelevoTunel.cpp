/*
 * A loopback relay that takes one connection from the network library at a time, opens its own
 * socket to the real proxy and forwards bytes both ways. Until a tunnel opens, each CONNECT head
 * is forwarded whole once loginDe has classified its Proxy-Authorization. Each answer head from
 * the proxy is held until it is complete, so that estadoDe can read its status. A 407 that answers
 * a whole login, or that comes on the third CONNECT, emits loginRechazado and drops both sockets.
 * After a 200 everything passes untouched, and terminar frees the relay for the next pending
 * connection.
 */
#include "submission/http/RelevoTunel.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QtEndian>

namespace {

const QByteArray kFinCabecera("\r\n\r\n");
// A CONNECT and a proxy's answer head are short: more is no HTTP.
constexpr qsizetype kCabeceraMaxima = 64 * 1024;
// The bare CONNECT and the two legs of a login carried by the connection (NTLM, Negotiate).
constexpr int kConnectsPorTunel = 3;

// The login a request head carries: absent, a first leg that only opens a two-step login (an NTLM
// negotiate message, under either scheme), or a login sent whole.
enum class Login { Ninguno, PrimerPaso, Entero };

// The header is searched lowercased and preceded by CRLF, so the request line never matches. A
// value with no space, or with a scheme other than NTLM or Negotiate, counts as whole: "Basic
// dXNlcg==" is whole, and so is a bare "NTLM". Under those two schemes the token counts as a first
// leg only when it decodes to an NTLMSSP message whose little-endian type field (bytes 8 to 11) is
// 1. Any other token, such as an NTLM type-3 message, counts as whole.
Login loginDe(const QByteArray &cabecera)
{
    const QByteArray nombre("\r\nproxy-authorization:");
    const qsizetype desde = cabecera.toLower().indexOf(nombre);
    if (desde < 0)
        return Login::Ninguno;
    const qsizetype inicio = desde + nombre.size();
    const qsizetype fin = cabecera.indexOf("\r\n", inicio);
    const QByteArray valor = cabecera.sliced(inicio, (fin < 0 ? cabecera.size() : fin) - inicio).trimmed();
    const qsizetype blanco = valor.indexOf(' ');
    const QByteArray esquema = valor.left(blanco).toLower();
    if (blanco < 0 || (esquema != "ntlm" && esquema != "negotiate"))
        return Login::Entero;
    const QByteArray mensaje = QByteArray::fromBase64(valor.mid(blanco + 1).trimmed());
    const bool negociacion = mensaje.size() >= 12 && mensaje.startsWith(QByteArrayView("NTLMSSP\0", 8))
        && qFromLittleEndian<quint32>(mensaje.constData() + 8) == 1;
    return negociacion ? Login::PrimerPaso : Login::Entero;
}

// Reads the three characters after the first space, so "HTTP/1.1 407 Proxy Authentication
// Required" gives 407. A head with no space, or a code that is not a number, gives 0, which is
// neither 200 nor 407 and is passed on as it stands.
int estadoDe(const QByteArray &cabecera)
{
    // "HTTP/1.1 407 ..."
    const qsizetype blanco = cabecera.indexOf(' ');
    return blanco < 0 ? 0 : cabecera.mid(blanco + 1, 3).toInt();
}

} // namespace

RelevoTunel::RelevoTunel(const QNetworkProxy &proxy, QObject *parent)
    : QObject(parent)
    , m_proxy(proxy)
{
    m_servidor.setMaxPendingConnections(1);
    connect(&m_servidor, &QTcpServer::newConnection, this, &RelevoTunel::aceptar);
    // Port 0 lets the system choose a free port, and proxyLocal reads the chosen one back;
    // escuchando tells the caller whether listening worked.
    m_servidor.listen(QHostAddress::LocalHost, 0);
}

QNetworkProxy RelevoTunel::proxyLocal() const
{
    // Carries the real proxy's user and password, so the library builds its login for the real
    // proxy and sends it through the relay.
    return QNetworkProxy(QNetworkProxy::HttpProxy, m_servidor.serverAddress().toString(), m_servidor.serverPort(),
                         m_proxy.user(), m_proxy.password());
}

void RelevoTunel::aceptar()
{
    // A second connection waits while one is being relayed; terminar calls back here once the
    // current one ends.
    if (m_cliente)
        return;
    m_cliente = m_servidor.nextPendingConnection();
    if (!m_cliente)
        return;
    m_servidor.pauseAccepting();
    // State from the previous connection is cleared here. m_connects is not cleared, so CONNECTs
    // keep counting across connections until a tunnel opens.
    m_abierto = false;
    m_esperandoRespuesta = false;
    m_pedido.clear();
    m_respuesta.clear();
    m_haciaProxy = new QTcpSocket(this);
    // The socket to the proxy must not pick up the application-wide proxy setting.
    m_haciaProxy->setProxy(QNetworkProxy::NoProxy);
    connect(m_cliente, &QTcpSocket::readyRead, this, &RelevoTunel::leerCliente);
    connect(m_cliente, &QTcpSocket::disconnected, this, &RelevoTunel::terminar);
    // Bytes the library sends before the proxy socket is connected stay in the client socket;
    // connected runs leerCliente again to forward them.
    connect(m_haciaProxy, &QTcpSocket::connected, this, &RelevoTunel::leerCliente);
    connect(m_haciaProxy, &QTcpSocket::readyRead, this, &RelevoTunel::leerProxy);
    connect(m_haciaProxy, &QTcpSocket::disconnected, this, &RelevoTunel::proxyCerrado);
    connect(m_haciaProxy, &QTcpSocket::errorOccurred, this, &RelevoTunel::proxyCerrado);
    m_haciaProxy->connectToHost(m_proxy.hostName(), m_proxy.port());
}

void RelevoTunel::leerCliente()
{
    if (!m_cliente || !m_haciaProxy || m_haciaProxy->state() != QAbstractSocket::ConnectedState)
        return;
    if (m_abierto) {
        m_haciaProxy->write(m_cliente->readAll());
        return;
    }
    // Each CONNECT is passed on whole, once its login is known.
    m_pedido += m_cliente->readAll();
    qsizetype fin;
    // One read may hold several heads. Each is forwarded in turn, and the last one sets the login
    // kind and the count that the next answer is judged by.
    while ((fin = m_pedido.indexOf(kFinCabecera)) >= 0) {
        const QByteArray cabecera = m_pedido.left(fin + kFinCabecera.size());
        m_pedido.remove(0, cabecera.size());
        ++m_connects;
        m_loginEntero = loginDe(cabecera) == Login::Entero;
        m_esperandoRespuesta = true;
        m_respuesta.clear();
        m_haciaProxy->write(cabecera);
    }
    // A partial head over 64 KiB with no blank line is not HTTP, so both sockets are dropped.
    if (m_pedido.size() > kCabeceraMaxima)
        terminar();
}

void RelevoTunel::leerProxy()
{
    if (!m_cliente || !m_haciaProxy)
        return;
    // With no answer head awaited, bytes (the body of a 407, or tunnel data) go straight to the
    // library.
    if (!m_esperandoRespuesta) {
        m_cliente->write(m_haciaProxy->readAll());
        return;
    }
    m_respuesta += m_haciaProxy->readAll();
    const qsizetype fin = m_respuesta.indexOf(kFinCabecera);
    if (fin < 0) {
        // The same 64 KiB bound applies to an answer head from the proxy.
        if (m_respuesta.size() > kCabeceraMaxima)
            terminar();
        return;
    }
    const int estado = estadoDe(m_respuesta);
    // Example: an NTLM negotiate (a first leg, count 1) meeting a 407 is passed on, and so is a
    // bare CONNECT, because the library needs the challenge. The type-3 message that follows
    // (whole, count 2) meeting a 407 is refused. A third CONNECT meeting a 407 is refused whatever
    // it carried.
    if (estado == 407 && (m_loginEntero || m_connects >= kConnectsPorTunel)) {
        emit loginRechazado();
        terminar();
        return;
    }
    // What follows the head (the rest of a "407", or the tunnel) passes untouched.
    m_esperandoRespuesta = false;
    // Only a 200 opens the tunnel and restarts the count. Any other answer is passed on, and the
    // library may send another CONNECT on the same connection.
    if (estado == 200) {
        m_abierto = true;
        m_connects = 0;
    }
    // The whole buffer goes: the head and anything that came after it in the same read.
    m_cliente->write(m_respuesta);
    m_respuesta.clear();
}

void RelevoTunel::proxyCerrado()
{
    if (!m_cliente || !m_haciaProxy)
        return;
    // An answer that came whole before the close counts; then the library sees the close.
    leerProxy();
    // leerProxy may have called terminar, so the client pointer is checked again.
    if (m_cliente)
        m_cliente->disconnectFromHost();
}

void RelevoTunel::terminar()
{
    // Each socket's signals to this relay are cut before abort, so the abort does not enter
    // terminar or proxyCerrado again. Deletion is deferred because this may run inside one of
    // those sockets' own signals.
    for (QTcpSocket *socket : {m_cliente.data(), m_haciaProxy.data()}) {
        if (!socket)
            continue;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    m_cliente = nullptr;
    m_haciaProxy = nullptr;
    m_servidor.resumeAccepting();
    // A connection that queued in the meantime is taken now, since its newConnection signal may
    // have fired while m_cliente was still busy.
    if (m_servidor.hasPendingConnections())
        aceptar();
}
