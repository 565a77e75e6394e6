#include "submission/VentanasEnvio.h"

#include "shell/TFPrincipal.h"
#include "submission/TFConexionInternet.h"
#include "submission/TFConfcentral.h"

void InstalarVentanasEnvio(TFPrincipal &principal)
{
    principal.InstalarAccion(QStringLiteral("ConfigCentral"), [&principal] { TFConfcentral::Mostrar(&principal); });
    principal.InstalarAccion(QStringLiteral("ConfInternet"), [&principal] { TFConexionInternet::Mostrar(&principal); });
}
