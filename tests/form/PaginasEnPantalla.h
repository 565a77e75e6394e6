#pragma once

#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>

// The form as its user sees it: a control's page brought forward, and the printed texts that
// stand beside a control and over its section.

// Brings forward the tab sheet that holds the widget, in every page control above it.
inline void mostrarPaginaDe(QWidget *control)
{
    for (QWidget *w = control; w && w->parentWidget(); w = w->parentWidget()) {
        // A tab sheet's parent is the tab widget's stack; the tab widget is above that.
        if (auto *pestanas = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget()); pestanas && pestanas->indexOf(w) >= 0)
            pestanas->setCurrentWidget(w);
    }
    QCoreApplication::processEvents();
}

// The nearest visible caption of the control's sheet by the given distance; a negative distance
// leaves a caption out.
template <class Distancia>
QLabel *rotuloMasCercano(const QWidget *control, Distancia distancia)
{
    QLabel *mejor = nullptr;
    int menor = 0;
    for (QLabel *rotulo : control->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        const int d = rotulo->isVisible() ? distancia(*rotulo, control->geometry()) : -1;
        if (d >= 0 && (!mejor || d < menor)) {
            mejor = rotulo;
            menor = d;
        }
    }
    return mejor;
}

// The text printed on the left of a control, on its line.
inline QString rotuloAlLado(const QWidget *control)
{
    const QLabel *rotulo = rotuloMasCercano(control, [](const QLabel &l, const QRect &c) {
        const QRect r = l.geometry();
        return r.top() <= c.bottom() && r.bottom() >= c.top() && r.right() < c.left() ? c.left() - r.right() : -1;
    });
    return rotulo ? rotulo->text() : QString();
}

// The title of the section that holds a control: the nearest title band above it.
inline QString seccionDe(const QWidget *control)
{
    const QLabel *banda = rotuloMasCercano(control, [](const QLabel &l, const QRect &c) {
        return l.autoFillBackground() && l.geometry().bottom() < c.top() ? c.top() - l.geometry().bottom() : -1;
    });
    return banda ? banda->text() : QString();
}
