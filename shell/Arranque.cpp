#include "shell/Arranque.h"

#include "core/AppError.h"
#include "core/Passphrase.h"
#include "core/Permisos.h"
#include "framework/Guarded.h"
#include "framework/Prompt.h"
#include "framework/TGraphicHintWindow.h"
#include "framework/TeclasAlt.h"
#include "platform/Registro.h"
#include "shell/IconosAccion.h"
#include "shell/ListadosInicio.h"
#include "shell/TFJava.h"
#include "shell/TFPrincipal.h"
#include "shell/TraduccionesQt.h"

#include <QApplication>
#include <QFontDatabase>

#include <exception>
#include <future>

namespace {

const QString kNoArranca = QStringLiteral("No s'ha pogut iniciar el programa.");

std::unique_ptr<TFPrincipal> arrancar()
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
    // Before any window or message: Qt's own buttons and dialogs speak Catalan too, and every
    // window carries the program's icon (without one, an application's maximised window shows
    // Qt's logo in the menu bar).
    static QTranslator *const traducciones = CargarTraduccionesQt();
    Q_UNUSED(traducciones);
    QApplication::setWindowIcon(IconoPrograma());
    auto window = std::make_unique<TFPrincipal>();
    datos.get();
    static const bool hintsInstalled = (TGraphicHintWindow::instalarEnAplicacion(), true);
    Q_UNUSED(hintsInstalled);
    TeclasAlt::instalarEnAplicacion();
    return window;
}

} // namespace

std::unique_ptr<TFPrincipal> Arrancar()
{
    // Whatever fails, the window built so far is gone before the message, which is the last thing
    // the program shows.
    try {
        return arrancar();
    } catch (const EAppError &error) {
        Prompt::error(nullptr, error.message());
    } catch (const std::exception &error) {
        Prompt::error(nullptr, kNoArranca + u' ' + QString::fromLocal8Bit(error.what()));
    } catch (...) {
        Prompt::error(nullptr, kNoArranca);
    }
    return nullptr;
}

void AlMostrarse(TFPrincipal *window)
{
    // A configuration that cannot be read or written is reported; the program runs on without it.
    runGuarded(window, [window] { TFJava::RegistrarAlArrancar(window); });
    runGuarded(window, [window] { window->PanelExecute(); });
}
