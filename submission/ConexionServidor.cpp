/*
 * Turns the servlet and proxy settings of the configuration into the request record for one call
 * to the agency's server.
 */
#include "submission/ConexionServidor.h"

bool ServidorConTLS(const Uxmlini::TXMLServletType &servlet)
{
    return servlet.Get_modo() != QStringLiteral("True");
}

tfConexion ConexionServidor(const Uxmlini::TXMLIniType &ini, const QString &ruta)
{
    const Uxmlini::TXMLServletType servlet = ini.Get_servlet();
    tfConexion conexion;
    conexion.servidor = servlet.Get_servidor();
    conexion.puerto = servlet.Get_puerto();
    conexion.ruta = ruta;
    conexion.ssl = ServidorConTLS(servlet);
    conexion.metodo = QStringLiteral("POST");

    const Uxmlini::TXMLProxyType proxy = ini.Get_proxy();
    // The proxy is taken only when activo is exactly "si"; any other text leaves the record
    // without one.
    if (proxy.Get_activo() == QStringLiteral("si")) {
        conexion.proxyServidor = proxy.Get_server();
        conexion.proxyPuerto = proxy.Get_pport();
        // Without a user name, the proxy is used without login and no password is copied, even
        // when one is set.
        if (!proxy.Get_user().isEmpty()) {
            conexion.proxyUsuario = proxy.Get_user();
            conexion.proxyPassword = proxy.Get_pwd();
        }
    }
    return conexion;
}
