#pragma once

#include "ServidorPrueba.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// A proxy on the loopback interface that wants a login and passes what it lets through on to the
// address asked for: a request for "http://host:port/..." is forwarded there and the reply comes
// back, a CONNECT becomes a tunnel to "host:port" (see RespuestaPrueba::Accion::Pasar).
//
// A request without a login, or with a wrong one, is answered "407" with the challenge of the
// proxy's kind. An NTLM login takes three legs on one connection, as a Windows proxy has it: the
// negotiate message is answered with a challenge, and the authenticate message is let through
// when it proves the user's password against the challenge given on its own connection (NTLMv2).
// Each "407" keeps the connection open unless the proxy is told to close it.
class ProxyPrueba
{
public:
    enum class Login {
        Ninguno,
        Basic,          // "Basic realm=..."
        BasicSinReino,  // "Basic" alone, as a proxy against the standard writes it
        Ntlm,
        NegotiateONtlm, // offers "Negotiate" and "NTLM" and takes NTLM messages under either
        Kerberos,       // offers "Negotiate" alone and, having no realm behind it, lets nothing through
    };

    ProxyPrueba(Login login, const QString &usuario, const QString &password);

    QString puerto() const { return m_servidor.puerto(); }
    ServidorPrueba &servidor() { return m_servidor; }
    // Each "407" closes its connection, as some proxies do.
    void cerrarTrasRechazo(bool cerrar) { m_cerrarTrasRechazo = cerrar; }
    // Every NTLM authenticate message, right or wrong, is answered with a fresh challenge, as a
    // proxy that never settles does.
    void retoSinFin(bool sinFin) { m_retoSinFin = sinFin; }
    // Only a CONNECT is asked for the login; a request to forward passes without one.
    void loginSoloEnTuneles(bool soloTuneles) { m_loginSoloEnTuneles = soloTuneles; }
    // The requests let through, in order.
    const QList<PeticionRecibida> &admitidas() const { return m_admitidas; }
    // The user each login that came named, right or wrong, in order (the NTLM negotiate message
    // names none and is not counted).
    const QStringList &usuarios() const { return m_usuarios; }

private:
    RespuestaPrueba atender(const PeticionRecibida &peticion);
    bool admiteBasic(const PeticionRecibida &peticion);
    // Empty when the request is let through; else the answer to give it.
    std::optional<RespuestaPrueba> loginNtlm(const PeticionRecibida &peticion);
    // A challenge of its own for the request's connection.
    RespuestaPrueba retar(const PeticionRecibida &peticion, const QByteArray &esquema);
    bool pruebaLaClave(const QByteArray &autenticacion, const QByteArray &reto);
    RespuestaPrueba desafio(const QList<QByteArray> &valores) const;

    Login m_login;
    QString m_usuario;
    QString m_password;
    bool m_cerrarTrasRechazo = false;
    bool m_loginSoloEnTuneles = false;
    bool m_retoSinFin = false;
    ServidorPrueba m_servidor;
    QHash<int, QByteArray> m_retos; // the challenge given on each connection
    QList<PeticionRecibida> m_admitidas;
    QStringList m_usuarios;
};
