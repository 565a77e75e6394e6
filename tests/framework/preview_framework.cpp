// Shows the framework's windows on a real display and saves what they look like, for looking at
// them by eye: preview_framework <output folder>. Not part of the test run.
#include "framework/TDockHandler.h"
#include "framework/TDockPanel.h"
#include "framework/TDockableForm.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QStatusBar>
#include <QTimer>

namespace {

void settle()
{
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
}

void save(QWidget *widget, const QDir &folder, const QString &name)
{
    settle();
    widget->grab().save(folder.filePath(name));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("TAVEX 2019"));
    window.setCentralWidget(new QMdiArea);
    window.setStatusBar(new QStatusBar);
    window.statusBar()->showMessage(QStringLiteral("TAVEX 2019"));
    window.resize(900, 650);
    auto *panel = new TDockPanel(&window, Qt::BottomDockWidgetArea);

    auto *errors = new TDockableForm;
    errors->setWindowTitle(QStringLiteral("Errors"));
    errors->setWidget(new QLabel(QStringLiteral("[Error] El camp \"NIF de l'empresa\" no pot estar buit.")));
    errors->setFloating(true);
    errors->resize(487, 228);
    window.show();
    save(&window, folder, QStringLiteral("dock-empty.png"));

    panel->dock(errors);
    ShowDockable(errors, true);
    GetDockHandler()->RefreshLayout();
    save(&window, folder, QStringLiteral("dock-docked.png"));

    ShowDockable(errors, false);
    save(&window, folder, QStringLiteral("dock-hidden.png"));
    return 0;
}
