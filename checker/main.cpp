/*
 * Starts the checker: permission calls around creating QApplication, then the event loop only when
 * a window is created.
 */
#include "checker/Movrel.h"
#include "checker/TFConfig.h"
#include "core/Permisos.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Permisos::SoloPropietario();
    QApplication app(argc, argv);
    Permisos::CerrarCarpetasPropias();
    if (const auto ventana = CrearVentanaMovrel(app.arguments())) {
        ventana->show();
        app.exec();
    }
    return 0;
}
