/*
 * Implements the login side of a forwarding proxy on a ServidorPrueba. atender picks the login
 * kind, which the CONNECT-only rule can waive, and either answers with a 407 built by desafio or
 * records the request and returns RespuestaPrueba::pasar() so the server forwards it. Basic logins
 * are read from base64 "user:password". NTLM logins take a three-leg exchange with one challenge
 * per connection number, and a Kerberos proxy never admits anyone. Every named user, right or
 * wrong, is appended to m_usuarios, and m_cerrarTrasRechazo decides whether each 407 closes its
 * connection.
 */
#include "ProxyPrueba.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QtEndian>

namespace {

const QByteArray kFirma("NTLMSSP\0", 8);
constexpr quint32 kNegociacion = 1;
constexpr quint32 kReto = 2;
constexpr quint32 kAutenticacion = 3;
// Unicode texts, a target of the domain kind, NTLM, extended session security and the target
// information that NTLMv2 signs, as a Windows proxy offers them.
constexpr quint32 kOpcionesReto = 0x00000001 | 0x00000004 | 0x00000200 | 0x00010000 | 0x00080000 | 0x00800000;
const QString kDominio = QStringLiteral("PROVA");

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

// The scheme and the NTLM message of the login a request carries; empty when it carries none.
QPair<QByteArray, QByteArray> mensaje(const PeticionRecibida &peticion)
{
    const QByteArray cabecera = peticion.cabeceras.value("proxy-authorization");
    // The scheme is the text before the first space, and the rest is base64-decoded; without a
    // space both parts are empty, which no scheme check accepts.
    const qsizetype blanco = cabecera.indexOf(' ');
    if (blanco < 0)
        return {};
    return {cabecera.left(blanco), QByteArray::fromBase64(cabecera.mid(blanco + 1).trimmed())};
}

quint32 tipo(const QByteArray &mensaje)
{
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
    const QByteArray informacion = le16(2) + le16(quint16(destino.size())) + destino + le16(0) + le16(0);
    constexpr quint32 kCabecera = 48;
    return kFirma + le32(kReto) + le16(quint16(destino.size())) + le16(quint16(destino.size())) + le32(kCabecera)
        + le32(kOpcionesReto) + reto + QByteArray(8, '\0') + le16(quint16(informacion.size()))
        + le16(quint16(informacion.size())) + le32(kCabecera + quint32(destino.size())) + destino + informacion;
}

QByteArray hmacMd5(const QByteArray &clave, const QByteArray &datos)
{
    return QMessageAuthenticationCode::hash(datos, clave, QCryptographicHash::Md5);
}

} // namespace

ProxyPrueba::ProxyPrueba(Login login, const QString &usuario, const QString &password)
    : m_login(login)
    , m_usuario(usuario)
    , m_password(password)
{
    m_servidor.responder([this](const PeticionRecibida &peticion) { return atender(peticion); });
}

RespuestaPrueba ProxyPrueba::atender(const PeticionRecibida &peticion)
{
    // Under loginSoloEnTuneles a plain request to forward needs no login.
    const Login login = m_loginSoloEnTuneles && peticion.metodo != "CONNECT" ? Login::Ninguno : m_login;
    switch (login) {
    case Login::Ninguno:
        break;
    case Login::Basic:
        if (!admiteBasic(peticion))
            return desafio({"Basic realm=\"prova\""});
        break;
    case Login::BasicSinReino:
        if (!admiteBasic(peticion))
            return desafio({"Basic"});
        break;
    case Login::Kerberos:
        // A Negotiate token counts as one login with no user name, yet every request is refused.
        if (const auto [esquema, recibido] = mensaje(peticion); esquema == "Negotiate")
            m_usuarios.append(QString());
        return desafio({"Negotiate"});
    case Login::Ntlm:
    case Login::NegotiateONtlm:
        if (const std::optional<RespuestaPrueba> respuesta = loginNtlm(peticion))
            return *respuesta;
        break;
    }
    // Reached with no login, with a good Basic login or with a proven NTLM login.
    m_admitidas.append(peticion);
    return RespuestaPrueba::pasar();
}

