#pragma once

class QWidget;
class FieldComponent;

// Enters and leaves the field components as the focus moves inside each form (a window, or an MDI
// child or dockable form inside the main window). A field is left when another control of its own
// form gets the focus, and its exit rule (exited()) runs then, once; a message box, another window
// or another form taking the focus leaves nothing, nor does the form's own frame or a form being
// hidden, as the MDI area does with an application while it switches to another. While an exit
// rule runs
// (it may show a box and give the focus back to its field) focus moves are not followed; once it
// ends, the field that then holds the focus is entered. A rule runs once every other follower of
// the focus change has seen it, so that none acts on it after the rule. Nothing here holds the
// focus against another component: a refusal leaves it in its field, and the window gives it back
// there when the window manager activates it again after the message.
namespace FieldFocus {

// Follows the application's focus from now on (the field components call it).
void track();

// The field being edited in the form that holds the widget, if any.
FieldComponent *activeField(QWidget *widget);

// Gives `target` the focus and runs the exit rule of the field being edited in its form, also
// when the window is not the active one. True when `target` then holds its window's focus, that
// is, when the field accepted its value (an exit rule that refuses gives the focus back to its
// field). Accept buttons, the form's confirmation of the active field and its bringing of a control
// into view call it.
bool moveTo(QWidget *target);

// Gives the focus back to `control`, which had it before moveTo took it away for a step the user
// then called off (a dismissed question): a field there is being edited again as the user left
// it, not entered (nothing selected, no entry rule).
void giveBack(QWidget *control);

} // namespace FieldFocus
