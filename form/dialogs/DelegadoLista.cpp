#include "form/dialogs/DelegadoLista.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QPainter>
#include <QTableWidget>

#include <algorithm>

namespace {

constexpr int kMargenSuperior = 2;
constexpr int kMargenSeccion = 4;
constexpr int kPuntos = 8;

QFont letraSeccion()
{
    QFont fuente(QStringLiteral("Tahoma"));
    fuente.setPointSize(kPuntos);
    fuente.setBold(true);
    return fuente;
}

// Where a heading's text stands within its (joined) cell.
QRect zonaSeccion(const QRect &celda)
{
    return celda.adjusted(kMargenSeccion, kMargenSuperior, -2, 0);
}

constexpr int kFlagsSeccion = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

DelegadoLista::DelegadoLista(Estilo estilo, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_estilo(std::move(estilo))
{
}

QString DelegadoLista::TextoVisible(const QString &texto)
{
    return texto.left(texto.size() - 1);
}

void DelegadoLista::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->fillRect(option.rect, Qt::black);
    const QRect celda = option.rect.adjusted(index.column() == 0 ? 1 : 0, 0, -1, -1);
    const bool seccion = m_estilo.esSeccion && m_estilo.esSeccion(index.row());
    const bool actual = option.state & QStyle::State_Selected;
    // Grid rows start at 0 for the first list row, which the lists count as row 1 (odd: white).
    QColor fondo = index.row() % 2 == 1 ? kCrema : QColor(Qt::white);
    if (seccion)
        fondo = kCabeceraSeccion;
    else if (actual)
        fondo = kLavanda;
    painter->fillRect(celda, fondo);

    QFont fuente(QStringLiteral("Courier New"));
    fuente.setPointSize(kPuntos);
    fuente.setBold(actual);
    painter->setFont(seccion ? letraSeccion() : fuente);
    painter->setPen(Qt::black);
    if (seccion) {
        // A heading spans its row (the grid joins its cells) and shows only its description.
        const QModelIndex ultima = index.sibling(index.row(), index.model()->columnCount() - 1);
        // The joined cells may reach under the scroll bar: the text stays within the visible part.
        QRect zona = zonaSeccion(celda);
        if (const auto *vista = qobject_cast<const QAbstractItemView *>(option.widget))
            zona.setRight(std::min(zona.right(), vista->viewport()->width() - 4));
        painter->drawText(zona, kFlagsSeccion, TextoVisible(ultima.data().toString()));
    } else {
        painter->drawText(celda.adjusted(m_estilo.margenIzquierdo, kMargenSuperior, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                          TextoVisible(index.data().toString()));
    }
    painter->restore();
}

int DelegadoLista::AltoSeccion(const QString &texto, int ancho)
{
    // The cell is drawn one pixel inside the row's right and bottom edges and its left edge.
    const QRect zona = zonaSeccion(QRect(1, 0, ancho - 2, kAltoFila - 1));
    const int alto = QFontMetrics(letraSeccion()).boundingRect(QRect(0, 0, zona.width(), 1 << 20), kFlagsSeccion, TextoVisible(texto)).height();
    return std::max(kAltoFila, alto + kMargenSuperior + 1);
}

void DelegadoLista::Preparar(QTableWidget *grid, Estilo estilo)
{
    grid->setItemDelegate(new DelegadoLista(std::move(estilo), grid));
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(kAltoFila);
    QFont cabecera(QStringLiteral("Tahoma"));
    cabecera.setPointSize(kPuntos);
    cabecera.setBold(true);
    grid->horizontalHeader()->setFont(cabecera);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { padding-left: 5px; padding-top: 2px; }"));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setShowGrid(false);
    grid->setWordWrap(true);
}
