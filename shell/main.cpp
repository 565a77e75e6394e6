#include "core/Permisos.h"
#include "form/TFMRQTCoop.h"
#include "shell/Arranque.h"
#include "shell/PiezasPrograma.h"
#include "shell/TFPrincipal.h"
#include "submission/UEnvioDatos.h"
#include "submission/VentanasEnvio.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    Permisos::SoloPropietario();
    QApplication app(argc, argv);
    // No display name: the desktop would add it to every window's title.
    QApplication::setApplicationName(QStringLiteral("TAVEX2019"));

    InstalarPiezasPrograma();
    // "Obtenir Codi ORDAX" and leaving the company's tax identifier talk to the agency's server.
    InstalarObtencionCodigo(ObtenerCodigoYEnviar);
    InstalarServicioDatosEmpresa(ObtenerDatosEmpresa);
    const std::unique_ptr<TFPrincipal> window = Arrancar();
    if (!window)
        return 1;
    InstalarVentanasEnvio(*window);
    window->showMaximized();
    QTimer::singleShot(0, window.get(), [&window] { AlMostrarse(window.get()); });
    return QApplication::exec();
}
