// Shows the framework's windows on a real display and saves what they look like, for looking at
// them by eye: preview_framework <output folder>. Not part of the test run.
#include "framework/TDockHandler.h"
#include "framework/TFBarraEspera.h"
#include "framework/TDockPanel.h"
#include "framework/TDockableForm.h"
#include "framework/TAceptStatusBar.h"
#include "framework/TCheckBoxEx.h"
#include "framework/TComboBoxExt.h"
#include "framework/TGrupoEx.h"
#include "framework/TKWEditEx.h"
#include "framework/TMemoEx.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QFormLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>

namespace {

// Ten rounds of pending events let the layouts and paints queued by showing, docking or resizing
// take effect before a grab.
void settle()
{
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
}

void save(QWidget *widget, const QDir &folder, const QString &name)
{
    settle();
    // The image format comes from the file name's suffix, as QPixmap::save picks it when none is
    // given.
    widget->grab().save(folder.filePath(name));
}

// One field of each kind in each of its looks.
void previewFields(const QDir &folder)
{
    // The form is local, so it is grabbed before the function returns and destroyed with the
    // fields the layout gave it.
    QWidget form;
    form.setWindowTitle(QStringLiteral("Camps"));
    auto *layout = new QFormLayout(&form);
    auto *plain = new TKWEditEx;
    plain->setText(QStringLiteral("Editable"));
    auto *focused = new TKWEditEx;
    focused->setText(QStringLiteral("Being edited"));
    auto *upper = new TKWEditEx;
    upper->SetCaracteres(FieldInput::tcMayusculas);
    upper->setText(QStringLiteral("forced upper case: dolç"));
    auto *off = new TKWEditEx;
    off->SetColor(TColor::Grey);
    off->setText(QStringLiteral("Switched off"));
    off->setEnabled(false);
    auto *total = new TKWEditEx;
    total->SetColor(TColor::White);
    total->setAlignment(Qt::AlignRight);
    total->setFrame(false);
    total->setText(QStringLiteral("1.234.567,89"));
    total->setEnabled(false);
    auto *memo = new TMemoEx;
    memo->setPlainText(QStringLiteral("Breu resum del projecte,\nen dues línies."));
    memo->setFixedHeight(50);
    auto *combo = new TComboBoxExt;
    combo->addItems({QStringLiteral("empresa micro"), QStringLiteral("empresa petita")});
    // The group has the form as parent; "Sí" and "No" both join it, with "No" starting checked.
    auto *group = new TGrupoEx(&form);
    auto *yes = new TCheckBoxEx;
    yes->setText(QStringLiteral("Sí"));
    yes->SetGrupo(group);
    auto *no = new TCheckBoxEx;
    no->setText(QStringLiteral("No"));
    no->setChecked(true);
    no->SetGrupo(group);
    layout->addRow(QStringLiteral("Cream"), plain);
    layout->addRow(QStringLiteral("Focused"), focused);
    layout->addRow(QStringLiteral("Upper"), upper);
    layout->addRow(QStringLiteral("Grey, disabled"), off);
    layout->addRow(QStringLiteral("White total, disabled"), total);
    layout->addRow(QStringLiteral("Memo"), memo);
    layout->addRow(QStringLiteral("Combo"), combo);
    // With two widgets, addRow puts "Sí" in the label column and "No" in the field column of one
    // row.
    layout->addRow(yes, no);
    form.resize(420, 320);
    form.show();
    // The window is made active first, since focus shows only inside an active window.
    QApplication::setActiveWindow(&form);
    focused->setFocus();
    save(&form, folder, QStringLiteral("fields.png"));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The first argument names the output folder; without one the images go to the current
    // directory.
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("TAVEX 2019"));
    window.setCentralWidget(new QMdiArea);
    auto *bar = new TAceptStatusBar;
    bar->setPanels({100, 100, 50});
    // Only the first two panels get text; the third stays empty.
    bar->setPanelText(0, QStringLiteral("TAVEX 2019"));
    bar->setPanelText(1, QStringLiteral("Versió: 1.0"));
    window.setStatusBar(bar);
    window.resize(900, 650);
    // The bottom panel starts empty, so the first shot shows the window with no docked room below
    // the centre.
    auto *panel = new TDockPanel(&window, Qt::BottomDockWidgetArea);

    auto *errors = new TDockableForm;
    errors->setWindowTitle(QStringLiteral("Errors"));
    errors->setWidget(new QLabel(QStringLiteral("[Error] El camp \"NIF de l'empresa\" no pot estar buit.")));
    // The error list starts floating and undocked, and nothing shows it before the first shot.
    errors->setFloating(true);
    errors->resize(487, 228);
    window.show();
    save(&window, folder, QStringLiteral("dock-empty.png"));

    // Dock, show and refresh come in the same order as in the docking tests.
    panel->dock(errors);
    ShowDockable(errors, true);
    GetDockHandler()->RefreshLayout();
    save(&window, folder, QStringLiteral("dock-docked.png"));

    // Hiding the only docked form leaves the panel collapsed for the third shot.
    ShowDockable(errors, false);
    save(&window, folder, QStringLiteral("dock-hidden.png"));

    previewFields(folder);

    // The wait bar over the disabled main window, a few frames into its sweep, and the whole screen.
    window.setEnabled(false);
    TFBarraEspera espera(&window);
    espera.Mostrar(QStringLiteral("Generant PDF"));
    QElapsedTimer reloj;
    reloj.start();
    // Processing events for 700 ms lets the bar's animation advance a few frames before the grab.
    while (reloj.elapsed() < 700)
        QApplication::processEvents();
    espera.grab().save(folder.filePath(QStringLiteral("wait-bar.png")));
    // Window id 0 grabs the whole primary screen, so the shot also shows the bar's place over the
    // main window.
    QApplication::primaryScreen()->grabWindow(0).save(folder.filePath(QStringLiteral("wait-bar-screen.png")));
    espera.Ocultar();
    window.setEnabled(true);
    // The program returns without running the application's event loop; all the work is done by
    // the explicit event processing above.
    return 0;
}
