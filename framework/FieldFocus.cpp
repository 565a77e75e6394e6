#include "framework/FieldFocus.h"

#include "framework/FieldComponent.h"

#include <QApplication>
#include <QDockWidget>
#include <QHash>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

// The form a widget belongs to: its window, or the MDI child or dockable form that holds it
// inside the main window. Each form keeps its own field being edited, as each window does.
QWidget *formOf(QWidget *widget)
{
    QWidget *w = widget;
    while (!w->isWindow() && !qobject_cast<QMdiSubWindow *>(w) && !qobject_cast<QDockWidget *>(w))
        w = w->parentWidget();
    return w;
}

// The field that holds a widget (the widget itself or an inner part of it), in the same form.
FieldComponent *fieldHolding(QWidget *widget)
{
    const QWidget *form = formOf(widget);
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (FieldComponent *field = FieldComponent::of(w))
            return field;
        if (w == form)
            break;
    }
    return nullptr;
}

class Tracker final : public QObject
{
public:
    Tracker()
        : QObject(qApp)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now)
                focusArrived(now);
        });
    }

    FieldComponent *activeField(const QWidget *form) const
    {
        const QPointer<QWidget> field = m_active.value(form);
        return field ? FieldComponent::of(field) : nullptr;
    }

    // `now` holds the focus of its window: leave the field that was being edited in its form,
    // then enter the field that holds the focus once the exit rule is over.
    void focusArrived(QWidget *now)
    {
        if (m_inExitRule || !now)
            return;
        QWidget *form = formOf(now);
        FieldComponent *left = activeField(form);
        if (left && left != fieldHolding(now)) {
            m_active.remove(form);
            const QPointer<QWidget> window = now->window();
            m_inExitRule = true;
            left->leave();
            m_inExitRule = false;
            if (window)
                focusArrived(window->focusWidget()); // wherever the rule left the focus
            return;
        }
        FieldComponent *arrived = fieldHolding(now);
        if (arrived && arrived != activeField(form)) {
            m_active.insert(form, arrived->widget());
            arrived->enter();
        }
    }

private:
    QHash<const QWidget *, QPointer<QWidget>> m_active;
    bool m_inExitRule = false;
};

Tracker *tracker()
{
    static QPointer<Tracker> instance;
    if (!instance)
        instance = new Tracker;
    return instance;
}

} // namespace

namespace FieldFocus {

void track()
{
    tracker();
}

FieldComponent *activeField(QWidget *widget)
{
    return tracker()->activeField(formOf(widget));
}

bool moveTo(QWidget *target)
{
    QWidget *window = target->window();
    target->setFocus(Qt::OtherFocusReason);
    // An active window has already run the exit rule through the focus change; an inactive one
    // only recorded where its focus will be.
    tracker()->focusArrived(window->focusWidget());
    return window->focusWidget() == target;
}

} // namespace FieldFocus
