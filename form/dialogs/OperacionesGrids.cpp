/*
 * Row helpers over a TablaGrid whose row 0 is the header, whose data rows start at 1 and whose
 * keys lie in column ColCount(). Every writer goes through writeRow and then re-measures the
 * heights with AjustarFilas. The table is never left without a data row: an empty table is one
 * data row with no visible text.
 */
#include "form/dialogs/OperacionesGrids.h"

#include "core/Amount.h"
#include "core/TextWrap.h"
#include "framework/TablaGrid.h"

#include <QPalette>

#include <algorithm>

namespace OperacionesGrids {

namespace {

bool writeRow(TablaGrid &grid, int row, const QStringList &texts)
{
    bool failed = false;
    for (int c = 0; c < texts.size(); ++c)
        failed = !grid.SetCell(c, row, texts[c]) || failed;
    return failed;
}

} // namespace

int LineasFila(int row, const TablaGrid &grid)
{
    int lines = 1;
    for (int c = 0; c < grid.ColCount(); ++c) {
        // A hidden column is never drawn, so its text does not make the row taller.
        const int width = grid.AnchoColumna(c);
        if (width <= 0)
            continue;
        lines = std::max(lines, TextWrap::lineCount(grid.Cell(c, row), TextWrap::charactersPerLine(width) + 1));
    }
    return lines;
}

void AjustarFilas(TablaGrid &grid)
{
    grid.setWordWrap(true);
    // The count of lines estimates the texts in characters; a row also takes what its texts really
    // need, so that no caption or cell is cut.
    for (int r = 0; r < grid.RowCount(); ++r)
        grid.SetAlturaFila(r, std::max(LineasFila(r, grid) * TablaGrid::kAlturaLinea, grid.AltoContenido(r)));
    // The text colour is set back to black on each adjustment.
    QPalette palette = grid.palette();
    palette.setColor(QPalette::Text, Qt::black);
    grid.setPalette(palette);
}

bool GridVacio(const TablaGrid *grid)
{
    if (!grid)
        return true;
    // More rows than the minimum means some row was added.
    if (grid->RowCount() > TablaGrid::kMinRowCount)
        return false;
    // Only the visible columns count; the key column ColCount() is not checked.
    for (int c = 0; c < grid->ColCount(); ++c) {
        if (!grid->Cell(c, 1).isEmpty())
            return false;
    }
    return true;
}

bool AgregarFila(TablaGrid &grid, const QStringList &texts)
{
    // The empty table's row 1 is reused instead of adding a row.
    int row = 1;
    if (!GridVacio(&grid)) {
        row = grid.RowCount();
        grid.SetRowCount(row + 1);
    }
    const bool failed = writeRow(grid, row, texts);
    AjustarFilas(grid);
    return failed;
}

bool ModificarFila(TablaGrid &grid, int row, const QStringList &texts)
{
    // The header row is left alone, which is not reported as a failure.
    if (row == 0)
        return false;
    const bool failed = writeRow(grid, row, texts);
    AjustarFilas(grid);
    return failed;
}

bool ModificarColumnaPorClave(TablaGrid &grid, const QString &key, int column, const QString &text)
{
    bool failed = false;
    // An empty key matches nothing, yet the rows are still re-measured.
    if (!key.isEmpty()) {
        for (int r = 1; r < grid.RowCount(); ++r) {
            if (grid.Clave(r) == key)
                failed = !grid.SetCell(column, r, text) || failed;
        }
    }
    AjustarFilas(grid);
    return failed;
}

void BorrarFila(TablaGrid &grid, int row)
{
    grid.EliminarFila(row);
    AjustarFilas(grid);
}

void BorrarFilasPorClave(TablaGrid &grid, const QString &key)
{
    if (key.isEmpty())
        return;
    // From the last row up, so the rows still to delete keep their numbers.
    for (int r = grid.RowCount() - 1; r >= 1; --r) {
        // Each deletion re-measures the rows on its own.
        if (grid.Clave(r) == key)
            BorrarFila(grid, r);
    }
}

QStringList LeerFila(const TablaGrid &grid, int row)
{
    QStringList cells;
    // The loop includes the key column ColCount(), so the row's key comes last.
    for (int c = 0; c <= grid.ColCount(); ++c)
        cells << grid.Cell(c, row);
    return cells;
}

QStringList LeerColumna(const TablaGrid &grid, int column)
{
    QStringList cells;
    // Starts at row 1, skipping the header.
    for (int r = 1; r < grid.RowCount(); ++r)
        cells << grid.Cell(column, r);
    return cells;
}

QString SumarColumna(const TablaGrid &grid, int column)
{
    Amount::Cents total = 0;
    for (int r = 1; r < grid.RowCount(); ++r) {
        const QString cell = grid.Cell(column, r);
        // Cells are added in cents; "1.000,50" and "2,25" give "1.002,75".
        if (!cell.isEmpty())
            total += Amount::parse(cell);
    }
    return Amount::format(total);
}

void VaciarGrid(TablaGrid &grid)
{
    // Cuts the table to the minimum row count and then empties row 1, key included.
    grid.SetRowCount(TablaGrid::kMinRowCount);
    grid.VaciarFila(1);
    AjustarFilas(grid);
}

} // namespace OperacionesGrids
