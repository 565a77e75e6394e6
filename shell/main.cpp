#include "core/AppError.h"
#include "core/Passphrase.h"
#include "framework/Prompt.h"
#include "shell/TFPrincipal.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TAVEX2019"));
    QApplication::setApplicationDisplayName(QStringLiteral("TAVEX 2019"));

    try {
        Passphrase::current();
    } catch (const EAppError &error) {
        Prompt::error(nullptr, error.message());
        return 1;
    }

    TFPrincipal window;
    window.showMaximized();
    return QApplication::exec();
}
