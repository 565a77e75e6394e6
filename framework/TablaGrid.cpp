/*
 * Maps the table numbering onto a QTableWidget, whose rows start at 0 at the first data row and
 * whose last column is a hidden key column. In the table numbering, row 0 is the header, data rows
 * start at 1 and the key is at ColCount(). Each accessor adds or subtracts one row and checks
 * isDataRow, so a number outside the data rows reads as empty or is ignored. event answers the
 * access keys of the table's own actions before the shortcut system sees them. The size methods
 * measure headers and cells for the callers that lay the table out.
 */
#include "framework/TablaGrid.h"

#include "framework/AltoCelda.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

TablaGrid::TablaGrid(QWidget *parent)
    : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(true);
    // Rows are chosen whole, so Tab has no cell to go to: it leaves the table as it leaves any control.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    // A zero minimum lets SetAlturaFila set rows lower than the style's minimum.
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kAlturaLinea);
    horizontalHeader()->setMinimumSectionSize(0);
    // Header texts wrap like the cells (the header paints with these flags as text flags).
    horizontalHeader()->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));

    // The table starts with only the hidden key column; SetColCount(1) then puts one visible
    // column in front of it, and SetRowCount gives one empty data row.
    setColumnCount(1);
    setHorizontalHeaderItem(0, new QTableWidgetItem);
    setColumnHidden(0, true);
    SetColCount(1);
    SetRowCount(kMinRowCount);
}

int TablaGrid::RowCount() const
{
    // One widget row for the header: 1 widget row reads as RowCount() 2.
    return rowCount() + 1;
}

void TablaGrid::SetRowCount(int rows)
{
    // For example, SetRowCount(0) gives max(0, 2) - 1 = 1 widget row, the empty table.
    setRowCount(std::max(rows, kMinRowCount) - 1);
}

int TablaGrid::ColCount() const
{
    return columnCount() - 1;
}

void TablaGrid::SetColCount(int columns)
{
    columns = std::max(columns, 0);
    const int old = ColCount();
    // Columns are added and removed in front of the key column, so the keys stay with their rows.
    for (int c = old; c < columns; ++c) {
        insertColumn(c);
        setHorizontalHeaderItem(c, new QTableWidgetItem);
        setColumnHidden(c, false);
    }
    for (int c = columns; c < old; ++c)
        removeColumn(columns);
    // The key now sits at index `columns`, and it is hidden again there.
    setColumnHidden(columns, true);
}

QString TablaGrid::Cell(int column, int row) const
{
    if (column < 0 || column > ColCount())
        return {};
    if (row == 0) {
        const QTableWidgetItem *header = horizontalHeaderItem(column);
        return header ? header->text() : QString();
    }
    if (!isDataRow(row))
        return {};
    const QTableWidgetItem *cell = item(row - 1, column);
    return cell ? cell->text() : QString();
}

bool TablaGrid::SetCell(int column, int row, const QString &text)
{
    // A column past the key in a valid row reports success and stores nothing.
    if (column > ColCount() && row >= 0 && row < RowCount())
        return true;
    if (column < 0 || row < 0 || row >= RowCount())
        return false;
    if (row == 0) {
        setHorizontalHeaderItem(column, new QTableWidgetItem(text));
        return true;
    }
    // Writing empty text to a cell without an item creates none.
    if (QTableWidgetItem *cell = item(row - 1, column))
        cell->setText(text);
    else if (!text.isEmpty())
        setItem(row - 1, column, new QTableWidgetItem(text));
    return true;
}

void TablaGrid::VaciarFila(int row)
{
    if (!isDataRow(row))
        return;
    for (int c = 0; c <= ColCount(); ++c)
        SetCell(c, row, QString());
}

void TablaGrid::EliminarFila(int row)
{
    if (!isDataRow(row))
        return;
    // RowCount() 2 means the row is the only data row.
    if (RowCount() == kMinRowCount)
        VaciarFila(row);
    else
        removeRow(row - 1);
}

int TablaGrid::Row() const
{
    // With no current row, currentRow() is -1, so Row() gives 1.
    return std::clamp(currentRow() + 1, 1, RowCount() - 1);
}

void TablaGrid::SetRow(int row)
{
    if (isDataRow(row))
        setCurrentCell(row - 1, 0);
}

