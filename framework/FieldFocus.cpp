#include "framework/FieldFocus.h"

#include "framework/FieldComponent.h"

#include <QApplication>
#include <QHash>
#include <QPointer>

namespace {

// The field that holds a widget (the widget itself or an inner part of it), in the same window.
FieldComponent *fieldHolding(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (FieldComponent *field = FieldComponent::of(w))
            return field;
        if (w->isWindow())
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

    FieldComponent *activeField(const QWidget *window) const
    {
        const QPointer<QWidget> field = m_active.value(window);
        return field ? FieldComponent::of(field) : nullptr;
    }

    // `now` holds the focus of its window: leave the field that was being edited there, then
    // enter the field that holds the focus once the exit rule is over.
    void focusArrived(QWidget *now)
    {
        if (m_inExitRule)
            return;
        QWidget *window = now->window();
        FieldComponent *left = activeField(window);
        if (left && left != fieldHolding(now)) {
            m_active.remove(window);
            m_inExitRule = true;
            left->leave();
            m_inExitRule = false;
            now = window->focusWidget();
            if (!now)
                return;
        }
        FieldComponent *arrived = fieldHolding(now);
        if (arrived && arrived != activeField(window)) {
            m_active.insert(window, arrived->widget());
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

FieldComponent *activeField(const QWidget *window)
{
    return tracker()->activeField(window);
}

bool moveTo(QWidget *target)
{
    QWidget *window = target->window();
    target->setFocus(Qt::OtherFocusReason);
    // An active window has already run the exit rule through the focus change; an inactive one
    // only recorded where its focus will be.
    if (QWidget *focus = window->focusWidget())
        tracker()->focusArrived(focus);
    return window->focusWidget() == target;
}

} // namespace FieldFocus
