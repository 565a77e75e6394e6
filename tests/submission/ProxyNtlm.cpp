/*
 * Answers as an NTLM proxy through the ServidorPrueba whose responder is atender. The
 * Proxy-Authorization value is base64-decoded and sorted by message type: a negotiate message gets
 * a fresh challenge, kept under its connection number and sent in a 407; an authenticate message
 * is checked against the challenge of its own connection; anything else gets a bare "NTLM" 407.
 * Only a request that passes is recorded and handed to m_destino.
 */
#include "ProxyNtlm.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QtEndian>

namespace {

const QByteArray kFirma("NTLMSSP\0", 8);
constexpr quint32 kNegociacion = 1;
constexpr quint32 kReto = 2;
constexpr quint32 kAutenticacion = 3;
// Unicode texts, a target of the domain kind, NTLM, and the target information that NTLMv2 signs.
constexpr quint32 kOpcionesReto = 0x00000001 | 0x00000004 | 0x00000200 | 0x00010000 | 0x00800000;
const QString kDominio = QStringLiteral("PROVA");

// Each UTF-16 unit is written low byte first, as NTLM writes Unicode text, so "PROVA" gives 10
// bytes.
QByteArray utf16(const QString &texto)
{
    QByteArray bytes;
    for (const QChar c : texto) {
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

QString deUtf16(const QByteArray &bytes)
{
    QString texto;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        texto += QChar(quint16(quint8(bytes[i]) | quint8(bytes[i + 1]) << 8));
    return texto;
}

QByteArray le16(quint16 valor)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(valor, bytes.data());
    return bytes;
}

QByteArray le32(quint32 valor)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(valor, bytes.data());
    return bytes;
}

// The message of the "NTLM" login a request carries; empty when it carries none.
QByteArray mensaje(const PeticionRecibida &peticion)
{
    // Header names are lowercased when a request is parsed, hence the lowercase lookup.
    const QByteArray cabecera = peticion.cabeceras.value("proxy-authorization");
    return cabecera.startsWith("NTLM ") ? QByteArray::fromBase64(cabecera.mid(5).trimmed()) : QByteArray();
}

quint32 tipo(const QByteArray &mensaje)
{
    // Reads the message type after the 8-byte signature; short or unsigned input gives 0, which
    // atender refuses.
    return mensaje.size() >= 12 && mensaje.startsWith(kFirma) ? qFromLittleEndian<quint32>(mensaje.constData() + 8) : 0;
}

// The field a message describes at this place (length, room, offset); empty when out of bounds.
QByteArray campo(const QByteArray &mensaje, qsizetype lugar)
{
    if (mensaje.size() < lugar + 8)
        return {};
    const quint16 longitud = qFromLittleEndian<quint16>(mensaje.constData() + lugar);
    const quint32 desde = qFromLittleEndian<quint32>(mensaje.constData() + lugar + 4);
    return desde + longitud <= quint64(mensaje.size()) ? mensaje.mid(desde, longitud) : QByteArray();
}

QByteArray mensajeReto(const QByteArray &reto)
{
    const QByteArray destino = utf16(kDominio);
    // Holds one pair of id 2 (the NetBIOS domain name) plus the zero terminator: 2 + 2 + 10 + 2 +
    // 2 = 18 bytes.
    const QByteArray informacion = le16(2) + le16(quint16(destino.size())) + destino + le16(0) + le16(0);
    // Signature, type, target name descriptor, flags, challenge, reserved and target information
    // descriptor take 8+4+8+4+8+8+8 = 48 bytes, so the target name sits at 48 and the target
    // information at 58.
    constexpr quint32 kCabecera = 48;
    return kFirma + le32(kReto) + le16(quint16(destino.size())) + le16(quint16(destino.size())) + le32(kCabecera)
        + le32(kOpcionesReto) + reto + QByteArray(8, '\0') + le16(quint16(informacion.size()))
        + le16(quint16(informacion.size())) + le32(kCabecera + quint32(destino.size())) + destino + informacion;
}

QByteArray hmacMd5(const QByteArray &clave, const QByteArray &datos)
{
    return QMessageAuthenticationCode::hash(datos, clave, QCryptographicHash::Md5);
}

RespuestaPrueba desafio(const QByteArray &valor)
{
    RespuestaPrueba respuesta;
    respuesta.estado = 407;
    respuesta.cabeceras = {{"Proxy-Authenticate", valor}};
    respuesta.cuerpo = "cal identificar-se";
    respuesta.mantenerConexion = true;
    return respuesta;
}

} // namespace

ProxyNtlm::ProxyNtlm(const QString &usuario, const QString &password)
    : m_usuario(usuario)
    , m_password(password)
    , m_destino([](const PeticionRecibida &) { return RespuestaPrueba{}; })
{
    m_servidor.responder([this](const PeticionRecibida &peticion) { return atender(peticion); });
}

RespuestaPrueba ProxyNtlm::atender(const PeticionRecibida &peticion)
{
    const QByteArray recibido = mensaje(peticion);
    switch (tipo(recibido)) {
    case kNegociacion: {
        QByteArray reto(8, '\0');
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(reto.data()), 2);
        m_retos.insert(peticion.conexion, reto);
        return desafio("NTLM " + mensajeReto(reto).toBase64());
    }
    case kAutenticacion:
        // take spends the challenge, so a second authenticate, or one on a connection that never
        // negotiated, gets a bare 407.
        if (m_retos.contains(peticion.conexion) && pruebaLaClave(recibido, m_retos.take(peticion.conexion))) {
            m_admitidas.append(peticion);
            return m_destino(peticion);
        }
        return desafio("NTLM");
    default:
        return desafio("NTLM");
    }
}

bool ProxyNtlm::pruebaLaClave(const QByteArray &autenticacion, const QByteArray &reto) const
{
    // Offsets 20, 28 and 36 hold the NT response, domain and user descriptors of an authenticate
    // message.
    const QByteArray respuestaNt = campo(autenticacion, 20);
    const QString dominio = deUtf16(campo(autenticacion, 28));
    const QString usuario = deUtf16(campo(autenticacion, 36));
    if (usuario.compare(m_usuario, Qt::CaseInsensitive) != 0 || respuestaNt.size() <= 16)
        return false;
    // NTLMv2: MD4 of the password gives the NT key, and HMAC-MD5 under it of the uppercased user
    // plus the domain as sent gives the v2 key. The first 16 response bytes must then equal
    // HMAC-MD5 of the challenge plus the client blob that follows them.
    const QByteArray claveNt = QCryptographicHash::hash(utf16(m_password), QCryptographicHash::Md4);
    const QByteArray claveV2 = hmacMd5(claveNt, utf16(usuario.toUpper() + dominio));
    const QByteArray bloque = respuestaNt.mid(16);
    return hmacMd5(claveV2, reto + bloque) == respuestaNt.left(16);
}
