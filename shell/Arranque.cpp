#include "shell/Arranque.h"

#include "core/AppError.h"
#include "core/Passphrase.h"
#include "framework/Prompt.h"
#include "framework/TGraphicHintWindow.h"
#include "shell/ListadosInicio.h"
#include "shell/TFPrincipal.h"

std::unique_ptr<TFPrincipal> Arrancar()
{
    try {
        Passphrase::current();
        CargarListados();
    } catch (const EAppError &error) {
        Prompt::error(nullptr, error.message());
        return nullptr;
    }
    static const bool hintsInstalled = (TGraphicHintWindow::instalarEnAplicacion(), true);
    Q_UNUSED(hintsInstalled);
    return std::make_unique<TFPrincipal>();
}
