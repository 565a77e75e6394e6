#pragma once

#include <QStatusBar>

class QLabel;

// The main window's status bar: a row of text panels of fixed widths, left to right, and room for
// other controls placed on it (addWidget, addPermanentWidget).
class TAceptStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit TAceptStatusBar(QWidget *parent = nullptr);

    // Replaces the panels by new empty ones of these widths.
    void setPanels(const QList<int> &widths);
    int panelCount() const { return int(m_panels.size()); }
    QString panelText(int index) const;
    void setPanelText(int index, const QString &text);

private:
    QList<QLabel *> m_panels;
};
