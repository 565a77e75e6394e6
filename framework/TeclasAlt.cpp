/*
 * Installs one filter for the whole application that stops key presses with Alt (and without Ctrl)
 * that carry text from typing: each is sent again to the same widget as a copy with no text, and
 * the original is consumed. Menus and menu bars get the key unchanged.
 */
#include "framework/TeclasAlt.h"

#include "framework/FieldInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

void TeclasAlt::instalarEnAplicacion()
{
    // The function-local static runs the installation only on the first call, so later calls add
    // no second filter; qApp is the filter's parent and owns it.
    static TeclasAlt *const filtro = [] {
        auto *nuevo = new TeclasAlt(qApp);
        qApp->installEventFilter(nuevo);
        return nuevo;
    }();
    Q_UNUSED(filtro);
}

bool TeclasAlt::altQueTeclea(const QKeyEvent &tecla)
{
    const Qt::KeyboardModifiers modificadores = tecla.modifiers();
    return (modificadores & Qt::AltModifier) && !(modificadores & Qt::ControlModifier) && FieldInput::typesText(&tecla);
}

bool TeclasAlt::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *tecla = static_cast<QKeyEvent *>(event);
    if (!altQueTeclea(*tecla) || qobject_cast<QMenu *>(watched) || qobject_cast<QMenuBar *>(watched))
        return false;
    // The same key without its text goes where the key would have gone, and on to the parents
    // that the control leaves it to.
    QKeyEvent muda(QEvent::KeyPress, tecla->key(), tecla->modifiers(), tecla->nativeScanCode(), tecla->nativeVirtualKey(),
                   tecla->nativeModifiers(), QString(), tecla->isAutoRepeat(), tecla->count(), tecla->device());
    QCoreApplication::sendEvent(watched, &muda);
    tecla->accept();
    return true;
}
