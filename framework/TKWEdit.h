#pragma once

#include "framework/FieldInput.h"

#include <QLineEdit>

// A single-line edit of the forms. What the user types or pastes passes FieldInput::admitTyping:
// characters outside Windows-1252 are refused, `MaxLength` limits typing only (a longer text set
// by code or loaded from a file is kept whole) and `CharCase` forces the case of what is typed.
// Enter and Escape go to the window when it is a dialog that takes them (its default button,
// its cancel); otherwise they beep and change nothing, as does typing the euro sign. A form that
// wants Enter or Escape itself installs an event filter on the field, which sees them first.
class TKWEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(FieldInput::TTipoCaracter CharCase READ CharCase WRITE SetCharCase)

public:
    explicit TKWEdit(QWidget *parent = nullptr);

    // Select the whole text when the field is entered, by keyboard or by a click.
    bool AutoSelect() const { return m_autoSelect; }
    void SetAutoSelect(bool on) { m_autoSelect = on; }
    // 0: no limit.
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int length) { m_maxLength = length; }
    FieldInput::TTipoCaracter CharCase() const { return m_charCase; }
    void SetCharCase(FieldInput::TTipoCaracter charCase) { m_charCase = charCase; }

    // Inserts `typed` at the cursor as if the user had typed it; false (with a beep) when refused.
    bool typeText(const QString &typed);

public slots:
    // Pastes the clipboard's first line as typed text. It hides QLineEdit::paste, so that a paste
    // asked for by name (the main window's "Enganxar") passes the field's filters as well.
    void paste();

protected:
    virtual FieldInput::TypingRules typingRules() const;
    // Whether the focus arriving for `reason` enters the field: every arrival but the window's
    // activation and a popup closing, which give it back to the field the user was in.
    virtual bool entersOnFocusIn(Qt::FocusReason reason) const;
    // Selects the whole text, as entering the field does: at once, or, when a click gave it the
    // focus, once that click ends.
    void selectOnEntry();

    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool windowTakesKey(int key) const;

    bool m_autoSelect = true;
    int m_maxLength = 0;
    FieldInput::TTipoCaracter m_charCase = FieldInput::tcNormal;
    bool m_selectOnRelease = false;
    Qt::FocusReason m_focusReason = Qt::OtherFocusReason; // of the last focus arrival
};
