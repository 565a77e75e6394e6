/*
 * Tests how TablaGrid lays out its data: row 0 is the header, data rows start at 1, and one hidden
 * key column sits after the visible ones, at the index equal to the column count. A table never
 * has fewer than one data row, so an emptied table shows one blank row. Row and column changes
 * must carry each row's key along, cells and rows out of range are ignored, and the grid's enabled
 * actions answer their access keys before the window's shortcuts do.
 */
#include "framework/TablaGrid.h"

#include "GridRows.h"

#include <QAction>
#include <QApplication>
#include <QShortcut>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(TablaGrid, NewTableIsOneEmptyDataRow)
{
    TablaGrid grid;
    grid.SetColCount(3);
    // Two rows means the header plus the single blank data row; the expected row holds three
    // visible cells and then the key.
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(gridRows(grid), (GridRows{{"", "", "", ""}}));
}

TEST(TablaGrid, NeverDropsBelowTheEmptyTable)
{
    TablaGrid grid;
    grid.SetColCount(2);
    fillGrid(grid, {{"a", "b", "k1"}, {"c", "d", "k2"}});
    // Any count under 2, zero and negatives included, leaves the header and the first data row.
    for (int rows : {1, 0, -3}) {
        grid.SetRowCount(rows);
        EXPECT_EQ(grid.RowCount(), 2) << rows;
    }
    EXPECT_EQ(gridRows(grid), (GridRows{{"a", "b", "k1"}}));
}

TEST(TablaGrid, HeaderIsRowZeroAndKeyColumnIsNeverDrawn)
{
    TablaGrid grid;
    grid.SetColCount(2);
    grid.SetCell(0, 0, QStringLiteral("Descripció"));
    // Column 2 equals the column count, so this writes the key column's header, which Clave(0)
    // reads back.
    grid.SetCell(2, 0, QStringLiteral("ID"));
    grid.SetCell(0, 1, QStringLiteral("x"));
    grid.SetClave(1, QStringLiteral("7"));

    EXPECT_EQ(grid.Cell(0, 0), QStringLiteral("Descripció"));
    EXPECT_EQ(grid.Clave(0), QStringLiteral("ID"));
    EXPECT_EQ(grid.Cell(0, 1), QStringLiteral("x"));
    EXPECT_EQ(grid.Clave(1), QStringLiteral("7"));
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_FALSE(grid.isColumnHidden(0));
    EXPECT_FALSE(grid.isColumnHidden(1));
}

TEST(TablaGrid, ChangingColumnsKeepsKeysWithTheirRows)
{
    TablaGrid grid;
    grid.SetColCount(2);
    fillGrid(grid, {{"a", "b", "k1"}, {"c", "d", "k2"}});

    // Growing inserts blank cells before the key, which moves from column 2 to column 4; shrinking
    // to one column drops b and d but keeps each key with its row.
    grid.SetColCount(4);
    EXPECT_EQ(gridRows(grid), (GridRows{{"a", "b", "", "", "k1"}, {"c", "d", "", "", "k2"}}));
    EXPECT_TRUE(grid.isColumnHidden(4));
    EXPECT_FALSE(grid.isColumnHidden(2));

    grid.SetColCount(1);
    EXPECT_EQ(gridRows(grid), (GridRows{{"a", "k1"}, {"c", "k2"}}));
    EXPECT_TRUE(grid.isColumnHidden(1));
}

TEST(TablaGrid, CellsOutsideTheTable)
{
    TablaGrid grid;
    grid.SetColCount(2);
    struct Case { int column; int row; bool written; };
    const Case cases[] = {
        {3, 1, true},   // past the key: no table keeps it, dropped
        {-1, 1, false},
        {0, 2, false},  // past the last row
        {0, -1, false},
    };
    for (const Case &c : cases) {
        // SetCell's result and what Cell reads back can differ, so each case checks both, and the
        // table must still be one blank row afterwards.
        EXPECT_EQ(grid.SetCell(c.column, c.row, QStringLiteral("x")), c.written) << c.column << "," << c.row;
        EXPECT_EQ(grid.Cell(c.column, c.row), QString()) << c.column << "," << c.row;
    }
    EXPECT_EQ(gridRows(grid), (GridRows{{"", "", ""}}));
}

