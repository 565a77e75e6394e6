/*
 * Sends the multi-line field's keys, input-method commits, pastes and drops into typeText.
 * typeText checks them against MaxLength through FieldInput::admitTyping and inserts what is
 * admitted at the cursor. Tab moves the focus instead of inserting a tab.
 */
#include "framework/TMemoEx.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

TMemoEx::TMemoEx(QWidget *parent)
    : QPlainTextEdit(parent)
    , RequiredField(this, {QPalette::Base})
{
    setTabChangesFocus(true);
}


bool TMemoEx::typeText(const QString &typed)
{
    // The length the text will have once the selection is replaced: 10 characters with 3 selected
    // gives 7.
    const qsizetype keptLength = toPlainText().size() - textCursor().selectedText().size();
    const FieldInput::TypingRules rules{m_maxLength, false, FieldInput::tcNormal};
    // Only the length of the kept text matters for a memo's rules.
    const std::optional<QString> admitted = FieldInput::admitTyping(QString(keptLength, QLatin1Char(' ')), typed, rules);
    if (!admitted) {
        QApplication::beep();
        return false;
    }
    // Inserting through the cursor replaces the selection.
    textCursor().insertText(*admitted);
    ensureCursorVisible();
    return true;
}

void TMemoEx::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Enter counts as a new line only with no modifier other than the keypad one; other
    // combinations reach QPlainTextEdit.
    const bool newLine = (key == Qt::Key_Return || key == Qt::Key_Enter) && !(event->modifiers() & ~Qt::KeypadModifier);
    if (newLine) {
        typeText(QStringLiteral("\n"));
        event->accept();
        return;
    }
    if (FieldInput::typesText(event) && !isReadOnly()) {
        typeText(event->text());
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TMemoEx::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->preeditString().isEmpty() && event->replacementLength() == 0 && !event->commitString().isEmpty()) {
        typeText(event->commitString());
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

// Pastes and drops, from the keyboard, the context menu or the mouse.
void TMemoEx::insertFromMimeData(const QMimeData *source)
{
    // Data without text is ignored; text is filtered like typing.
    if (source->hasText())
        typeText(source->text());
}
