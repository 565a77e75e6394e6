#pragma once

#include <QColor>
#include <QStyledItemDelegate>

#include <functional>

class QTableWidget;

// The look of the program's short pick lists (project types, months, activity codes): black lines
// between the cells, data rows alternately white and cream, the current row lavender and bold, and
// each text drawn without its last character (the lists keep one trailing blank on every entry).
class DelegadoLista : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static inline const QColor kCrema{255, 251, 240};
    static inline const QColor kLavanda{216, 213, 249};
    static inline const QColor kCabeceraSeccion{227, 207, 206};
    static constexpr int kAltoFila = 18;

    struct Estilo
    {
        // Where the text starts, from the cell's left edge.
        int margenIzquierdo = 10;
        // Rows drawn as section headings (their cells joined into one): shaded, bold, only their last
        // column's text.
        std::function<bool(int fila)> esSeccion;
    };

    DelegadoLista(Estilo estilo, QObject *parent);

    void SetEstilo(Estilo estilo) { m_estilo = std::move(estilo); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The list grid as these lists have it: the header bold and indented, whole rows selected, no
    // editing, 18-pixel rows, this delegate drawing the cells.
    static void Preparar(QTableWidget *grid, Estilo estilo);

    // The text as drawn: without its last character.
    static QString TextoVisible(const QString &texto);

    // The lines a cell's text wraps to as the cell draws it: `rect` is the cell (a heading's: its
    // row) in a view whose visible part is `anchoVisible` wide.
    int Lineas(const QString &texto, const QRect &rect, int columna, bool seccion, int anchoVisible) const;

private:
    // Where the text stands within the cell.
    QRect zonaTexto(const QRect &rect, int columna, bool seccion, int anchoVisible) const;

    Estilo m_estilo;
};
