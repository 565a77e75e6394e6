/*
 * Builds the modal pick-list dialog: a grid drawn by DelegadoLista above centred Accept and Cancel
 * buttons. Enter in the grid, a double click on a cell and the Accept button each call Aceptar,
 * while Cancel rejects. A row can be preselected before the dialog is shown, and showEvent scrolls
 * it to the top again once the window is laid out, then gives the grid focus.
 */
#include "form/dialogs/DialogoLista.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Runs the accept action on Enter in a grid, instead of the grid's own handling of the key.
class FiltroIntro : public QObject
{
public:
    FiltroIntro(QObject *parent, std::function<void()> aceptar)
        : QObject(parent)
        , m_aceptar(std::move(aceptar))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent *>(event)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                m_aceptar();
                // The key is consumed, so the grid does not also handle Enter itself.
                return true;
            }
        }
        // Every other event goes on to the grid as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_aceptar;
};

} // namespace

void DialogoLista::AceptarConIntro(QTableWidget *grid, std::function<void()> aceptar)
{
    // The filter is a child of the grid, so it is deleted with the grid.
    grid->installEventFilter(new FiltroIntro(grid, std::move(aceptar)));
}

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
    AceptarConIntro(m_grid, [this] { Aceptar(); });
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
    // The cast relies on Preparar having installed a DelegadoLista on the grid, so the grid's
    // delegate must not be replaced.
    static_cast<DelegadoLista *>(m_grid->itemDelegate())->SetEstilo(std::move(estilo));
}

const DelegadoLista &DialogoLista::delegadoLista() const
{
    return *static_cast<const DelegadoLista *>(m_grid->itemDelegate());
}

void DialogoLista::PreseleccionarFila(int fila)
{
    // Kept for showEvent, because scrolling before layout may not place the row at the top.
    m_filaPreseleccionada = fila;
    // Because whole rows are selected, making cell 0 current marks the whole row.
    m_grid->setCurrentCell(fila, 0);
    m_grid->scrollToItem(m_grid->item(fila, 0), QAbstractItemView::PositionAtTop);
}

void DialogoLista::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A row preselected before the window was laid out is brought to the top now.
    if (QTableWidgetItem *preseleccion = m_grid->item(m_filaPreseleccionada, 0))
        m_grid->scrollToItem(preseleccion, QAbstractItemView::PositionAtTop);
    m_grid->setFocus();
}
