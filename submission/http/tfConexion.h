#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// One request to a server and its outcome. The caller fills the request part, runs the record
// through the connection dialog and reads the outcome from the same record. The proxy password
// lives here in memory only: nothing may log or show it.
struct tfConexion
{
    // Host; every "http://" and "https://" in it is removed before use ("https://" asks for TLS).
    QString servidor;
    // Decimal port; empty means the scheme's own ("443" with TLS, "80" without).
    QString puerto;
    // Path of the service; a missing leading "/" is added.
    QString ruta;
    bool ssl = false;
    // "POST" or "GET".
    QString metodo = QStringLiteral("POST");
    // Empty: no proxy of the program's own (the machine's proxy, when it names one, is used).
    QString proxyServidor;
    // Empty means "80".
    QString proxyPuerto;
    QString proxyUsuario;
    QString proxyPassword;
    // Request fields, one "name=value" line each, in sending order.
    QStringList parametros;

    // The body of a reply with status 200; absent after any failure.
    std::optional<QByteArray> respuesta;
    // Empty on success; otherwise the HTTP status number, or "0" when the exchange broke without
    // one (refused, not found, TLS refused, time-out, cancelled).
    QString codigoError;
    // The user message for codigoError.
    QString textoError;
    // Seconds the server may stay silent while answering; 0 keeps the default of 20 s.
    int timeoutRecepcion = 0;
};
