/*
 * Replaces the MDI area's own application-wide event filter with this one. Key presses and
 * releases reach the area only when they happen in the area's window; every other event is passed
 * to the area unchanged.
 */
#include "shell/TeclasAreaMdi.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>

TeclasAreaMdi::TeclasAreaMdi(QMdiArea *area)
    : QObject(area)
    , m_area(area)
{
    qApp->removeEventFilter(area);
    qApp->installEventFilter(this);
}

bool TeclasAreaMdi::eventFilter(QObject *watched, QEvent *event)
{
    const bool tecla = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (tecla && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() != m_area->window())
        return false;
    return static_cast<QObject *>(m_area)->eventFilter(watched, event);
}