int TablaGrid::FilaSeleccionada() const
{
    const QModelIndexList seleccion = selectionModel()->selectedIndexes();
    // Rows are selected whole and singly, so the first index gives the row.
    return seleccion.isEmpty() ? 0 : seleccion.first().row() + 1;
}

bool TablaGrid::event(QEvent *event)
{
    // The key is claimed before any shortcut sees it: the menu bar's own access keys (Alt+A is
    // "&Ajuda") act everywhere else but not in a table.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        if (QAction *accion = accionDeTecla(*static_cast<QKeyEvent *>(event))) {
            event->accept();
            // ShortcutOverride is only accepted, which keeps the shortcut from firing; the action
            // is triggered on the KeyPress that follows, so it runs once.
            if (event->type() == QEvent::KeyPress)
                accion->trigger();
            return true;
        }
    }
    return QTableWidget::event(event);
}

QAction *TablaGrid::accionDeTecla(const QKeyEvent &tecla) const
{
    const QKeySequence pulsada(tecla.keyCombination());
    for (QAction *accion : actions()) {
        // The mnemonic is the Alt-letter sequence of the action text's access key, and disabled
        // actions are skipped.
        if (accion->isEnabled() && QKeySequence::mnemonic(accion->text()) == pulsada)
            return accion;
    }
    return nullptr;
}

void TablaGrid::focusInEvent(QFocusEvent *event)
{
    QTableWidget::focusInEvent(event);
    // A click chooses its own row; any other way in finds the row chosen last, or the first one.
    if (event->reason() != Qt::MouseFocusReason && !FilaSeleccionada())
        SetRow(Row());
}

int TablaGrid::AlturaFila(int row) const
{
    if (row == 0)
        return horizontalHeader()->minimumHeight() > 0 ? horizontalHeader()->minimumHeight()
                                                        : horizontalHeader()->sizeHint().height();
    return isDataRow(row) ? rowHeight(row - 1) : 0;
}

void TablaGrid::SetAlturaFila(int row, int height)
{
    if (row == 0)
        horizontalHeader()->setFixedHeight(height);
    else if (isDataRow(row))
        setRowHeight(row - 1, height);
}

int TablaGrid::AltoContenido(int row) const
{
    if (row == 0)
        return altoCabecera();
    if (!isDataRow(row))
        return 0;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int alto = 0;
    // The key column is past the loop's end and is never measured.
    for (int c = 0; c < ColCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        const QModelIndex celda = model()->index(row - 1, c);
        // The delegate is given each column's width, so wrapped text reports its full height.
        option.rect = QRect(0, 0, columnWidth(c), rowHeight(row - 1));
        alto = std::max(alto, itemDelegateForIndex(celda)->sizeHint(option, celda).height());
    }
    return alto;
}

int TablaGrid::altoCabecera() const
{
    const QHeaderView *cabecera = horizontalHeader();
    int alto = 0;
    for (int c = 0; c < ColCount(); ++c) {
        if (!isColumnHidden(c))
            alto = std::max(alto, AltoCelda(cabecera, Cell(c, 0), columnWidth(c)));
    }
    // A header section keeps a margin above and below its caption.
    if (alto > 0)
        alto += 2 * cabecera->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera);
    return alto;
}

int TablaGrid::AnchoColumna(int column) const
{
    return column >= 0 && column < ColCount() ? columnWidth(column) : 0;
}

int TablaGrid::AnchoParaColumnas() const
{
    int columnas = 0;
    for (int c = 0; c < ColCount(); ++c)
        columnas += isColumnHidden(c) ? 0 : columnWidth(c);
    // The scroll bar's width is counted whether or not it shows.
    return columnas + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

int TablaGrid::AnchoPalabrasCabecera(int column) const
{
    const QHeaderView *cabecera = horizontalHeader();
    int palabra = 0;
    // The longest space-separated word sets the width.
    for (const QString &p : Cell(column, 0).split(u' ', Qt::SkipEmptyParts))
        palabra = std::max(palabra, cabecera->fontMetrics().horizontalAdvance(p));
    return palabra + 2 * cabecera->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecera);
}

void TablaGrid::SetAnchoColumna(int column, int width)
{
    if (column < 0 || column >= ColCount())
        return;
    // A hidden column keeps its last width, which shows again when the column is given a positive
    // width.
    setColumnHidden(column, width <= 0);
    if (width > 0)
        setColumnWidth(column, width);
}
