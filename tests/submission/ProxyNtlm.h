#pragma once

#include "ServidorPrueba.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// A proxy on the loopback interface that wants an NTLM login, as a Windows proxy does: the login
// takes three legs on one connection. A request without a login is answered "407" with "NTLM";
// the negotiate message with a challenge; the authenticate message is let through when it proves
// the user's password against the challenge given on its own connection (NTLMv2), and refused
// with "407" otherwise. Each "407" keeps the connection open. A request let through is answered
// by the responder, as the server behind the proxy answers it.
class ProxyNtlm
{
public:
    ProxyNtlm(const QString &usuario, const QString &password);

    QString puerto() const { return m_servidor.puerto(); }
    ServidorPrueba &servidor() { return m_servidor; }
    void responder(ServidorPrueba::Responder responder) { m_destino = std::move(responder); }
    // The requests let through, in order.
    const QList<PeticionRecibida> &admitidas() const { return m_admitidas; }

private:
    RespuestaPrueba atender(const PeticionRecibida &peticion);
    bool pruebaLaClave(const QByteArray &autenticacion, const QByteArray &reto) const;

    QString m_usuario;
    QString m_password;
    ServidorPrueba m_servidor;
    ServidorPrueba::Responder m_destino;
    QHash<int, QByteArray> m_retos; // the challenge given on each connection
    QList<PeticionRecibida> m_admitidas;
};
