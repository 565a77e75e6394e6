#pragma once

#include "submission/http/tfConexion.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class IhttpGrafico;
class ThttpRTC;

// Runs one request of the checker without a window: the checker's own window gets the progress
// calls, and a failure's code is translated with the checker's error texts.
class TPeticionHTTP
{
public:
    explicit TPeticionHTTP(const QString &idioma = QStringLiteral("es"));
    ~TPeticionHTTP();

    // The request to run (not owned); its server address is written back as it goes out.
    void AsignarConexion(tfConexion *conexion) { m_conexion = conexion; }
    // Absent is ignored.
    void AsignarGrafico(IhttpGrafico *grafico);

    // Prepares the runner with the request's proxy, TLS and receive limit, and the server address
    // as the main program sends it; false with the error text when there is no request.
    bool iniciar();
    // Runs the request ("POST" or "GET"); false, with the error text, for any other method. After
    // a run the failure's code and text, or the reply, are set.
    bool Ejecutar();
    void Cancelar();

    QString codigoError;
    QString textoError;
    std::optional<QByteArray> respuesta;

private:
    tfConexion *m_conexion = nullptr;
    IhttpGrafico *m_grafico = nullptr;
    QString m_idioma;
    std::unique_ptr<ThttpRTC> m_http;
};
