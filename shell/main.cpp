#include "core/Permisos.h"
#include "form/TFMRQTCoop.h"
#include "framework/FabricaSolicitud.h"
#include "framework/Guarded.h"
#include "output/CodBarras/UCodbarras.h"
#include "shell/Arranque.h"
#include "shell/TFPrincipal.h"
#include "submission/GenerarXML.h"
#include "submission/VentanasEnvio.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    Permisos::SoloPropietario();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TAVEX2019"));
    QApplication::setApplicationDisplayName(QStringLiteral("TAVEX 2019"));

    FabricaSolicitud::Registrar([](QMdiArea *area) { return CrearFMRQTCoop(area); });
    InstalarCodigoBarras([](const QString &texto) {
        QImage imagen(kTamanoCodigoBarras, QImage::Format_RGB32);
        GenerarCodigoBarras(imagen, texto);
        return imagen;
    });
    // The final printable pages carry the submitted data document.
    InstalarGeneradorXML(GenerarXML);
    const std::unique_ptr<TFPrincipal> window = Arrancar();
    if (!window)
        return 1;
    InstalarVentanasEnvio(*window);
    window->showMaximized();
    // The control panel greets the user as soon as the main window is up.
    QTimer::singleShot(0, window.get(), [&window] { runGuarded(window.get(), [&window] { window->PanelExecute(); }); });
    return QApplication::exec();
}
