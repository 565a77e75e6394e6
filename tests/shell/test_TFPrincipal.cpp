/*
 * Tests the main MDI window: its menus, tool bars, icon theme, caption, status bar and error dock,
 * the modal help dialogs, the window actions and keys, the exit confirmation, the edit actions,
 * tiling, the web action, and its role as the forms' environment. FakeForm stands in for an
 * application form and lets a test choose whether a close request is accepted or refused, with or
 * without telling the window through SetCierreCancelado. Closed subwindows are deleted through
 * deferred deletion, so tests flush DeferredDelete events before counting the windows left.
 * ScriptedPrompt supplies answers and dialog callbacks and records questions and messages.
 * UrlRecorder records the addresses opened.
 */
#include "fakes/CajaMensaje.h"
#include "fakes/ScriptedPrompt.h"
#include "fakes/UrlRecorder.h"
#include "framework/TAceptStatusBar.h"
#include "framework/TDockPanel.h"
#include "framework/TFErrores.h"
#include "framework/TKWEditEx.h"
#include "framework/TMemoEx.h"
#include "shell/TFAjudaWeb.h"
#include "shell/TFPrincipal.h"
#include "shell/TFQuant.h"
#include "TempProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTest>
#include <QTextBrowser>
#include <QStatusBar>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// Stands in for an application form: closes, or keeps itself open as one with unsaved data does.
class FakeForm : public QWidget
{
public:
    // Close accepts the request. KeepOpenAndTell refuses it and sets the window's close-cancelled
    // flag. KeepOpenSilently only refuses it.
    enum class OnClose { Close, KeepOpenAndTell, KeepOpenSilently };

    FakeForm(TFPrincipal &main, OnClose onClose)
        : m_main(main)
        , m_onClose(onClose)
    {
    }

    // Counts close requests, so a test can prove that answering No never asked a form to close.
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closeRequests;
        // Accepting lets the subwindow close; ignoring it keeps the form open.
        if (m_onClose == OnClose::Close)
            return event->accept();
        if (m_onClose == OnClose::KeepOpenAndTell)
            m_main.SetCierreCancelado(true);
        event->ignore();
    }

private:
    TFPrincipal &m_main;
    OnClose m_onClose;
};

