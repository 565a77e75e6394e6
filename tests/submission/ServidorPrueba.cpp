/*
 * Runs a small HTTP/1.1 server on the loopback interface, over plain TCP or TLS. aceptar numbers
 * each connection and feeds its bytes to leer. leer buffers them per socket, cuts out each whole
 * request with extraerPeticion, records it and asks m_responder for a RespuestaPrueba. contestar
 * turns that answer into a reply, a silence, a close or a cut, possibly delayed or sent a byte at
 * a time, while pasar turns the connection into a forwarder or a CONNECT tunnel.
 * AutoridadPrueba::crear builds a test authority and server certificate with the openssl tool.
 */
#include "ServidorPrueba.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace {

// Gives the reason phrase for the status line; a status not listed gets "Estado", so 503 is sent
// as "HTTP/1.1 503 Estado".
QByteArray frase(int estado)
{
    switch (estado) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    case 407: return "Proxy Authentication Required";
    case 500: return "Internal Server Error";
    default: return "Estado";
    }
}

// The request at the head of the buffer, once it is whole; removed from the buffer.
bool extraerPeticion(QByteArray &buffer, PeticionRecibida &peticion)
{
    // Nothing is taken until the blank line after the headers has arrived.
    const qsizetype finCabecera = buffer.indexOf("\r\n\r\n");
    if (finCabecera < 0)
        return false;
    // Splitting on '\n' and trimming drops the '\r' of each line. The first line gives method and
    // target, and header names are trimmed and lowercased so that lookups use lowercase.
    const QList<QByteArray> lineas = buffer.left(finCabecera).split('\n');
    const QList<QByteArray> primera = lineas.value(0).trimmed().split(' ');
    PeticionRecibida leida;
    leida.metodo = primera.value(0);
    leida.destino = primera.value(1);
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const qsizetype dosPuntos = lineas[i].indexOf(':');
        if (dosPuntos > 0)
            leida.cabeceras.insert(lineas[i].left(dosPuntos).trimmed().toLower(), lineas[i].mid(dosPuntos + 1).trimmed());
    }
    // No content-length means no body. With the blank line found at 96 and a length of 10, the
    // request needs 96 + 4 + 10 = 110 buffered bytes, and it stays in the buffer until then.
    const qsizetype longitud = leida.cabeceras.value("content-length", "0").toLongLong();
    if (buffer.size() < finCabecera + 4 + longitud)
        return false;
    leida.cuerpo = buffer.mid(finCabecera + 4, longitud);
    // Only this request is removed, so pipelined requests after it stay for the next call.
    buffer.remove(0, finCabecera + 4 + longitud);
    peticion = leida;
    return true;
}

// The request as a proxy forwards it: the path in place of the whole address, no login of the
// proxy's, and the connection closed after the reply.
QByteArray reenviada(const PeticionRecibida &peticion)
{
    const QUrl url(QString::fromLatin1(peticion.destino));
    QByteArray texto = peticion.metodo + ' ' + url.path(QUrl::FullyEncoded).toLatin1();
    if (url.hasQuery())
        texto += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    texto += " HTTP/1.1\r\n";
    for (auto cabecera = peticion.cabeceras.cbegin(); cabecera != peticion.cabeceras.cend(); ++cabecera) {
        // Header keys are lowercase, so this drops every proxy-* header and the client's
        // connection header; a single closing connection header is added afterwards.
        if (!cabecera.key().startsWith("proxy-") && cabecera.key() != "connection")
            texto += cabecera.key() + ": " + cabecera.value() + "\r\n";
    }
    return texto + "connection: close\r\n\r\n" + peticion.cuerpo;
}

} // namespace

ServidorPrueba::ServidorPrueba(quint16 puerto)
    : m_servidor(std::make_unique<QTcpServer>())
{
    escuchar(puerto);
}

