#include "shell/TFPrincipal.h"

#include <QMdiArea>

TFPrincipal::TFPrincipal(QWidget *parent)
    : QMainWindow(parent)
    , m_mdiArea(new QMdiArea(this))
{
    setWindowTitle(QStringLiteral("TAVEX 2019"));
    resize(1069, 862);
    setCentralWidget(m_mdiArea);
}
