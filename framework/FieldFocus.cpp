#include "framework/FieldFocus.h"

#include "framework/FieldComponent.h"

#include <QApplication>
#include <QDockWidget>
#include <QFocusEvent>
#include <QHash>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include <utility>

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
            if (now && !keptBack(now))
                focusArrived(now);
        });
        qApp->installEventFilter(this);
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
            const QPointer<QWidget> clicked = std::exchange(m_arrivalReason, Qt::OtherFocusReason) == Qt::MouseFocusReason ? now : nullptr;
            m_inExitRule = true;
            left->leave();
            m_inExitRule = false;
            if (window) {
                QWidget *focus = window->focusWidget(); // wherever the rule left the focus
                if (clicked && focus != clicked)
                    dropPendingClick();
                keepWhileInactive(window, focus);
                focusArrived(focus);
            }
            return;
        }
        FieldComponent *arrived = fieldHolding(now);
        if (arrived && arrived != activeField(form)) {
            m_active.insert(form, arrived->widget());
            arrived->enter();
        }
    }

protected:
    // Notes how the focus arrives, drops what is left of a click that a refusal stopped, and ends
    // what was kept for a window at the user's own key or click in it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = watched->isWidgetType() ? static_cast<QWidget *>(watched) : nullptr;
        if (!widget)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            m_arrivalReason = static_cast<QFocusEvent *>(event)->reason();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (m_dropClick) {
                m_dropClick = false;
                m_dropRelease = true;
                return true;
            }
            m_dropRelease = false;
            m_kept.remove(widget->window());
            return false;
        case QEvent::MouseButtonRelease:
            return std::exchange(m_dropRelease, false);
        case QEvent::KeyPress:
            m_kept.remove(widget->window());
            return false;
        default:
            return false;
        }
    }

private:
    // An exit rule that showed a message leaves its window inactive until the window manager
    // activates it again, and the activation gives the focus to whatever the window or its MDI
    // child last recorded, often the control the user was leaving for. The control the rule left
    // the focus in keeps it until the user acts in that window.
    void keepWhileInactive(QWidget *window, QWidget *focus)
    {
        if (focus && !window->isActiveWindow())
            m_kept.insert(window, focus);
    }

    // A click gives the focus before it reaches the control clicked. When leaving the field for
    // it ended with the rule taking the focus back, the click is dropped on its way: it must not
    // act on its control (change the page, tick a box, press a button), nor count as the user
    // acting after the message. It is delivered before control returns to the event loop.
    void dropPendingClick()
    {
        m_dropClick = true;
        QTimer::singleShot(0, this, [this] { m_dropClick = false; });
    }

    // True when the focus arrived elsewhere than where it was kept, and was sent back there.
    bool keptBack(QWidget *now)
    {
        QWidget *window = now->window();
        const QPointer<QWidget> kept = m_kept.value(window);
        if (!kept || !kept->isVisible() || !kept->isEnabled()) {
            m_kept.remove(window);
            return false;
        }
        if (kept == now)
            return false;
        kept->setFocus(Qt::OtherFocusReason);
        return true;
    }

    QHash<const QWidget *, QPointer<QWidget>> m_active;
    QHash<const QWidget *, QPointer<QWidget>> m_kept;
    bool m_inExitRule = false;
    Qt::FocusReason m_arrivalReason = Qt::OtherFocusReason; // of the widget that got the focus last
    bool m_dropClick = false;
    bool m_dropRelease = false; // of a dropped click, until another click starts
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
