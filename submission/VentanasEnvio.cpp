#include "submission/VentanasEnvio.h"

#include "form/TFMRQTCoop.h"
#include "shell/TFPrincipal.h"
#include "submission/TFConexionInternet.h"
#include "submission/TFConfcentral.h"
#include "submission/TFPresentar.h"
#include "submission/UEnvioDatos.h"

#include <QPointer>

void InstalarVentanasEnvio(TFPrincipal &principal)
{
    principal.InstalarAccion(QStringLiteral("ConfigCentral"), [&principal] { TFConfcentral::Mostrar(&principal); });
    principal.InstalarAccion(QStringLiteral("ConfInternet"), [&principal] { TFConexionInternet::Mostrar(&principal); });
    // The seam outlives any one main window: it does nothing once its window is gone.
    InstalarDialogoErrorCodigo([ventana = QPointer<TFPrincipal>(&principal)] {
        if (ventana)
            TFPresentar::Mostrar(ventana->FormularioActivo(), UltimoError(), ventana);
    });
}
