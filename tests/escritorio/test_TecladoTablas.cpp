// A table of the form worked from the keyboard alone on a real desktop: the access keys of its
// tool bar's items and Tab out of its grid, every key going through the X server.
#include "EscritorioPrueba.h"

#include "form/LimitesTipologia.h"
#include "form/TFMRQTCoop.h"
#include "form/dialogs/EditorFila.h"
#include "framework/TKWEditEx.h"
#include "framework/TablaGrid.h"

#include <QMenu>
#include <QTabBar>
#include <QTabWidget>

namespace {

class TecladoTablas : public EscritorioPrueba
{
protected:
    // Once the row editor about to open is the active window, notes its mode and the description
    // it shows, then plays the user there: one xdotool command after the other ("type Text",
    // "key Return").
    void enEditor(const QStringList &ordenes)
    {
        const QString guion = QStringLiteral("xdotool ") + ordenes.join(QStringLiteral(" && xdotool "));
        alActivarse([](QWidget *ventana) { return qobject_cast<EditorFila *>(ventana); }, [this, guion](QWidget *ventana) {
            auto *editor = static_cast<EditorFila *>(ventana);
            editores << QStringLiteral("%1 %2").arg(editor->Modo()).arg(editor->campo("despesa")->text());
            // Sent without waiting here: the editor's own loop goes on while the user types.
            EXPECT_TRUE(QProcess::startDetached(QStringLiteral("sh"), {QStringLiteral("-c"), guion}));
        });
    }

    // The description column of the table, row by row.
    static QStringList descripciones(const TablaGrid &grid)
    {
        QStringList textos;
        for (int r = 1; r < grid.RowCount(); ++r)
            textos << grid.Cell(0, r);
        return textos;
    }

    TablaGrid *tablaAuditoria();
    TFMRQTCoop *formulario = nullptr;

    // What each row editor that opened showed: its mode, then its description.
    QStringList editores;
};

// The audit costs' table, switched on by its project type, in front with the focus from a click.
TablaGrid *TecladoTablas::tablaAuditoria()
{
    formulario = qobject_cast<TFMRQTCoop *>(abrir(QStringLiteral("prova")));
    if (!formulario)
        return nullptr;
    formulario->findChild<QLineEdit *>(QStringLiteral("projtipus"))->setText(LimitesTipologia::kInversiones);
    formulario->TipologiaActual = LimitesTipologia::kInversiones;
    formulario->RestablecerTipologia();
    auto *grid = control<TablaGrid>(formulario, "daud");
    mostrarPagina(grid);
    clicar(grid);
    return grid;
}

// Alt+A adds two rows through the editor and Alt+A again a third, Up and Down choose a row, Alt+E
// deletes it and Alt+D opens the chosen one. From the page's tab bar Alt+A is the menu bar's.
TEST_F(TecladoTablas, TheToolBarKeysAddDeleteAndEditRows)
{
    TablaGrid *grid = tablaAuditoria();
    ASSERT_TRUE(grid);
    ASSERT_EQ(QApplication::focusWidget(), grid);

    enEditor({"type --delay 40 Auditoria", "key Return", "type --delay 40 1500", "key Return", "type --delay 40 Revisio",
              "key Return", "type --delay 40 200", "key Return", "key Escape"});
    xdotool({"key", "alt+a"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->RowCount() == 3; }, 20000)) << descripciones(*grid).join(',').toStdString();
    esperarPrincipalActiva();
    enEditor({"type --delay 40 Taxes", "key Return", "type --delay 40 30", "key Return", "key Escape"});
    xdotool({"key", "alt+a"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->RowCount() == 4; }, 20000)) << descripciones(*grid).join(',').toStdString();
    esperarPrincipalActiva();
    EXPECT_EQ(descripciones(*grid), QStringList({"Auditoria", "Revisio", "Taxes"}));
    EXPECT_EQ(control<QLineEdit>(formulario, "daud_total")->text(), QStringLiteral("1.730,00"));
    ASSERT_EQ(QApplication::focusWidget(), grid);

    teclas({"Down"});
    teclas({"alt+e"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid->RowCount() == 3; }, 5000));
    EXPECT_EQ(descripciones(*grid), QStringList({"Auditoria", "Taxes"}));
    EXPECT_EQ(control<QLineEdit>(formulario, "daud_total")->text(), QStringLiteral("1.530,00"));

    teclas({"Up"});
    enEditor({"key Escape"});
    xdotool({"key", "alt+d"});
    esperarPrincipalActiva();
    EXPECT_EQ(editores, QStringList({"0 ", "0 ", "1 Auditoria"}));

    auto *paginas = control<QTabWidget>(formulario, "AdvPageControl3");
    clicar(paginas->tabBar(), paginas->tabBar()->tabRect(paginas->currentIndex()).center());
    ASSERT_EQ(QApplication::focusWidget(), paginas->tabBar());
    teclas({"alt+a"});
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget(); }, 5000));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    EXPECT_TRUE(menu && menu->title() == QStringLiteral("&Ajuda"));
    teclas({"Escape", "Escape"});
    EXPECT_EQ(editores.size(), 3);
    EXPECT_EQ(grid->RowCount(), 3);
}

// Tab and Shift+Tab go from the grid on to the tick box under the table and back, and on to the
// help button above it.
TEST_F(TecladoTablas, TabAndShiftTabLeaveTheGrid)
{
    TablaGrid *grid = tablaAuditoria();
    ASSERT_TRUE(grid);
    ASSERT_EQ(QApplication::focusWidget(), grid);
    QWidget *caja = control(formulario, "tresofertes_si");
    QWidget *ayuda = control(formulario, "BitBtn4");

    teclas({"Tab"});
    EXPECT_EQ(QApplication::focusWidget(), caja);
    teclas({"shift+Tab"});
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->FilaSeleccionada(), 1);
    teclas({"shift+Tab"});
    EXPECT_EQ(QApplication::focusWidget(), ayuda);
    teclas({"Tab"});
    EXPECT_EQ(QApplication::focusWidget(), grid);
}

} // namespace
