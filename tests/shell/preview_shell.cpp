// Shows the print settings and the PDF reader warning on a real display and saves what they look
// like, with the program's icon, for looking at them by eye: preview_shell <output folder>. Not
// part of the test run.
#include "shell/IconosAccion.h"
#include "shell/TFAcrobat.h"
#include "shell/TFJava.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>

namespace {

void save(QWidget *widget, const QDir &folder, const QString &name)
{
    widget->show();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    widget->grab().save(folder.filePath(name));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    TFJava java;
    java.setWindowTitle(QStringLiteral("Configuració"));
    java.Edit1()->setText(QStringLiteral("/usr/lib/jvm/java-17-openjdk-amd64/bin/java"));
    save(&java, folder, QStringLiteral("tfjava.png"));

    TFAcrobat acrobat;
    acrobat.SetMensaje({QString(),
                        QStringLiteral("Vostè no disposa de l'Adobe Acrobat Reader ©, que és necessari per poder visualitzar aquests formularis;"
                                       "sense aquest producte l'aplicació no pot generar els formularis. Cal prémer el botó \"Actualitzar Acrobat\" "
                                       "que trobaran a l'aplicació"),
                        QString(), QStringLiteral("Premi \"Seguir\" per a tornar al formulari."),
                        QStringLiteral("Premi \"Actualitzar Acrobat\", per actualitzar-se a l'última versió."), QString()});
    save(&acrobat, folder, QStringLiteral("tfacrobat.png"));

    for (const int lado : {16, 128})
        IconoPrograma().pixmap(lado, lado).save(folder.filePath(QStringLiteral("programa%1.png").arg(lado)));
    return 0;
}