ServidorPrueba::ServidorPrueba(const QSslCertificate &certificado, const QSslKey &clave, quint16 puerto)
{
    auto servidor = std::make_unique<QSslServer>();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificado);
    tls.setPrivateKey(clave);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    servidor->setSslConfiguration(tls);
    m_servidor = std::move(servidor);
    escuchar(puerto);
}

ServidorPrueba::~ServidorPrueba() = default;

void ServidorPrueba::escuchar(quint16 puerto)
{
    m_responder = [](const PeticionRecibida &) { return RespuestaPrueba{}; };
    connect(m_servidor.get(), &QTcpServer::pendingConnectionAvailable, this, &ServidorPrueba::aceptar);
    m_servidor->listen(QHostAddress::LocalHost, puerto);
}

QString ServidorPrueba::puerto() const
{
    return QString::number(m_servidor->serverPort());
}

bool ServidorPrueba::escuchando() const
{
    return m_servidor->isListening();
}

void ServidorPrueba::aceptar()
{
    // Drains every pending connection. Each gets the next number from m_conexiones, and
    // PeticionRecibida::conexion carries that number to the responder.
    while (QTcpSocket *socket = m_servidor->nextPendingConnection()) {
        m_numeros.insert(socket, ++m_conexiones);
        // The socket is parented to the server so it dies with it. On disconnect it is deleted
        // later, and its destruction drops its buffer, header flag, number and forward entry.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { leer(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] {
            m_buffers.remove(socket);
            m_cabeceraLeida.remove(socket);
            m_numeros.remove(socket);
            m_pasadas.remove(socket);
        });
        // Called at once so that data already on the socket is handled without waiting for another
        // readyRead.
        leer(socket);
    }
}

