#include "framework/Guarded.h"

#include "core/AppError.h"
#include "core/Mensajes.h"
#include "framework/Prompt.h"

#include <QString>

bool runGuarded(QWidget *parent, const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const EAppError &error) {
        // A number or date helper raises a message code ("1001"): the user reads its text.
        Prompt::error(parent, TextoDeError(error.message()));
    } catch (const std::exception &error) {
        Prompt::error(parent, QStringLiteral("S'ha produït un error inesperat: %1").arg(QString::fromLocal8Bit(error.what())));
    }
    return false;
}