TEST(TablaGrid, RemovingRowsMovesKeysAndKeepsTheEmptyRow)
{
    TablaGrid grid;
    grid.SetColCount(1);
    fillGrid(grid, {{"a", "1"}, {"b", "2"}, {"c", "3"}});

    // Data row 2 is b, so its key 2 goes with it and c keeps key 3.
    grid.EliminarFila(2);
    EXPECT_EQ(gridRows(grid), (GridRows{{"a", "1"}, {"c", "3"}}));
    grid.EliminarFila(0); // the header is not a data row
    grid.EliminarFila(3); // past the last row
    EXPECT_EQ(gridRows(grid), (GridRows{{"a", "1"}, {"c", "3"}}));
    // Removing both remaining data rows still leaves one blank row with an empty key.
    grid.EliminarFila(2);
    grid.EliminarFila(1);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(gridRows(grid), (GridRows{{"", ""}}));
}

TEST(TablaGrid, ZeroWidthHidesAColumn)
{
    TablaGrid grid;
    grid.SetColCount(3);
    // A width of 0 hides the column and a positive width shows it again, with AnchoColumna
    // reporting the width that was set.
    grid.SetAnchoColumna(1, 0);
    grid.SetAnchoColumna(2, 120);
    EXPECT_EQ(grid.AnchoColumna(1), 0);
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_EQ(grid.AnchoColumna(2), 120);

    grid.SetAnchoColumna(1, 40);
    EXPECT_FALSE(grid.isColumnHidden(1));
    EXPECT_EQ(grid.AnchoColumna(1), 40);
}

TEST(TablaGrid, CurrentRowIsADataRow)
{
    TablaGrid grid;
    grid.SetColCount(1);
    EXPECT_EQ(grid.Row(), 1);
    fillGrid(grid, {{"a"}, {"b"}, {"c"}});
    grid.SetRow(3);
    EXPECT_EQ(grid.Row(), 3);
    // Row 0 is the header, so it cannot become the current row and row 3 stays current.
    grid.SetRow(0);
    EXPECT_EQ(grid.Row(), 3);
}

// While the grid has the focus, the access key of an enabled action added to it triggers the
// action and reaches no shortcut of the window; a disabled action's key, and any other key, go on
// as before.
TEST(TablaGrid, AnswersTheAccessKeysOfItsActionsBeforeTheWindowsShortcuts)
{
    QWidget ventana;
    auto *grid = new TablaGrid(&ventana);
    auto *layout = new QVBoxLayout(&ventana);
    layout->addWidget(grid);
    auto *afegir = new QAction(QStringLiteral("&Afegir"), grid);
    grid->addAction(afegir);
    int accion = 0;
    int atajo = 0;
    QObject::connect(afegir, &QAction::triggered, [&] { ++accion; });
    for (const QKeyCombination tecla : {Qt::ALT | Qt::Key_A, Qt::ALT | Qt::Key_X})
        QObject::connect(new QShortcut(tecla, &ventana), &QShortcut::activated, [&] { ++atajo; });
    ventana.show();
    // The shortcuts and the key clicks need the window active and the grid focused.
    QApplication::setActiveWindow(&ventana);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    grid->setFocus();

    QTest::keyClick(grid, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(accion, 1);
    EXPECT_EQ(atajo, 0);
    QTest::keyClick(grid, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(atajo, 1);
    // Once disabled, the action no longer claims Alt+A, so the window's shortcut fires instead.
    afegir->setEnabled(false);
    QTest::keyClick(grid, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(accion, 1);
    EXPECT_EQ(atajo, 2);
}

} // namespace
