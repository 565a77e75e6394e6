#pragma once

#include "framework/TablaGrid.h"

#include <QList>
#include <QStringList>

// Data rows of a table as texts, each row its visible cells followed by its key.
using GridRows = QList<QStringList>;

inline GridRows gridRows(const TablaGrid &grid)
{
    GridRows rows;
    for (int r = 1; r < grid.RowCount(); ++r) {
        QStringList row;
        for (int c = 0; c <= grid.ColCount(); ++c)
            row << grid.Cell(c, r);
        rows << row;
    }
    return rows;
}

inline void fillGrid(TablaGrid &grid, const GridRows &rows)
{
    grid.SetRowCount(static_cast<int>(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c)
            grid.SetCell(c, r + 1, rows[r][c]);
    }
}
