#pragma once

#include <QSet>
#include <QStyledItemDelegate>

// How the cells of the form's tables are drawn: black grid lines, white cells, amount columns
// right-aligned, dates centred and the other texts wrapped from the top left, in the form's font,
// and the selected row in bold on a pale colour (white while a cost table is switched off). Each
// text stays within its cell. A cell's size hint is what its text needs in bold, so that a row
// sized by it shows its texts whole whether it is selected or not.
class DelegadoTabla : public QStyledItemDelegate
{
    Q_OBJECT

public:
    struct Estilo
    {
        QSet<int> columnasDerecha;
        QSet<int> columnasCentro;
        int colorSeleccion = 16507878; // FBE3E6
        bool blancoSiApagada = true;
    };

    DelegadoTabla(const Estilo &estilo, QObject *parent);

    // The style of a table of the form by its name; the cost tables, the entities, the capital and
    // the declarations.
    static Estilo estiloDe(const QString &tabla);

    // The font of a cell of a table drawn in `tabla`.
    static QFont letraCelda(const QFont &tabla, bool seleccionada);
    // The width a column drawn on one line (amounts, dates) needs for the text in the selected
    // row's bold.
    static int AnchoParaTexto(const QFont &tabla, int columna, const QString &texto);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The cell's width (option.rect's) with its text wrapped in it, or the width of its one line.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    bool enUnaLinea(int columna) const;

    Estilo m_estilo;
};