bool ProxyPrueba::admiteBasic(const PeticionRecibida &peticion)
{
    const auto [esquema, login] = mensaje(peticion);
    if (esquema != "Basic")
        return false;
    const qsizetype dosPuntos = login.indexOf(':');
    // The user is recorded before the check; without a colon the login fails.
    m_usuarios.append(QString::fromUtf8(login.left(dosPuntos)));
    return dosPuntos >= 0 && QString::fromUtf8(login.left(dosPuntos)) == m_usuario
        && QString::fromUtf8(login.mid(dosPuntos + 1)) == m_password;
}

std::optional<RespuestaPrueba> ProxyPrueba::loginNtlm(const PeticionRecibida &peticion)
{
    // Ntlm accepts only the "NTLM" scheme and NegotiateONtlm accepts either; a 407 offers each
    // accepted scheme in a header of its own.
    const QList<QByteArray> inicio = m_login == Login::Ntlm ? QList<QByteArray>{"NTLM"} : QList<QByteArray>{"Negotiate", "NTLM"};
    const auto [esquema, recibido] = mensaje(peticion);
    if (!inicio.contains(esquema))
        return desafio(inicio);
    switch (tipo(recibido)) {
    case kNegociacion:
        // The challenge comes back under the scheme the client used, so a Negotiate-wrapped
        // message gets a Negotiate reply.
        return retar(peticion, esquema);
    case kAutenticacion:
        if (m_retoSinFin) {
            // The user at offset 36 is recorded and the password is not checked. A new challenge
            // replaces the old one, so the login never ends.
            m_usuarios.append(deUtf16(campo(recibido, 36)));
            return retar(peticion, esquema);
        }
        // take spends the challenge; only a proven login returns empty and lets the request
        // through.
        if (m_retos.contains(peticion.conexion) && pruebaLaClave(recibido, m_retos.take(peticion.conexion)))
            return std::nullopt;
        return desafio(inicio);
    default:
        return desafio(inicio);
    }
}

RespuestaPrueba ProxyPrueba::retar(const PeticionRecibida &peticion, const QByteArray &esquema)
{
    QByteArray reto(8, '\0');
    // Eight random bytes from two 32-bit words, kept under the connection number so that only that
    // connection can answer them.
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(reto.data()), 2);
    m_retos.insert(peticion.conexion, reto);
    return desafio({esquema + ' ' + mensajeReto(reto).toBase64()});
}

bool ProxyPrueba::pruebaLaClave(const QByteArray &autenticacion, const QByteArray &reto)
{
    const QByteArray respuestaNt = campo(autenticacion, 20);
    const QString dominio = deUtf16(campo(autenticacion, 28));
    const QString usuario = deUtf16(campo(autenticacion, 36));
    // Recorded before the check, so wrong users also show up in usuarios().
    m_usuarios.append(usuario);
    if (usuario.compare(m_usuario, Qt::CaseInsensitive) != 0 || respuestaNt.size() <= 16)
        return false;
    // NTLMv2 proof: the NT key is MD4 of the password, and the v2 key is HMAC-MD5 of the
    // uppercased user plus the domain. HMAC-MD5 of the challenge plus the client blob must match
    // the first 16 response bytes; a response of 16 bytes or fewer fails earlier.
    const QByteArray claveNt = QCryptographicHash::hash(utf16(m_password), QCryptographicHash::Md4);
    const QByteArray claveV2 = hmacMd5(claveNt, utf16(usuario.toUpper() + dominio));
    const QByteArray bloque = respuestaNt.mid(16);
    return hmacMd5(claveV2, reto + bloque) == respuestaNt.left(16);
}

RespuestaPrueba ProxyPrueba::desafio(const QList<QByteArray> &valores) const
{
    RespuestaPrueba respuesta;
    respuesta.estado = 407;
    for (const QByteArray &valor : valores)
        respuesta.cabeceras.append({"Proxy-Authenticate", valor});
    respuesta.cuerpo = "cal identificar-se";
    // When cerrarTrasRechazo is off the connection stays open, which NTLM needs because the
    // challenge is bound to the connection number.
    respuesta.cerrarConexion = m_cerrarTrasRechazo;
    return respuesta;
}