void ServidorPrueba::leer(QTcpSocket *socket)
{
    if (QTcpSocket *destino = m_pasadas.value(socket)) {
        destino->write(socket->readAll());
        return;
    }
    // Kept per connection and appended to in place, so a large body is not copied on every read.
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // What is not HTTP (a TLS greeting, say) gets the answer a real web server gives it.
    if (!buffer.isEmpty() && !(buffer[0] >= 'A' && buffer[0] <= 'Z')) {
        socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    const qsizetype finCabecera = buffer.indexOf("\r\n\r\n");
    if (finCabecera >= 0 && !m_cabeceraLeida.contains(socket)) {
        m_cabeceraLeida.insert(socket);
        ++m_conCabecera;
    }
    // With m_cortarDuranteElCuerpo set, the connection is aborted as soon as any byte past the
    // header arrives, before the request is recorded.
    if (m_cortarDuranteElCuerpo && finCabecera >= 0 && buffer.size() > finCabecera + 4) {
        socket->abort();
        return;
    }
    PeticionRecibida peticion;
    // The m_pasadas test comes first because pasar removes this socket's buffer entry; after a
    // forward the loop stops without touching the reference again. Several requests in one read
    // are answered in order.
    while (!m_pasadas.contains(socket) && extraerPeticion(buffer, peticion)) {
        peticion.conexion = m_numeros.value(socket);
        m_peticiones.append(peticion);
        const RespuestaPrueba respuesta = m_responder(peticion);
        if (respuesta.accion == RespuestaPrueba::Accion::Pasar)
            pasar(socket, peticion);
        else
            contestar(socket, respuesta);
    }
}

void ServidorPrueba::pasar(QTcpSocket *socket, const PeticionRecibida &peticion)
{
    const bool tunel = peticion.metodo == "CONNECT";
    const QUrl url(tunel ? QStringLiteral("//") + QString::fromLatin1(peticion.destino) : QString::fromLatin1(peticion.destino));
    auto *destino = new QTcpSocket(socket);
    m_pasadas.insert(socket, destino);
    // What the client sends after the request goes on once the connection behind is there.
    QByteArray pendiente = (tunel ? QByteArray() : reenviada(peticion)) + m_buffers.take(socket);
    auto respondido = std::make_shared<bool>(false);
    connect(destino, &QTcpSocket::connected, destino, [destino, pendiente] { destino->write(pendiente); });
    connect(destino, &QTcpSocket::readyRead, socket, [socket, destino, respondido] {
        *respondido = true;
        socket->write(destino->readAll());
    });
    // If the far side ends after sending something, the client gets a graceful close; if it ends
    // or fails before any reply, the client connection is aborted.
    const auto fin = [socket, respondido] {
        if (*respondido)
            socket->disconnectFromHost();
        else
            socket->abort();
    };
    connect(destino, &QTcpSocket::disconnected, socket, fin);
    connect(destino, &QTcpSocket::errorOccurred, socket, fin);
    connect(socket, &QTcpSocket::disconnected, destino, [destino] { destino->abort(); });
    if (tunel)
        socket->write("HTTP/1.1 200 Connection established\r\n\r\n");
    destino->connectToHost(url.host(), quint16(url.port(80)));
}

void ServidorPrueba::cortarConexiones()
{
    const QList<QTcpSocket *> abiertas = m_numeros.keys();
    for (QTcpSocket *socket : abiertas)
        socket->abort();
}

void ServidorPrueba::contestar(QTcpSocket *socket, const RespuestaPrueba &respuesta)
{
    switch (respuesta.accion) {
    // Callar leaves the connection open with no reply; Cerrar and Cortar close it gracefully or
    // abruptly after retrasoMs, also with no reply.
    case RespuestaPrueba::Accion::Callar:
        return;
    case RespuestaPrueba::Accion::Cerrar:
        QTimer::singleShot(respuesta.retrasoMs, socket, [socket] { socket->disconnectFromHost(); });
        return;
    case RespuestaPrueba::Accion::Cortar:
        QTimer::singleShot(respuesta.retrasoMs, socket, [socket] { socket->abort(); });
        return;
    case RespuestaPrueba::Accion::Responder:
        break;
    }
    QByteArray texto = "HTTP/1.1 " + QByteArray::number(respuesta.estado) + ' ' + frase(respuesta.estado) + "\r\n";
    for (const auto &[nombre, valor] : respuesta.cabeceras)
        texto += nombre + ": " + valor + "\r\n";
    texto += "Content-Type: text/plain\r\n";
    if (!respuesta.sinLongitud)
        texto += "Content-Length: " + QByteArray::number(respuesta.cuerpo.size()) + "\r\n";
    // A body without a declared length ends only when the connection closes.
    const bool cerrar = respuesta.cerrarConexion || respuesta.sinLongitud;
    texto += cerrar ? "Connection: close\r\n\r\n" : "\r\n";
    if (respuesta.goteoMs <= 0) {
        // The whole reply goes out in one write after retrasoMs. The timer is parented to the
        // socket, so nothing is sent if the socket goes first.
        QTimer::singleShot(respuesta.retrasoMs, socket, [socket, texto = texto + respuesta.cuerpo, cerrar] {
            socket->write(texto);
            if (cerrar)
                socket->disconnectFromHost();
        });
        return;
    }
    // Dripping: the header goes at once and the body one byte per tick. With goteoMs 50 and a
    // 4-byte body, the bytes leave at 50, 100, 150 and 200 ms, and at 250 ms the timer stops and
    // the connection closes if asked.
    socket->write(texto);
    auto *goteo = new QTimer(socket);
    connect(goteo, &QTimer::timeout, socket, [socket, goteo, cuerpo = respuesta.cuerpo, cerrar, enviados = qsizetype(0)]() mutable {
        if (enviados == cuerpo.size()) {
            goteo->stop();
            if (cerrar)
                socket->disconnectFromHost();
            return;
        }
        socket->write(cuerpo.mid(enviados++, 1));
    });
    goteo->start(respuesta.goteoMs);
}

AutoridadPrueba AutoridadPrueba::crear(QString &error, Defecto defecto)
{
    // The temporary folder and its files are removed when crear returns, so everything needed is
    // read back before then.
    QTemporaryDir carpeta;
    const auto ruta = [&carpeta](const char *nombre) { return carpeta.filePath(QLatin1String(nombre)); };
    const QString nombre = defecto == Defecto::OtroNombre ? QStringLiteral("altre.prova") : QStringLiteral("127.0.0.1");
    const QString alternativo = (defecto == Defecto::OtroNombre ? QStringLiteral("DNS:") : QStringLiteral("IP:")) + nombre;
    QFile extensiones(ruta("servidor.ext"));
    if (!extensiones.open(QIODevice::WriteOnly)
        || extensiones.write("subjectAltName=" + alternativo.toLatin1() + "\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n") < 0) {
        error = QStringLiteral("cannot write the extensions file");
        return AutoridadPrueba();
    }
    extensiones.close();

    // A P-256 elliptic-curve key written unencrypted (-nodes), so QSslKey can load it without a
    // passphrase.
    const QStringList claveEc = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                                 QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    QList<QStringList> pasos = {
        QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + claveEc
            + QStringList{QStringLiteral("-keyout"), ruta("ca.key"), QStringLiteral("-out"), ruta("ca.pem"),
                          QStringLiteral("-days"), QStringLiteral("30"), QStringLiteral("-subj"), QStringLiteral("/CN=Autoritat de prova"),
                          QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                          QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
    };
    if (defecto == Defecto::Autofirmado) {
        // Signed with its own key: the authority above is trusted but did not sign it.
        pasos.append(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + claveEc
                     + QStringList{QStringLiteral("-keyout"), ruta("servidor.key"), QStringLiteral("-out"), ruta("servidor.pem"),
                                   QStringLiteral("-days"), QStringLiteral("30"), QStringLiteral("-subj"), QStringLiteral("/CN=") + nombre,
                                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=") + alternativo});
    } else {
        pasos.append(QStringList{QStringLiteral("req")} + claveEc
                     + QStringList{QStringLiteral("-keyout"), ruta("servidor.key"), QStringLiteral("-out"), ruta("servidor.csr"),
                                   QStringLiteral("-subj"), QStringLiteral("/CN=") + nombre});
        // A negative number of days ends the validity before the certificate is used.
        pasos.append(QStringList{QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), ruta("servidor.csr"),
                                 QStringLiteral("-CA"), ruta("ca.pem"), QStringLiteral("-CAkey"), ruta("ca.key"),
                                 QStringLiteral("-CAcreateserial"), QStringLiteral("-days"),
                                 defecto == Defecto::Caducado ? QStringLiteral("-1") : QStringLiteral("30"),
                                 QStringLiteral("-extfile"), ruta("servidor.ext"), QStringLiteral("-out"), ruta("servidor.pem")});
    }
    for (const QStringList &argumentos : pasos) {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"), argumentos);
        // Each step gets 30 seconds. A timeout, a crash or a non-zero exit returns an empty
        // AutoridadPrueba, with the command and its error output in error.
        if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
            error = QStringLiteral("openssl %1: %2").arg(argumentos.join(QLatin1Char(' ')),
                                                       QString::fromLocal8Bit(openssl.readAllStandardError()));
            return AutoridadPrueba();
        }
    }

    const auto leer = [&ruta](const char *nombre) {
        QFile fichero(ruta(nombre));
        return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
    };
    AutoridadPrueba autoridad;
    autoridad.autoridadPem = leer("ca.pem");
    autoridad.certificado = QSslCertificate(leer("servidor.pem"), QSsl::Pem);
    autoridad.clave = QSslKey(leer("servidor.key"), QSsl::Ec, QSsl::Pem);
    // A null certificate or key sets error, but the autoridad is still returned as read.
    if (autoridad.certificado.isNull() || autoridad.clave.isNull())
        error = QStringLiteral("openssl wrote no usable certificate or key");
    return autoridad;
}
