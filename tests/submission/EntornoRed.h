#pragma once

#include "ServidorPrueba.h"
#include "SinProxySistema.h"
#include "submission/http/tfConexion.h"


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
