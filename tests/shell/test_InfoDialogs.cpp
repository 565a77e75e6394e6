/*
 * Tests four informational dialogs. TFConfirmacion must record acceptance only through Enter or
 * its Acceptar button, and start unconfirmed on each show. TFimprimir must show the same fixed
 * paragraphs on every show. TFAyuda00 must load a help page from the Ajuda folder by the name its
 * caller passes, and size itself. TFAjudaWeb must show the help page the build ships.
 */
#include "core/AppError.h"
#include "shell/TFAjudaWeb.h"
#include "shell/TFAyuda00.h"
#include "shell/TFConfirmacion.h"
#include "shell/TFimprimir.h"
#include "TempProgramFolder.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

// One key press and whether it should leave the dialog confirmed; name becomes the suffix of the
// generated test name.
struct KeyCase
{
    const char *name;
    Qt::Key key;
    bool confirmed;
};

class TFConfirmacionKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(TFConfirmacionKeys, EnterInTheTextConfirmsEscapeCancels)
{
    TFConfirmacion dialog;
    dialog.show();
    EXPECT_FALSE(dialog.Confirmado());
    // The key goes to the text view, not to the dialog, so the view must hand Return and Escape
    // on; either key also hides the dialog.
    QTest::keyClick(dialog.view(), GetParam().key);
    EXPECT_EQ(dialog.Confirmado(), GetParam().confirmed);
    EXPECT_FALSE(dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, TFConfirmacionKeys, testing::Values(
    KeyCase{"enter", Qt::Key_Return, true},
    KeyCase{"escape", Qt::Key_Escape, false}),
    [](const testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.name); });

TEST(TFConfirmacion, ClosingLeavesItUnconfirmedAndEachShowStartsUnconfirmed)
{
    TFConfirmacion dialog;
    dialog.show();
    dialog.findChild<QPushButton *>(QStringLiteral("Aceptar"))->click();
    EXPECT_TRUE(dialog.Confirmado());
    // Showing the dialog again resets Confirmado to false, and closing it without accepting keeps
    // it false.
    dialog.show();
    EXPECT_FALSE(dialog.Confirmado());
    dialog.close();
    EXPECT_FALSE(dialog.Confirmado());
    EXPECT_TRUE(dialog.view()->toPlainText().contains(QStringLiteral("premi \"Acceptar\"")));
}

TEST(TFimprimir, ShowsTheThreeParagraphsWithThePortal)
{
    TFimprimir dialog;
    dialog.show();
    const QString text = dialog.view()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("no implica la presentació de la sol·licitud")));
    EXPECT_TRUE(text.contains(TFimprimir::kPortal));
    EXPECT_TRUE(text.contains(QStringLiteral("\"Configuració impressió\"")));
    // A second show must not add the paragraphs again: the text stays identical.
    dialog.show();
    EXPECT_EQ(dialog.view()->toPlainText(), text);
}

TEST(TFAyuda00, LoadsTheHelpDocumentByItsCallersName)
{
    TempProgramFolder folder;
    folder.makeFolder(QStringLiteral("Ajuda"));
    QFile file(folder.file(QStringLiteral("Ajuda/Ajuda59.html")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p>Ajuda del pressupost</p>");
    file.close();

    TFAyuda00 dialog;
    // The height comes first: CargarAyuda(300, 450, …) gives QSize(450, 300). The .rvf name is
    // loaded from the file of the same name with .html, and a name with no such file throws
    // EAppError.
    dialog.CargarAyuda(300, 450, QStringLiteral("Ajuda59.rvf"));
    EXPECT_EQ(dialog.size(), QSize(450, 300));
    EXPECT_EQ(dialog.view()->toPlainText(), QStringLiteral("Ajuda del pressupost"));
    EXPECT_THROW(dialog.CargarAyuda(300, 450, QStringLiteral("Ajuda60.rvf")), EAppError);
}

TEST(TFAjudaWeb, ShowsTheShippedHelpPage)
{
    TempProgramFolder folder;
    folder.makeFolder(QStringLiteral("Ajuda"));
    // The page comes from TAVEX_DIST_DIR, so the test checks the page exactly as distributed and
    // not a test copy.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVEX_DIST_DIR "/Ajuda/Ayuda.htm"), folder.file(QStringLiteral("Ajuda/Ayuda.htm"))));
    TFAjudaWeb window;
    window.CargarAyudaWeb(1);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ajuda ORDAX 2019"));
    EXPECT_TRUE(window.navegador()->toPlainText().contains(QStringLiteral("Panell de control")));
    // The banner names the program's version, in Catalan.
    EXPECT_TRUE(window.findChild<QLabel *>(QStringLiteral("banner"))->text().endsWith(QStringLiteral("Versió: 1.1")));
}

} // namespace
