#include "submission/http/DireccionServidor.h"

namespace DireccionServidor {

QString PuertoPorDefecto(bool ssl)
{
    return ssl ? QStringLiteral("443") : QStringLiteral("80");
}

void Preparar(tfConexion &conexion)
{
    const QString https = QStringLiteral("https://");
    if (conexion.servidor.contains(https, Qt::CaseInsensitive))
        conexion.ssl = true;
    conexion.servidor.remove(https, Qt::CaseInsensitive);
    conexion.servidor.remove(QStringLiteral("http://"), Qt::CaseInsensitive);
    if (conexion.puerto.trimmed().isEmpty())
        conexion.puerto = PuertoPorDefecto(conexion.ssl);
}

} // namespace DireccionServidor
