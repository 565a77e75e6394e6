/*
 * Lets the user pick a municipality from a three-column table of postal code, name and county.
 * CargarPoblaciones fills the table from tab-separated lines whose normalised first field equals
 * CodigoPostal. Typing in the search field moves the selection to the first name that matches the
 * text. Aceptar copies the current row's name and county into Municipio and Comarca and closes the
 * dialog. Return in the table or the search field, a double click on a row or in the search field,
 * and the Accepta button all accept.
 */
#include "shell/TFpobl.h"

#include "core/Textos.h"
#include "shell/CodigoPostal.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QChar asciiUpper(QChar c)
{
    // Only ASCII a to z are folded, by subtracting 32; accented letters must match exactly, case
    // included.
    return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
}

// Equal over the shorter of the two lengths, letters a to z without regard to case.
bool igualesAlInicio(const QString &a, const QString &b)
{
    // Comparing only up to the shorter length makes this a prefix test in both directions: "Sa"
    // and "sabadell" match over 2 letters, and an empty string matches anything.
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (asciiUpper(a.at(i)) != asciiUpper(b.at(i)))
            return false;
    }
    return true;
}

} // namespace

TFpobl::TFpobl(QWidget *parent)
    : QDialog(parent)
    , m_buscar(new QLineEdit(this))
    , m_grid(new QTableWidget(0, 3, this))
{
    setWindowTitle(QStringLiteral("Municipis"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(440, 300);

    m_grid->setHorizontalHeaderLabels({QStringLiteral("CP"), QStringLiteral("Municipis"), QStringLiteral("Comarca")});
    m_grid->setColumnWidth(0, 88);
    m_grid->setColumnWidth(1, 197);
    m_grid->setColumnWidth(2, 117);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // These filters are what let Return in the table and a double click in the search field
    // accept; see eventFilter.
    m_grid->installEventFilter(this);
    m_buscar->installEventFilter(this);

    connect(m_buscar, &QLineEdit::textChanged, this, &TFpobl::buscarChange);
    connect(m_buscar, &QLineEdit::returnPressed, this, &TFpobl::Aceptar);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &TFpobl::Aceptar);

    auto *aceptar = new QPushButton(QStringLiteral("Accepta"), this);
    auto *cancelar = new QPushButton(QStringLiteral("Cancel·la"), this);
    // Neither button is auto-default, so Return in the search field is handled by returnPressed
    // alone and does not also press a default button.
    aceptar->setAutoDefault(false);
    cancelar->setAutoDefault(false);
    connect(aceptar, &QPushButton::clicked, this, &TFpobl::Aceptar);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Municipi:"), this));
    search->addWidget(m_buscar, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(aceptar);
    buttons->addWidget(cancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
}

void TFpobl::CargarPoblaciones(const QStringList &lineas)
{
    // Earlier rows are cleared, so a second load replaces the list instead of adding to it.
    m_grid->setRowCount(0);
    for (const QString &linea : lineas) {
        const TabColumns campos = SepararTabuladores(linea);
        if (CodigoPostal::normalizar(campos.first) != CodigoPostal)
            continue;
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        m_grid->setItem(row, 0, new QTableWidgetItem(campos.first));
        m_grid->setItem(row, 1, new QTableWidgetItem(campos.second));
        m_grid->setItem(row, 2, new QTableWidgetItem(campos.rest));
    }
    // The first row is made current so that accepting without a search still picks a row. With no
    // rows, currentRow stays -1 and Aceptar leaves Municipio and Comarca unchanged.
    if (m_grid->rowCount() > 0)
        m_grid->setCurrentCell(0, 0);
    m_grid->setFocus();
}

void TFpobl::buscarChange(const QString &texto)
{
    // An emptied search field leaves the selection where it was.
    if (texto.isEmpty())
        return;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        // The scan runs in table order and the first match wins: typing "Sa" with rows "Sabadell"
        // then "Salt" selects Sabadell and scrolls it to the top.
        if (igualesAlInicio(m_grid->item(row, 1)->text(), texto)) {
            m_grid->setCurrentCell(row, 1);
            m_grid->scrollToItem(m_grid->item(row, 1), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

void TFpobl::Aceptar()
{
    const int row = m_grid->currentRow();
    if (row >= 0) {
        Municipio = m_grid->item(row, 1)->text();
        Comarca = m_grid->item(row, 2)->text();
    }
    // The search text is cleared so the next showing starts empty. Clearing emits textChanged with
    // an empty text, which buscarChange ignores.
    m_buscar->clear();
    accept();
}

bool TFpobl::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched == m_grid) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Aceptar();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_buscar) {
        Aceptar();
        return true;
    }
    // Any other event, or these events on other objects, go on to normal handling.
    return QDialog::eventFilter(watched, event);
}
