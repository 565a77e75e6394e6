#pragma once

#include <QSet>
#include <QStyledItemDelegate>

// How the cells of the form's tables are drawn: black grid lines, white cells, amount columns
// right-aligned, dates centred and the other texts wrapped from the top left, in the form's font,
// and the selected row in bold on a pale colour (white while a cost table is switched off).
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

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    Estilo m_estilo;
};