// WA_DeleteOnClose makes a closed subwindow be deleted later, which is why tests flush
// DeferredDelete before checking subWindowList.
QMdiSubWindow *openForm(TFPrincipal &main, FakeForm::OnClose onClose = FakeForm::OnClose::Close)
{
    QMdiSubWindow *window = main.mdiArea()->addSubWindow(new FakeForm(main, onClose));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

// Separators become "-" so that expected item lists can show where they fall.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList result;
    for (const QAction *action : actions)
        result.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

TEST(TFPrincipal, MenusInOrderWithTheirItems)
{
    TFPrincipal main;
    const QList<QPair<QString, QStringList>> expected = {
        {QStringLiteral("&Fitxer"), {QStringLiteral("&Nova"), QStringLiteral("&Panell de control"), QStringLiteral("&Desa"), QStringLiteral("&Surt")}},
        {QStringLiteral("&Modificació"), {QStringLiteral("&Retallar"), QStringLiteral("C&opiar"), QStringLiteral("&Enganxar")}},
        {QStringLiteral("&Sol·licitud"),
         {QStringLiteral("&Generar esborrany"), QStringLiteral("&Validar document"), QStringLiteral("Obtenir Codi ORDAX"), QStringLiteral("&Editar"),
          QStringLiteral("-"), QStringLiteral("Generar Sol·licitud"), QStringLiteral("I&mprimir Errors")}},
        {QStringLiteral("&Ajuda"),
         {QStringLiteral("&Funcionamet de l'aplicació"), QStringLiteral("Web d'ORDAX"), QStringLiteral("Confi&guració"), QStringLiteral("Conf. Internet"), QStringLiteral("-"),
          QStringLiteral("&Quant a l'aplicació ...")}},
        {QStringLiteral("F&inestra"), {QStringLiteral("&Trencada"), QStringLiteral("&Mosaic horitzontal"), QStringLiteral("M&osaic vertical")}},
    };
    // Each top-level menu is an action in the menu bar, and its menu() holds the items.
    const QList<QAction *> menus = main.menuBar()->actions();
    ASSERT_EQ(menus.size(), expected.size());
    for (qsizetype i = 0; i < menus.size(); ++i) {
        EXPECT_EQ(menus[i]->text(), expected[i].first);
        EXPECT_EQ(texts(menus[i]->menu()->actions()), expected[i].second) << expected[i].first.toStdString();
    }
    // In the window, never handed to a desktop's global menu bar.
    EXPECT_FALSE(main.menuBar()->isNativeMenuBar());
}

TEST(TFPrincipal, ToolBarsLeftToRight)
{
    TFPrincipal main;
    const QList<QPair<QString, QStringList>> expected = {
        {QStringLiteral("MArchivo"), {QStringLiteral("Salir"), QStringLiteral("Nueva"), QStringLiteral("Panel"), QStringLiteral("Guardar")}},
        {QStringLiteral("ActionToolBar1"), {QStringLiteral("EditPaste1"), QStringLiteral("EditCopy1"), QStringLiteral("EditCut1")}},
        {QStringLiteral("MValidar"), {QStringLiteral("Validar"), QStringLiteral("Borrador")}},
        {QStringLiteral("MImprimir"), {QStringLiteral("Enviar"), QStringLiteral("Imprimir"), QStringLiteral("Action1"), QStringLiteral("Editar")}},
        {QStringLiteral("Merrores"), {QStringLiteral("ConfigCentral"), QStringLiteral("ConfInternet")}},
        {QStringLiteral("MVentana"), {QStringLiteral("WindowTileVertical1"), QStringLiteral("WindowTileHorizontal1"), QStringLiteral("WindowCascade1")}},
    };
    // The count is checked before showing. The window is then made wide enough that the six bars
    // lie in one row, so sorting by x gives their left-to-right order.
    QList<QToolBar *> bars = main.findChildren<QToolBar *>();
    ASSERT_EQ(bars.size(), expected.size());
    main.resize(1400, 800);
    main.show();
    std::sort(bars.begin(), bars.end(), [](QToolBar *a, QToolBar *b) { return a->x() < b->x(); });
    for (qsizetype i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(bars[i]->objectName(), expected[i].first);
        EXPECT_EQ(main.toolBarArea(bars[i]), Qt::TopToolBarArea);
        QStringList names;
        for (const QAction *action : bars[i]->actions())
            names.append(action->objectName());
        EXPECT_EQ(names, expected[i].second) << expected[i].first.toStdString();
        // Only MImprimir shows text beside its icons; every other bar shows icons only.
        const Qt::ToolButtonStyle style = bars[i]->objectName() == QLatin1String("MImprimir") ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly;
        EXPECT_EQ(bars[i]->toolButtonStyle(), style) << expected[i].first.toStdString();
    }
}

// Every action named after a freedesktop icon shows one, whatever the desktop's theme: its own, or
// Adwaita where the desktop has only the "hicolor" base or no theme at all.
TEST(TFPrincipal, ActionIconsComeFromTheDesktopsThemeOrAdwaita)
{
    // The theme the desktop reports, and the theme expected once the window has been built.
    struct Caso
    {
        const char *temaDelEscritorio;
        const char *temaResultante;
    };
    const Caso casos[] = {{"hicolor", "Adwaita"}, {"", "Adwaita"}, {"TemaPropio", "TemaPropio"}};
    // QIcon theme settings are process-wide, so they are saved here and put back by the scope
    // guard even when an assertion leaves the test early.
    const QString tema = QIcon::themeName();
    const QString respaldo = QIcon::fallbackThemeName();
    const QStringList rutas = QIcon::themeSearchPaths();
    const auto restaurar = qScopeGuard([&] {
        QIcon::setThemeName(tema);
        QIcon::setFallbackThemeName(respaldo);
        QIcon::setThemeSearchPaths(rutas);
    });
    // Where a desktop's platform looks; the offscreen platform looks nowhere.
    QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons")});
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.temaDelEscritorio);
        QIcon::setThemeName(QString::fromLatin1(caso.temaDelEscritorio));
        // The fallback is set again on each pass, because building a window may change it.
        QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
        TFPrincipal main;
        // Building the window replaces "hicolor" or an empty theme with Adwaita and keeps any
        // other name.
        EXPECT_EQ(QIcon::themeName(), QString::fromLatin1(caso.temaResultante));
        for (const char *name : {"Nueva", "Guardar", "EditPaste1", "Validar", "Enviar", "Acercade", "ConfInternet"})
            EXPECT_FALSE(main.accion(QString::fromLatin1(name))->icon().isNull()) << name;
    }
}

