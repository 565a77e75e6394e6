#include "framework/FieldFocus.h"

#include "framework/FieldComponent.h"

#include <QApplication>
#include <QDockWidget>
#include <QFocusEvent>
#include <QHash>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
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

// Follows the focus and runs the exit rules. It does not hold the focus anywhere: after a refusal
// the focus is where the rule left it, in the field, and the window that the message made inactive
// gives it to that field when it is activated again (the MDI area leaves its children's focus as
// it is then). The only focus it gives is back to the control of a form being hidden, once.
class Tracker final : public QObject
{
public:
    Tracker()
        : QObject(qApp)
    {
        followFocusLast();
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
        // The form itself taking the focus is no move to another of its controls: the MDI area
        // gives it to an application's window on its way to another application's.
        if (now == form)
            return;
        m_last.insert(form, now);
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

    void giveBack(QWidget *control)
    {
        if (FieldComponent *field = fieldHolding(control); field && field != activeField(formOf(control))) {
            m_active.insert(formOf(control), field->widget());
            field->resume();
        }
        // As the window's own focus comes back when it is activated: no field selects its text.
        chooseFocus(control, Qt::ActiveWindowFocusReason);
    }

    // Gives `target` the focus as the program's choice, which no window's own choice replaces,
    // also where the window takes it only once it is activated.
    void chooseFocus(QWidget *target, Qt::FocusReason reason)
    {
        if (m_activating == formOf(target))
            m_activating.clear();
        const QPointer<QWidget> before = std::exchange(m_chosen, target);
        target->setFocus(reason);
        m_chosen = before;
    }

protected:
    // Notes how the focus arrives, and drops what is left of a click that a refusal stopped.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::Show:
            if (auto *window = qobject_cast<QMdiSubWindow *>(watched)) {
                followFocusLast();
                connect(window, &QMdiSubWindow::aboutToActivate, this, &Tracker::windowActivating, Qt::UniqueConnection);
            }
            return false;
        case QEvent::FocusIn:
            m_arrivalReason = static_cast<QFocusEvent *>(event)->reason();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_dropRelease = std::exchange(m_dropClick, false);
            return m_dropRelease;
        case QEvent::MouseButtonRelease:
            return std::exchange(m_dropRelease, false);
        default:
            return false;
        }
    }

private:
    // An MDI window follows the same focus changes and, when it finds the focus outside itself,
    // gives it to a control of its own choosing (the next one, if it last got the focus by Tab).
    // An exit rule's message takes the focus out of the main window: the MDI window must have seen
    // the change before any rule runs, or it acts on it once the rule has given the focus back to
    // its field, and moves it on. So the tracker hears of a change after every MDI window (each
    // follows the changes from its creation, and shows afterwards).
    void followFocusLast()
    {
        disconnect(m_following);
        m_following = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
            if (!keptInHiddenForm(old, now) && !sentBackToLastControl(old, now))
                focusArrived(now);
        });
    }

    // The MDI area activates a window, and gives the focus to a control of the window's choosing
    // unless the focus is in it already: at once, or when the main window is activated again if a
    // message box has it (another application closing after its save question).
    void windowActivating()
    {
        auto *window = static_cast<QWidget *>(sender());
        m_activating = window;
        if (window->isActiveWindow())
            QTimer::singleShot(0, this, [this] { m_activating.clear(); });
    }

    // An application coming back gets the focus from its MDI window, which picks a control it kept
    // from long before (from when it was last maximised or restored, or the first of its page)
    // rather than the one the user left in it: on a click on its title bar, on the keys that go
    // round the applications, on another one closing. A click on a page's box, which shows nothing
    // of its own, brings it back as well. The focus goes instead to the control the user left in
    // it: nothing is left or entered, nothing is selected. True when the focus was sent there.
    bool sentBackToLastControl(QWidget *old, QWidget *now)
    {
        if (!now || now == m_chosen)
            return false;
        QWidget *form = formOf(now);
        if (now == form || !qobject_cast<QMdiSubWindow *>(form) || (old && old != form && formOf(old) == form))
            return false;
        const bool activating = form == m_activating;
        if (activating)
            m_activating.clear();
        // A click or Tab is the user's own way in, also when the window hands it on (Tab to it).
        const bool windowsChoice = m_arrivalReason != Qt::MouseFocusReason && m_arrivalReason != Qt::TabFocusReason
                                   && m_arrivalReason != Qt::BacktabFocusReason;
        const bool handedOnByWindow = windowsChoice && (old == form || activating);
        const bool pageBoxClicked = m_arrivalReason == Qt::MouseFocusReason && qobject_cast<QScrollArea *>(now);
        if (!handedOnByWindow && !pageBoxClicked)
            return false;
        QWidget *last = m_last.value(form);
        if (!last || last == now || !last->isVisible() || !last->isEnabled() || last->focusPolicy() == Qt::NoFocus)
            return false;
        giveFocusUnfollowed(last, Qt::ActiveWindowFocusReason);
        return true;
    }

    // A form hidden inside its window (an MDI child that the MDI area hides on its way to another
    // application) hands the focus on to its next control, which the user did not choose: it goes
    // back to the control that had it, where the form keeps it for the user's return. Nothing is
    // left or entered, and the focus change this causes is not followed. True when `now` is in
    // such a form.
    bool keptInHiddenForm(QWidget *old, QWidget *now)
    {
        if (m_givingBack)
            return true;
        if (!now)
            return false;
        const QWidget *form = formOf(now);
        if (form->isWindow() || !form->isHidden())
            return false;
        if (old && old != now && formOf(old) == form)
            giveFocusUnfollowed(old, Qt::OtherFocusReason);
        return true;
    }

    // Puts the focus back where the user had it: the change is no move of theirs, and is not
    // followed (nothing is left or entered).
    void giveFocusUnfollowed(QWidget *control, Qt::FocusReason reason)
    {
        m_givingBack = true;
        control->setFocus(reason);
        m_givingBack = false;
    }

    // A click gives the focus before it reaches the control clicked. When leaving the field for
    // it ended with the rule taking the focus back, the click is dropped on its way: it must not
    // act on its control (change the page, tick a box, press a button). It is delivered before
    // control returns to the event loop.
    void dropPendingClick()
    {
        m_dropClick = true;
        QTimer::singleShot(0, this, [this] { m_dropClick = false; });
    }

    QMetaObject::Connection m_following;
    QHash<const QWidget *, QPointer<QWidget>> m_active;
    // The control of each form that had the focus last, or that an exit rule gave it to.
    QHash<const QWidget *, QPointer<QWidget>> m_last;
    QPointer<QWidget> m_activating; // the MDI window being activated
    QPointer<QWidget> m_chosen;     // the control the program gives the focus to
    bool m_inExitRule = false;
    bool m_givingBack = false;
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
    tracker()->chooseFocus(target, Qt::OtherFocusReason);
    // An active window has already run the exit rule through the focus change; an inactive one
    // only recorded where its focus will be.
    tracker()->focusArrived(window->focusWidget());
    QWidget *holder = target; // or the part it hands the focus on to, as a page control's tab bar
    while (holder->focusProxy())
        holder = holder->focusProxy();
    return window->focusWidget() == holder;
}

void giveBack(QWidget *control)
{
    if (control)
        tracker()->giveBack(control);
}

} // namespace FieldFocus
