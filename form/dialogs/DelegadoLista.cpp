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

QFont letraEntrada(bool actual)
{
    QFont fuente(QStringLiteral("Courier New"));
    fuente.setPointSize(kPuntos);
    fuente.setBold(actual);
    return fuente;
}

constexpr int kFlagsTexto = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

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

    painter->setFont(seccion ? letraSeccion() : letraEntrada(actual));
    painter->setPen(Qt::black);
    const auto *vista = qobject_cast<const QAbstractItemView *>(option.widget);
    const QRect zona = zonaTexto(option.rect, index.column(), seccion, vista ? vista->viewport()->width() : option.rect.right() + 1);
    // A heading spans its row (the grid joins its cells) and shows only its description.
    const QModelIndex celdaTexto = seccion ? index.sibling(index.row(), index.model()->columnCount() - 1) : index;
    painter->drawText(zona, kFlagsTexto, TextoVisible(celdaTexto.data().toString()));
    painter->restore();
}

QRect DelegadoLista::zonaTexto(const QRect &rect, int columna, bool seccion, int anchoVisible) const
{
    // The cell is drawn one pixel inside its right and bottom edges, and its left edge in the
    // first column.
    const QRect celda = rect.adjusted(columna == 0 ? 1 : 0, 0, -1, -1);
    QRect zona = celda.adjusted(seccion ? kMargenSeccion : m_estilo.margenIzquierdo, kMargenSuperior, -2, 0);
    // A heading's joined cells may reach under the scroll bar: its text stays within the visible part.
    if (seccion)
        zona.setRight(std::min(zona.right(), anchoVisible - 4));
    return zona;
}

int DelegadoLista::Lineas(const QString &texto, const QRect &rect, int columna, bool seccion, int anchoVisible) const
{
    // Measured in the current row's bold, so that a row keeps its lines when it is chosen.
    const QFontMetrics medidas(seccion ? letraSeccion() : letraEntrada(true));
    const QRect zona = zonaTexto(rect, columna, seccion, anchoVisible);
    const int alto = medidas.boundingRect(QRect(0, 0, zona.width(), 1 << 20), kFlagsTexto, TextoVisible(texto)).height();
    // The wrapped text is its lines' spacing tall, give or take the font's leading.
    return std::max(1, (alto + medidas.lineSpacing() / 2) / medidas.lineSpacing());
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