TEST(TFPrincipal, CaptionShortcutsAndStatusBar)
{
    TFPrincipal main;
    // Idioma 1 is the value these forms expect.
    EXPECT_EQ(main.windowTitle(), QStringLiteral("TAVEX 2019"));
    EXPECT_EQ(main.Idioma(), 1);
    const QList<QPair<QString, QString>> shortcuts = {
        {QStringLiteral("EditCut1"), QStringLiteral("Ctrl+X")},      {QStringLiteral("EditCopy1"), QStringLiteral("Ctrl+C")},
        {QStringLiteral("EditPaste1"), QStringLiteral("Ctrl+V")},    {QStringLiteral("ConfigCentral"), QStringLiteral("Ctrl+G")},
        {QStringLiteral("Action3"), QStringLiteral("Ctrl+I")},
    };
    for (const auto &[name, keys] : shortcuts)
        EXPECT_EQ(main.accion(name)->shortcut(), QKeySequence(keys)) << name.toStdString();
    EXPECT_EQ(main.accion(QStringLiteral("Action3"))->text(), QStringLiteral("Configurar &Impressió"));

    // The three panels hold the title, the version and an empty third one.
    ASSERT_EQ(main.barra()->panelCount(), 3);
    EXPECT_EQ(main.barra()->panelText(0), QStringLiteral("TAVEX 2019"));
    EXPECT_EQ(main.barra()->panelText(1), QStringLiteral("Versió: 1.1"));
    EXPECT_EQ(main.barra()->panelText(2), QString());
}

TEST(TFPrincipal, ErrorListWaitsHiddenAndTheBottomPanelTakesNoRoom)
{
    TFPrincipal main;
    main.show();
    // Lets the dock layout settle after show before its state is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(main.VentanaErrores()->IsShowing());
    EXPECT_TRUE(main.VentanaErrores()->isFloating());
    // The bottom panel takes no height until something docks into it.
    EXPECT_EQ(main.DockPanel3()->size(), 0);
    EXPECT_EQ(main.DockPanel3()->area(), Qt::BottomDockWidgetArea);
}

struct DialogCase
{
    const char *action;
    // Decides whether the dialog the action opened is the expected one. The prompt's callback runs
    // it, since the dialog exists only during the modal call.
    std::function<bool(QDialog *)> isExpected;
};

class DialogCases : public testing::TestWithParam<DialogCase>
{
};

TEST_P(DialogCases, ActionShowsItsDialogModally)
{
    TempProgramFolder folder;
    folder.makeFolder(QStringLiteral("Ajuda"));
    // The help dialog loads the page from the program folder's Ajuda directory, so the shipped
    // page is copied there from the distribution folder.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVEX_DIST_DIR "/Ajuda/Ayuda.htm"), folder.file(QStringLiteral("Ajuda/Ayuda.htm"))));
    ScriptedPrompt prompt;
    bool expected = false;
    // Stands in for exec(): records the check and returns Accepted without showing anything.
    prompt.dialogs.push_back([&](QDialog *dialog) {
        expected = GetParam().isExpected(dialog);
        return int(QDialog::Accepted);
    });
    TFPrincipal main;
    main.accion(QString::fromLatin1(GetParam().action))->trigger();
    EXPECT_TRUE(prompt.dialogs.empty());
    EXPECT_TRUE(expected);
}

