#pragma once

#include "ServidorPrueba.h"
#include "submission/http/tfConexion.h"

#include <QByteArray>
#include <QList>
#include <QPair>

// Takes the machine's proxy out of the environment for one test (and puts it back), so requests
// to the loopback server go direct unless the test names a proxy itself.
class SinProxySistema
{
public:
    SinProxySistema()
    {
        for (const char *nombre : kVariables) {
            m_guardadas.append({nombre, qgetenv(nombre)});
            qunsetenv(nombre);
        }
    }
    ~SinProxySistema()
    {
        for (const auto &[nombre, valor] : m_guardadas) {
            if (valor.isEmpty())
                qunsetenv(nombre);
            else
                qputenv(nombre, valor);
        }
    }

private:
    static constexpr const char *kVariables[] = {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY",
                                                 "all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"};
    QList<QPair<const char *, QByteArray>> m_guardadas;
};

// A POST record for the service "/obtener" of the test server, over plain HTTP.
inline tfConexion conexionA(const ServidorPrueba &servidor)
{
    tfConexion conexion;
    conexion.servidor = QStringLiteral("127.0.0.1");
    conexion.puerto = servidor.puerto();
    conexion.ruta = QStringLiteral("/obtener");
    conexion.parametros = {QStringLiteral("proyecto=VORIK_2010"), QStringLiteral("origen=012345678")};
    return conexion;
}
