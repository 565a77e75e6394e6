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

    // The height a heading row needs to show its whole text, wrapped within a row of that width.
    static int AltoSeccion(const QString &texto, int ancho);

private:
    Estilo m_estilo;
};