INSTANTIATE_TEST_SUITE_P(
    Help, DialogCases,
    testing::Values(DialogCase{"Acercade", [](QDialog *dialog) { return qobject_cast<TFQuant *>(dialog) != nullptr; }},
                    DialogCase{"Funcajuda",
                               [](QDialog *dialog) {
                                   // The shipped help page, shown: an empty window is not the help.
                                   auto *help = qobject_cast<TFAjudaWeb *>(dialog);
                                   return help && help->navegador()->toPlainText().contains(QStringLiteral("Panell de control"));
                               }}),
    [](const testing::TestParamInfo<DialogCase> &info) { return info.param.action; });

TEST(TFPrincipal, ProgramConstants)
{
    TempProgramFolder folder;
    // The requests folder is derived from the program folder, with a trailing slash; the listings
    // path stays relative.
    EXPECT_EQ(TFPrincipal::GetRutaCompletaSolicitudes(), folder.path() + QStringLiteral("/Sol·licituds/"));
    EXPECT_EQ(TFPrincipal::GetRutaListados(), QStringLiteral("Llistats/"));
    EXPECT_EQ(TFPrincipal::GetExtension(), QStringLiteral(".vrk"));
    EXPECT_EQ(TFPrincipal::GetVersionForm(), QStringLiteral("TAV19"));
    EXPECT_EQ(TFPrincipal::GetVersionProy(), QStringLiteral("18/02/2019"));
}

TEST(TFPrincipal, EditarStartsDisabledAndWindowActionsFollowTheChildren)
{
    TFPrincipal main;
    const QStringList windowActions = {QStringLiteral("WindowCascade1"), QStringLiteral("WindowTileHorizontal1"), QStringLiteral("WindowTileVertical1")};
    // Both lambdas process events first, because the actions follow subwindow changes only after
    // queued events run.
    auto windowActionsEnabled = [&] {
        QCoreApplication::processEvents();
        return std::all_of(windowActions.begin(), windowActions.end(), [&](const QString &name) { return main.accion(name)->isEnabled(); });
    };
    auto windowActionsDisabled = [&] {
        QCoreApplication::processEvents();
        return std::none_of(windowActions.begin(), windowActions.end(), [&](const QString &name) { return main.accion(name)->isEnabled(); });
    };

    EXPECT_FALSE(main.accion(QStringLiteral("Editar"))->isEnabled());
    EXPECT_TRUE(windowActionsDisabled());
    QMdiSubWindow *first = openForm(main);
    QMdiSubWindow *second = openForm(main);
    EXPECT_TRUE(windowActionsEnabled());
    // Closing one of two forms keeps the window actions enabled; closing the last disables them
    // all.
    first->close();
    EXPECT_TRUE(windowActionsEnabled());
    second->close();
    EXPECT_TRUE(windowActionsDisabled());
}

