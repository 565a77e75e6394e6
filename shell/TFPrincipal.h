#pragma once

#include <QMainWindow>

class QMdiArea;

// The MDI parent window: holds every open application form as a child window.
class TFPrincipal : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFPrincipal(QWidget *parent = nullptr);

    QMdiArea *mdiArea() const { return m_mdiArea; }

private:
    QMdiArea *m_mdiArea;
};
