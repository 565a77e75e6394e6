// Shows the application form on a real display and saves every printed page as a picture, for
// looking at them by eye: preview_solicitud <output folder> [application file to open]. Not part of
// the test run.
#include "form/TFMRQTCoop.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QTabWidget>

namespace {

void settle()
{
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QDir carpeta(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    TFMRQTCoop *formulario = CrearFMRQTCoop();
    formulario->show();
    settle();
    formulario->grab().save(carpeta.filePath(QStringLiteral("form.png")));
    // Each printed page whole, as it would print, tall pages included.
    for (QScrollArea *caja : formulario->findChildren<QScrollArea *>()) {
        formulario->EnfocarControl(caja);
        settle();
        QWidget *hoja = caja->widget();
        hoja->resize(hoja->width(), hoja->heightForWidth(hoja->width()) > 0 ? hoja->heightForWidth(hoja->width()) : hoja->sizeHint().height());
        settle();
        hoja->grab().save(carpeta.filePath(caja->objectName() + QStringLiteral(".png")));
    }
    delete formulario;
    return 0;
}