// As in MDI programs on Windows: Ctrl+F6 and Ctrl+Shift+F6 go round the application windows,
// Ctrl+F4 closes the active one, as the platform's Close keys (Ctrl+W) do.
TEST(TFPrincipal, CtrlF6GoesRoundTheWindowsAndCtrlF4ClosesTheActiveOne)
{
    TFPrincipal main;
    main.show();
    // The window must be active for key clicks to reach its shortcuts.
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    const QList<QMdiSubWindow *> windows = {openForm(main), openForm(main), openForm(main)};
    // Sends the keys to the focused widget, or to the window if none has focus, and returns the
    // index of the active subwindow after the keys.
    const auto press = [&](QKeyCombination keys) {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &main, keys.key(), keys.keyboardModifiers());
        return windows.indexOf(main.mdiArea()->activeSubWindow());
    };

    // The last form opened is the active one.
    ASSERT_EQ(main.mdiArea()->activeSubWindow(), windows[2]);
    // From the third window, Ctrl+F6 wraps to the first, then goes to the second; Ctrl+Shift+F6
    // steps back to the first, then wraps to the third.
    EXPECT_EQ(press(Qt::CTRL | Qt::Key_F6), 0);
    EXPECT_EQ(press(Qt::CTRL | Qt::Key_F6), 1);
    EXPECT_EQ(press(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), 0);
    EXPECT_EQ(press(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), 2);

    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_F4, Qt::CTRL | Qt::Key_W}) {
        QMdiSubWindow *active = main.mdiArea()->activeSubWindow();
        auto *form = static_cast<FakeForm *>(active->widget());
        press(keys);
        // Exactly one close request per key shows the form was asked once, not repeatedly.
        EXPECT_EQ(form->closeRequests, 1) << QKeySequence(keys).toString().toStdString();
        // Runs the pending deleteLater so the closed subwindow leaves the list.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(main.mdiArea()->subWindowList().contains(active)) << QKeySequence(keys).toString().toStdString();
    }
    // Two of the three forms were closed, so one remains.
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), 1);
}

struct ExitCase
{
    const char *what;
    // The answer queued for the "Desitja sortir?" question.
    Prompt::Answer answer;
    QList<FakeForm::OnClose> forms;
    // Whether close() succeeds, and how many subwindows remain after deferred deletion.
    bool exits;
    int formsLeft;
};

class ExitCases : public testing::TestWithParam<ExitCase>
{
};

TEST_P(ExitCases, AsksAndClosesTheForms)
{
    const ExitCase &exitCase = GetParam();
    ScriptedPrompt prompt;
    prompt.answers.push_back(exitCase.answer);
    TFPrincipal main;
    main.show();
    for (FakeForm::OnClose onClose : exitCase.forms)
        openForm(main, onClose);

    // close() returns false when the exit is refused, whether by the answer or by a form that
    // stays open.
    EXPECT_EQ(main.close(), exitCase.exits);
    // The question is asked exactly once, before any form is asked to close.
    EXPECT_EQ(prompt.questions, QStringList{QStringLiteral("Desitja sortir?")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main.mdiArea()->subWindowList().size(), exitCase.formsLeft);
    // The close-cancelled flag is clear after the attempt, even when a form set it.
    EXPECT_FALSE(main.CierreCancelado());
    // Answering No must not send any close request to the forms.
    if (exitCase.answer == Prompt::Answer::No) {
        for (QMdiSubWindow *window : main.mdiArea()->subWindowList())
            EXPECT_EQ(static_cast<FakeForm *>(window->widget())->closeRequests, 0);
    }
}

using OnClose = FakeForm::OnClose;
// In both refusing cases the other form still closes, leaving one window: a single form that stays
// open refuses the whole exit.
INSTANTIATE_TEST_SUITE_P(
    Exit, ExitCases,
    testing::Values(ExitCase{"NoKeepsEveryFormOpenAndUntouched", Prompt::Answer::No, {OnClose::Close, OnClose::Close}, false, 2},
                    ExitCase{"YesWithoutFormsExits", Prompt::Answer::Yes, {}, true, 0},
                    ExitCase{"YesClosesEveryForm", Prompt::Answer::Yes, {OnClose::Close, OnClose::Close}, true, 0},
                    ExitCase{"FormKeepingItselfOpenRefusesTheExit", Prompt::Answer::Yes, {OnClose::Close, OnClose::KeepOpenAndTell}, false, 1},
                    ExitCase{"FormStayingOpenSilentlyRefusesTheExitToo", Prompt::Answer::Yes, {OnClose::KeepOpenSilently, OnClose::Close}, false, 1}),
    [](const testing::TestParamInfo<ExitCase> &info) { return info.param.what; });

TEST(TFPrincipal, TheExitQuestionIsAnInformationBox)
{
    TFPrincipal main;
    main.show();
    // With no ScriptedPrompt, the exit question goes to a message box, which CajaMensaje answers
    // No and records, text and icon included.
    CajaMensaje caja(QMessageBox::No);
    EXPECT_FALSE(main.close());
    EXPECT_EQ(caja.texto, QStringLiteral("Desitja sortir?"));
    EXPECT_EQ(caja.icono, QMessageBox::Information);
}

TEST(TFPrincipal, CutCopyPasteWorkOnTheFocusedEdit)
{
    TFPrincipal main;
    auto *edit = new QLineEdit(QStringLiteral("abc"));
    // The edit sits inside an MDI subwindow, so the actions must find the focused widget there.
    main.mdiArea()->addSubWindow(edit)->show();
    main.show();
    QApplication::setActiveWindow(&main);
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);

    edit->selectAll();
    main.accion(QStringLiteral("EditCut1"))->trigger();
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc"));
    // Two pastes after the cut give "abcabc".
    main.accion(QStringLiteral("EditPaste1"))->trigger();
    main.accion(QStringLiteral("EditPaste1"))->trigger();
    EXPECT_EQ(edit->text(), QStringLiteral("abcabc"));
    // Selecting two characters from position 1 of "abcabc" copies "bc".
    edit->setSelection(1, 2);
    main.accion(QStringLiteral("EditCopy1"))->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("bc"));
}

