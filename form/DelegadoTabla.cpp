#include "form/DelegadoTabla.h"

#include "framework/TColor.h"

#include <QPainter>

namespace {

constexpr int kMargenDerecho = 10;
constexpr int kMargenSuperior = 2;

} // namespace

DelegadoTabla::DelegadoTabla(const Estilo &estilo, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_estilo(estilo)
{
}

DelegadoTabla::Estilo DelegadoTabla::estiloDe(const QString &tabla)
{
    Estilo style;
    if (tabla == QLatin1String("daud") || tabla == QLatin1String("dalt") || tabla == QLatin1String("dest"))
        style.columnasDerecha = {1};
    else if (tabla == QLatin1String("b5"))
        style.columnasDerecha = {2, 3, 4};
    else if (tabla == QLatin1String("aep"))
        style.blancoSiApagada = false;
    else if (tabla == QLatin1String("GridCapital"))
        style = Estilo{{1, 2, 3}, {}, 16373208, false};
    else if (tabla == QLatin1String("mem2_5"))
        style = Estilo{{4, 6, 7, 8, 9}, {3, 5}, 16373208, false};
    else if (tabla == QLatin1String("mem2_6"))
        style = Estilo{{3, 4, 5, 6}, {7, 8}, 16373208, false};
    else
        style.columnasDerecha = {2, 3};
    return style;
}

void DelegadoTabla::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->fillRect(option.rect, Qt::black);
    const QRect cell = option.rect.adjusted(index.column() == 0 ? 1 : 0, 0, -1, -1);
    const bool selected = option.state & QStyle::State_Selected;
    const bool switchedOff = !(option.state & QStyle::State_Enabled) && m_estilo.blancoSiApagada;
    painter->fillRect(cell, selected && !switchedOff ? TColor::toQColor(m_estilo.colorSeleccion) : QColor(Qt::white));

    // The form's own font, as every other control of the page has it.
    QFont font = option.font;
    font.setBold(selected);
    painter->setFont(font);
    painter->setPen(Qt::black);
    const QString text = index.data(Qt::DisplayRole).toString();
    const bool right = m_estilo.columnasDerecha.contains(index.column());
    if (right || m_estilo.columnasCentro.contains(index.column())) {
        // A blank in front of the text, placed as if it were not there.
        const int width = painter->fontMetrics().horizontalAdvance(text);
        const int left = right ? cell.right() - kMargenDerecho - width : cell.left() + (cell.width() - width - kMargenDerecho) / 2;
        const QRect line(left, cell.top() + kMargenSuperior, width + 2 * kMargenDerecho, cell.height());
        painter->drawText(line, Qt::AlignLeft | Qt::AlignTop, QLatin1Char(' ') + text);
    } else {
        painter->drawText(cell.adjusted(2, kMargenSuperior, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    }
    painter->restore();
}
