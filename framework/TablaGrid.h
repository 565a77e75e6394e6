#pragma once

#include <QTableWidget>

// The one table layout of the system, over a QTableWidget. Rows are counted as the stored tables
// count them: row 0 is the header (drawn by the fixed horizontal header, so it never scrolls
// away) and rows 1 to RowCount() - 1 are data rows. A table always keeps at least one data row:
// the empty table is RowCount() 2 with an empty row 1. Columns 0 to ColCount() - 1 are visible;
// every row carries one more cell, its key, at column ColCount(), kept in a hidden column so that
// it moves with its row and is never drawn.
//
// The QTableWidget counters with the other numbering are hidden on purpose: callers use only this
// numbering. Users never type into a table; rows change through the row editors.
//
// From the keyboard a table is one control: Tab and Shift+Tab go on to the next and previous
// control, the arrows choose the row, and a table that gets the focus without a chosen row gets
// one. While it has the focus it answers the access keys of the actions added to it
// (QWidget::addAction): its tool bar's items, whose own buttons leave the keys to it.
class TablaGrid : public QTableWidget
{
    Q_OBJECT

public:
    static constexpr int kMinRowCount = 2;
    // Pixel height of one line of text in a row.
    static constexpr int kAlturaLinea = 18;

    explicit TablaGrid(QWidget *parent = nullptr);

    // Header row included. Setting fewer than two rows gives the empty table; growing adds empty
    // rows (keys empty too), shrinking drops the rows beyond.
    int RowCount() const;
    void SetRowCount(int rows);

    // Visible columns; the key stays at index ColCount() with its cells.
    int ColCount() const;
    void SetColCount(int columns);

    // Cell (column, row); row 0 is the header, column ColCount() the key. A cell outside the table
    // reads as empty text; writing one is refused (false), except past the key, which no table
    // keeps and is dropped silently.
    QString Cell(int column, int row) const;
    bool SetCell(int column, int row, const QString &text);

    QString Clave(int row) const { return Cell(ColCount(), row); }
    bool SetClave(int row, const QString &key) { return SetCell(ColCount(), row, key); }

    // Empties every cell of a data row, its key included.
    void VaciarFila(int row);
    // Removes a data row; the rows below move up with their keys. The only data row is emptied
    // instead, so the table never loses its empty row. Rows outside the data rows are ignored.
    void EliminarFila(int row);

    // The current data row (1 when there is none, as the first data row is always there).
    int Row() const;
    // Makes the data row current and selects it.
    void SetRow(int row);
    // The data row the user selected; 0 when none is.
    int FilaSeleccionada() const;

    // Pixel heights, header row 0 included.
    int AlturaFila(int row) const;
    void SetAlturaFila(int row, int height);
    // The height a row's texts need as the table draws them: the header's captions wrapped in
    // its font for row 0; for a data row the tallest size hint the delegate gives for one of its
    // visible cells at the cell's column width.
    int AltoContenido(int row) const;

    // Pixel width of a visible column; a width of 0 hides it.
    int AnchoColumna(int column) const;
    void SetAnchoColumna(int column, int width);
    // The width at which every visible column shows whole: the columns, the frame and room for
    // the vertical scroll bar that more rows bring.
    int AnchoParaColumnas() const;
    // The width at which every word of a column's header fits its section, in the header's font.
    int AnchoPalabrasCabecera(int column) const;

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    using QTableWidget::columnCount;
    using QTableWidget::currentRow;
    using QTableWidget::insertRow;
    using QTableWidget::item;
    using QTableWidget::removeRow;
    using QTableWidget::rowCount;
    using QTableWidget::rowHeight;
    using QTableWidget::setColumnCount;
    using QTableWidget::setItem;
    using QTableWidget::setRowCount;
    using QTableWidget::setRowHeight;

    bool isDataRow(int row) const { return row >= 1 && row < RowCount(); }
    // The enabled action whose access key the key event is; none when it is no action's.
    QAction *accionDeTecla(const QKeyEvent &tecla) const;
    int altoCabecera() const;
};
