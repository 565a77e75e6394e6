#include "form/dialogs/DelegadoLista.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableWidget>

namespace {

constexpr int kMargenSuperior = 2;
constexpr int kMargenSeccion = 4;
constexpr int kPuntos = 8;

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

    QFont fuente(seccion ? QStringLiteral("Tahoma") : QStringLiteral("Courier New"));
    fuente.setPointSize(kPuntos);
    fuente.setBold(seccion || actual);
    painter->setFont(fuente);
    painter->setPen(Qt::black);
    if (seccion) {
        // A heading spans its row (the grid joins its cells) and shows only its description.
        const QModelIndex ultima = index.sibling(index.row(), index.model()->columnCount() - 1);
        painter->drawText(celda.adjusted(kMargenSeccion, kMargenSuperior, -2, 0), Qt::AlignLeft | Qt::AlignTop,
                          TextoVisible(ultima.data().toString()));
    } else {
        painter->drawText(celda.adjusted(m_estilo.margenIzquierdo, kMargenSuperior, -2, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                          TextoVisible(index.data().toString()));
    }
    painter->restore();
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