// "Enganxar" of the menu and the tool bar pastes into a form's field as typing would: within its
// maximum length, its first line only, and nothing a Windows-1252 file cannot hold.
TEST(TFPrincipal, PasteFromTheMenuPassesTheFieldsFilters)
{
    TFPrincipal main;
    auto *contenedor = new QWidget;
    auto *edit = new TKWEditEx(contenedor);
    // Both fields are limited to five characters, so "abcdefgh" is cut to "abcde".
    edit->SetMaxLength(5);
    auto *memo = new TMemoEx(contenedor);
    memo->SetMaxLength(5);
    main.mdiArea()->addSubWindow(contenedor)->show();
    main.show();
    QApplication::setActiveWindow(&main);
    // Clipboard text, the expected edit text, and the expected memo text.
    const struct {
        const char *portapapers;
        const char *campo;
        const char *memo;
    } casos[] = {
        {"abcdefgh", "abcde", "abcde"},
        {"primera\nsegona", "prime", "prime"},
        {"preu \u03a9", "", ""},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.portapapers);
        QApplication::clipboard()->setText(QString::fromUtf8(caso.portapapers));
        // Each field is cleared and focused again, because the paste goes to whichever widget has
        // focus.
        edit->clear();
        edit->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), edit);
        main.accion(QStringLiteral("EditPaste1"))->trigger();
        EXPECT_EQ(edit->text(), QString::fromUtf8(caso.campo));
        memo->clear();
        memo->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), memo);
        main.accion(QStringLiteral("EditPaste1"))->trigger();
        EXPECT_EQ(memo->toPlainText(), QString::fromUtf8(caso.memo));
    }
}

TEST(TFPrincipal, TilesSplitTheAreaAmongTheWindows)
{
    TFPrincipal main;
    main.resize(1000, 800);
    main.show();
    QMdiSubWindow *first = openForm(main);
    QMdiSubWindow *second = openForm(main);
    // The viewport rect is the area the tiles divide.
    const QRect area = main.mdiArea()->viewport()->rect();

    // Horizontal tiling stacks the windows at full width; the second takes the odd pixel, e.g. a
    // height of 701 gives 350 and 351.
    main.accion(QStringLiteral("WindowTileHorizontal1"))->trigger();
    EXPECT_EQ(first->geometry(), QRect(0, 0, area.width(), area.height() / 2));
    EXPECT_EQ(second->geometry(), QRect(0, area.height() / 2, area.width(), area.height() - area.height() / 2));

    // Vertical tiling puts them side by side, splitting the width the same way.
    main.accion(QStringLiteral("WindowTileVertical1"))->trigger();
    EXPECT_EQ(first->geometry(), QRect(0, 0, area.width() / 2, area.height()));
    EXPECT_EQ(second->geometry(), QRect(area.width() / 2, 0, area.width() - area.width() / 2, area.height()));
}

