#include "form/dialogs/DialogoLista.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

DialogoLista::DialogoLista(QWidget *parent, DelegadoLista::Estilo estilo)
    : QDialog(parent)
    , m_grid(new QTableWidget(this))
    , m_aceptar(new QPushButton(QStringLiteral("&Accepta"), this))
    , m_cancelar(new QPushButton(QStringLiteral("&Cancel·la"), this))
    , m_marco(new QVBoxLayout(this))
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_grid->setObjectName(QStringLiteral("grid"));
    DelegadoLista::Preparar(m_grid, std::move(estilo));
    m_grid->installEventFilter(this);
    for (QPushButton *boton : {m_aceptar, m_cancelar})
        boton->setAutoDefault(false);
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { Aceptar(); });

    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(m_aceptar);
    botones->addSpacing(8);
    botones->addWidget(m_cancelar);
    botones->addStretch(1);
    m_marco->addWidget(m_grid, 1);
    m_marco->addLayout(botones);
}

void DialogoLista::SetEstiloLista(DelegadoLista::Estilo estilo)
{
    static_cast<DelegadoLista *>(m_grid->itemDelegate())->SetEstilo(std::move(estilo));
}

bool DialogoLista::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            Aceptar();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DialogoLista::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A row chosen before the window was laid out is brought to the top now.
    if (QTableWidgetItem *actual = m_grid->currentItem())
        m_grid->scrollToItem(actual, QAbstractItemView::PositionAtTop);
    m_grid->setFocus();
}
