/*
 * Builds the checker's window from the program's argument list, whose item 1 is the request path.
 * Missing arguments or an EAppError while reading the request give a message box and a null
 * window.
 */
#include "checker/Movrel.h"

#include "checker/TFConfig.h"
#include "core/AppError.h"
#include "framework/Prompt.h"

std::unique_ptr<TFConfig> CrearVentanaMovrel(const QStringList &argumentos)
{
    Prompt::setDefaultTitle(QStringLiteral("Movrel"));
    if (argumentos.size() < 2) {
        Prompt::information(nullptr, QStringLiteral("No se encuentra el fichero de checkeo."));
        return nullptr;
    }
    try {
        return std::make_unique<TFConfig>(argumentos.at(1));
    } catch (const EAppError &error) {
        Prompt::error(nullptr, error.message());
        return nullptr;
    }
}
