#include "submission/VentanasEnvio.h"

#include "shell/TFPrincipal.h"
#include "submission/TFConexionInternet.h"

void InstalarVentanasEnvio(TFPrincipal &principal)
{
    principal.InstalarAccion(QStringLiteral("ConfInternet"), [&principal] { TFConexionInternet::Mostrar(&principal); });
}
