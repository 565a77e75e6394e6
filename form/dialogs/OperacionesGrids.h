#pragma once

#include <QString>
#include <QStringList>

class TablaGrid;

// The row operations every table of the form performs (layout in TablaGrid). Each one that
// changes rows re-measures the row heights itself. The writers return true when a cell could
// not be written (the cells written before stay); no caller needs to act on it.
namespace OperacionesGrids {

// Display lines of a row: its tallest visible cell when wrapped to its column width. At least 1.
int LineasFila(int row, const TablaGrid &grid);
// Word wrap on, every row (header included) as high as its lines, text in black.
void AjustarFilas(TablaGrid &grid);
// True for a missing grid and for the empty table (one data row without visible text; a key
// alone does not count).
bool GridVacio(const TablaGrid *grid);

// Writes the texts from column 0 on into the empty table's row 1 or a new last row.
bool AgregarFila(TablaGrid &grid, const QStringList &texts);
// Writes the texts from column 0 on into a data row; the header row is never written.
bool ModificarFila(TablaGrid &grid, int row, const QStringList &texts);
// Sets one column of every row whose key equals `key` exactly. An empty key names no row.
bool ModificarColumnaPorClave(TablaGrid &grid, const QString &key, int column, const QString &text);

// Deletes a data row (the only data row is emptied instead, key included).
void BorrarFila(TablaGrid &grid, int row);
// Deletes every row whose key equals `key` exactly. An empty key names no row.
void BorrarFilasPorClave(TablaGrid &grid, const QString &key);

// The cells of a data row, its key last.
QStringList LeerFila(const TablaGrid &grid, int row);
// One column (ColCount() for the keys) over the data rows.
QStringList LeerColumna(const TablaGrid &grid, int column);

// Sum of an amount column over the data rows as an amount text ("1.002,75"), added in whole
// cents; empty cells count as nothing. A cell that is no amount raises the number error "1001".
QString SumarColumna(const TablaGrid &grid, int column);

// Back to the empty table: one data row, every cell and key empty.
void VaciarGrid(TablaGrid &grid);

} // namespace OperacionesGrids
