#include "shell/Arranque.h"

#include "core/AppError.h"
#include "core/Passphrase.h"
#include "core/Permisos.h"
#include "framework/Guarded.h"
#include "framework/Prompt.h"
#include "framework/TGraphicHintWindow.h"
#include "platform/Registro.h"
#include "shell/ListadosInicio.h"
#include "shell/TFJava.h"
#include "shell/TFPrincipal.h"
#include "shell/TraduccionesQt.h"

#include <QFontDatabase>

#include <future>

std::unique_ptr<TFPrincipal> Arrancar()
{
    Permisos::CerrarCarpetasPropias();
    Registro::actual().adelantar();
    // The first text a window measures makes Qt read the system's fonts, the slowest step of its
    // construction; they are read meanwhile, while the lists are read and the window is built.
    const std::future<void> fuentes = std::async(std::launch::async, [] { QFontDatabase::families(); });
    // The passphrase and the lists are read while the window is built; the window shows only once
    // they are in, so their errors still come before any window.
    std::future<void> datos = std::async(std::launch::async, [] {
        Passphrase::current();
        CargarListados();
    });
    // Before any window or message: Qt's own buttons and dialogs speak Catalan too.
    static QTranslator *const traducciones = CargarTraduccionesQt();
    Q_UNUSED(traducciones);
    auto window = std::make_unique<TFPrincipal>();
    try {
        datos.get();
    } catch (const EAppError &error) {
        window.reset();
        Prompt::error(nullptr, error.message());
        return nullptr;
    }
    static const bool hintsInstalled = (TGraphicHintWindow::instalarEnAplicacion(), true);
    Q_UNUSED(hintsInstalled);
    return window;
}

void AlMostrarse(TFPrincipal *window)
{
    // A configuration that cannot be read or written is reported; the program runs on without it.
    runGuarded(window, [window] { TFJava::RegistrarAlArrancar(window); });
    runGuarded(window, [window] { window->PanelExecute(); });
}
