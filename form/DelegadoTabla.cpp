#include "form/DelegadoTabla.h"

#include "framework/TColor.h"

#include <QPainter>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace {

constexpr int kMargenDerecho = 10;
constexpr int kMargenSuperior = 2;
constexpr int kMargenLateral = 2;
// Wrapped between words; a word longer than its cell (a file number) is wrapped within it too.
QTextOption ajuste()
{
    QTextOption opcion(Qt::AlignLeft | Qt::AlignTop);
    opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return opcion;
}

// The height of the text wrapped so within the width.
int altoAjustado(const QFont &fuente, const QString &texto, int ancho)
{
    QString lineas = texto;
    lineas.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator)).replace(u'\n', QChar::LineSeparator);
    QTextLayout disposicion(lineas, fuente);
    disposicion.setTextOption(ajuste());
    qreal alto = 0;
    disposicion.beginLayout();
    for (QTextLine linea = disposicion.createLine(); linea.isValid(); linea = disposicion.createLine()) {
        linea.setLineWidth(ancho);
        alto += linea.height();
    }
    disposicion.endLayout();
    return qCeil(alto);
}

// The cell within the black lines: one pixel off its right and bottom edges, and its left edge in
// the first column.
QRect dentroDeLineas(const QRect &rect, int columna)
{
    return rect.adjusted(columna == 0 ? 1 : 0, 0, -1, -1);
}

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

QFont DelegadoTabla::letraCelda(const QFont &tabla, bool seleccionada)
{
    // The form's own font, as every other control of the page has it.
    QFont font = tabla;
    font.setBold(seleccionada);
    return font;
}

int DelegadoTabla::AnchoParaTexto(const QFont &tabla, int columna, const QString &texto)
{
    // The text (with its blank in front) ends the margin before the cell's right edge, or stands
    // centred with half the margin on each side.
    const int linea = QFontMetrics(letraCelda(tabla, true)).horizontalAdvance(QLatin1Char(' ') + texto) + kMargenDerecho;
    return linea + (columna == 0 ? 2 : 1);
}

void DelegadoTabla::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->fillRect(option.rect, Qt::black);
    const QRect cell = dentroDeLineas(option.rect, index.column());
    const bool selected = option.state & QStyle::State_Selected;
    const bool switchedOff = !(option.state & QStyle::State_Enabled) && m_estilo.blancoSiApagada;
    painter->fillRect(cell, selected && !switchedOff ? TColor::toQColor(m_estilo.colorSeleccion) : QColor(Qt::white));

    // A text longer than its cell never covers its neighbours.
    painter->setClipRect(cell);
    painter->setFont(letraCelda(option.font, selected));
    painter->setPen(Qt::black);
    const QString text = index.data(Qt::DisplayRole).toString();
    const bool right = m_estilo.columnasDerecha.contains(index.column());
    if (enUnaLinea(index.column())) {
        // A blank in front of the text, placed as if it were not there.
        const int width = painter->fontMetrics().horizontalAdvance(text);
        const int left = right ? cell.right() - kMargenDerecho - width : cell.left() + (cell.width() - width - kMargenDerecho) / 2;
        const QRect line(left, cell.top() + kMargenSuperior, width + 2 * kMargenDerecho, cell.height());
        painter->drawText(line, Qt::AlignLeft | Qt::AlignTop, QLatin1Char(' ') + text);
    } else {
        painter->drawText(QRectF(cell.adjusted(kMargenLateral, kMargenSuperior, -kMargenLateral, 0)), text, ajuste());
    }
    painter->restore();
}

QSize DelegadoTabla::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Measured in the selected row's bold, so that a row keeps its text whole once it is chosen.
    const QFontMetrics medidas(letraCelda(option.font, true));
    const QString text = index.data(Qt::DisplayRole).toString();
    if (enUnaLinea(index.column()))
        return {AnchoParaTexto(option.font, index.column(), text), kMargenSuperior + medidas.height() + 1};
    const QRect zona = dentroDeLineas(option.rect, index.column()).adjusted(kMargenLateral, 0, -kMargenLateral, 0);
    return {option.rect.width(), kMargenSuperior + altoAjustado(letraCelda(option.font, true), text, zona.width()) + 1};
}

bool DelegadoTabla::enUnaLinea(int columna) const
{
    return m_estilo.columnasDerecha.contains(columna) || m_estilo.columnasCentro.contains(columna);
}
