#pragma once

#include <QObject>

class QKeyEvent;

// An Alt combination that no menu, access key or control answers types nothing. Qt hands such a
// key, with its letter, on to the control with the focus, and every control that takes text (an
// edit, a memo, a combo box, a grid's editor, a list that searches as the user types) would take
// the letter. Set on the program, the filter hands the controls every such key without its text:
// a control that answers the key itself (a table's Alt+A, a combo box's Alt+Down) still does, and
// none types it. AltGr types its characters as before: it arrives without Alt, or, on layouts
// where it stands for Ctrl+Alt, with Ctrl. An open menu keeps the letter, which picks its items.
class TeclasAlt final : public QObject
{
public:
    // Once per program, before its first window.
    static void instalarEnAplicacion();

    // True when the key press is an Alt combination (AltGr aside) that carries text to type.
    static bool altQueTeclea(const QKeyEvent &tecla);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
