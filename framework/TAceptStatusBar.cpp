/*
 * Keeps the text panels as labels in the order given, and reads or writes them by index.
 */
#include "framework/TAceptStatusBar.h"

#include "core/AppError.h"

#include <QLabel>

TAceptStatusBar::TAceptStatusBar(QWidget *parent)
    : QStatusBar(parent)
{
}

void TAceptStatusBar::setPanels(const QList<int> &widths)
{
    // Only the panels are deleted, so other widgets placed on the bar stay.
    qDeleteAll(m_panels);
    m_panels.clear();
    for (const int width : widths) {
        auto *panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setFixedWidth(width);
        panel->setTextFormat(Qt::PlainText);
        addWidget(panel);
        m_panels.append(panel);
    }
}

QString TAceptStatusBar::panelText(int index) const
{
    // An index out of range reads as empty text, while setPanelText throws for it.
    return m_panels.value(index) ? m_panels.value(index)->text() : QString();
}

void TAceptStatusBar::setPanelText(int index, const QString &text)
{
    if (index < 0 || index >= m_panels.size())
        throw EAppError(QStringLiteral("La barra d'estat no té el panell %1.").arg(index));
    m_panels[index]->setText(text);
}