struct WebCase
{
    const char *what;
    // Contents written to web.cfg in the program folder.
    const char *setting; // nullptr: no setting file
    const char *opens;   // nullptr: refused with a message
    // An existing but empty file is quoted as "".
    const char *refused; // the refused address as the message quotes it; nullptr: no setting file
};

class WebCases : public testing::TestWithParam<WebCase>
{
};

TEST_P(WebCases, OpensOnlyWebAddresses)
{
    const WebCase &webCase = GetParam();
    TempProgramFolder folder;
    if (webCase.setting) {
        QFile file(folder.file(QStringLiteral("web.cfg")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(webCase.setting);
    }
    ScriptedPrompt prompt;
    UrlRecorder recorder;
    TFPrincipal main;
    // The action reads web.cfg when triggered, so the file must exist before this call.
    main.accion(QStringLiteral("Web"))->trigger();

    if (webCase.opens) {
        EXPECT_EQ(recorder.opened, QList<QUrl>{QUrl(QString::fromLatin1(webCase.opens))});
        EXPECT_EQ(prompt.messages, QStringList());
    } else {
        EXPECT_TRUE(recorder.opened.isEmpty());
        const QString message =
            webCase.refused ? QStringLiteral("L'adreça del web d'ORDAX configurada no és vàlida: \"%1\".").arg(QString::fromUtf8(webCase.refused))
                            : cannotOpenMessage(folder.file(QStringLiteral("web.cfg")));
        EXPECT_EQ(prompt.messages, QStringList{message});
    }
}

// Only http and https addresses open. A trailing CRLF is dropped, and a path and query are kept. A
// local file, a name without a scheme and other schemes are refused and quoted as written.
INSTANTIATE_TEST_SUITE_P(
    Web, WebCases,
    testing::Values(WebCase{"Https", "https://www.ordax.cat/\r\n", "https://www.ordax.cat/"},
                    WebCase{"HttpWithPath", "http://ordax.cat/ajuts?x=1", "http://ordax.cat/ajuts?x=1"},
                    WebCase{"MissingSetting", nullptr, nullptr, nullptr},
                    WebCase{"EmptySetting", "", nullptr, ""},
                    WebCase{"LocalFile", "file:///usr/bin/xterm", nullptr, "file:///usr/bin/xterm"},
                    WebCase{"RelativePath", "ordax.cat", nullptr, "ordax.cat"},
                    WebCase{"OtherScheme", "javascript:alert(1)", nullptr, "javascript:alert(1)"}),
    [](const testing::TestParamInfo<WebCase> &info) { return info.param.what; });

} // namespace


namespace {

// The window registers itself as the current environment for the forms while it lives, and the
// inner scope shows that the registration is cleared when it is destroyed.
TEST(TFPrincipal, IsTheEnvironmentOfTheApplicationForms)
{
    {
        TFPrincipal principal;
        ASSERT_EQ(EntornoSolicitud::current(), &principal);
        // The error list the forms use is the error window itself.
        EXPECT_EQ(principal.Errores(), static_cast<ListaErrores *>(principal.VentanaErrores()));
        // Both values are set and read back, so enabling and disabling the Editar action are both
        // checked.
        for (bool habilitado : {true, false}) {
            principal.SetEditarHabilitado(habilitado);
            EXPECT_EQ(principal.accion(QStringLiteral("Editar"))->isEnabled(), habilitado);
        }
        principal.SetCierreCancelado(true);
        EXPECT_TRUE(principal.CierreCancelado());
    }
    EXPECT_EQ(EntornoSolicitud::current(), nullptr);
}

} // namespace
