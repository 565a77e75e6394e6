/*
 * Sends every way text enters the field through typeText: keys, input-method commits, and
 * keyboard, menu and middle-click pastes. typeText replaces the selection in a copy of the text
 * and checks that copy and the typed text against typingRules through FieldInput::admitTyping,
 * inserting only what comes back. Enter and Escape go to a dialog window that takes them, or beep.
 * Focus arrivals select the whole text when AutoSelect is set; a click defers the selection to its
 * release through m_selectOnRelease.
 */
#include "framework/TKWEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>

namespace {

const QChar kEuro(0x20AC);

QString firstLine(const QString &text)
{
    // Cuts at the first carriage return or line feed, so a multi-line clipboard pastes only its
    // first line.
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
    return end < 0 ? text : text.left(end);
}

} // namespace

TKWEdit::TKWEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setAcceptDrops(false);
    resize(100, sizeHint().height());
}

FieldInput::TypingRules TKWEdit::typingRules() const
{
    return {m_maxLength, false, m_charCase};
}

bool TKWEdit::typeText(const QString &typed)
{
    QString kept = text();
    // insert replaces the selection, so the rules must judge the text that stays around the
    // insertion: "ABCDE" with "CD" selected is checked as "ABE".
    if (hasSelectedText())
        kept.remove(selectionStart(), selectedText().size());
    const std::optional<QString> admitted = FieldInput::admitTyping(kept, typed, typingRules());
    if (!admitted) {
        QApplication::beep();
        return false;
    }
    // The admitted text can differ from what was typed, for instance in its case.
    insert(*admitted);
    return true;
}

void TKWEdit::paste()
{
    if (!isReadOnly())
        typeText(firstLine(QGuiApplication::clipboard()->text()));
}

bool TKWEdit::windowTakesKey(int key) const
{
    const auto *dialog = qobject_cast<const QDialog *>(window());
    if (!dialog)
        return false;
    // Any dialog takes Escape; Enter is taken only when the dialog has a visible default push
    // button.
    if (key == Qt::Key_Escape)
        return true;
    const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    return std::any_of(buttons.begin(), buttons.end(), [](const QPushButton *b) { return b->isDefault() && b->isVisible(); });
}

void TKWEdit::keyPressEvent(QKeyEvent *event)
{
    // Any key pressed between a click and its release cancels the select-all the click deferred.
    m_selectOnRelease = false;
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        if (windowTakesKey(key)) {
            // An ignored event goes on to the parent widgets, so the dialog handles the key.
            event->ignore();
        } else {
            QApplication::beep();
            event->accept();
        }
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
        return;
    }
    if (FieldInput::typesText(event) && !isReadOnly()) {
        if (event->text() == kEuro)
            QApplication::beep();
        else
            typeText(event->text());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TKWEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Only plain commits are filtered; while text is being composed, QLineEdit handles the event.
    if (event->preeditString().isEmpty() && event->replacementLength() == 0 && !event->commitString().isEmpty()) {
        typeText(event->commitString());
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TKWEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The standard paste would bypass what the field lets in; it is the entry that shows the
    // paste shortcut after a tab.
    const QString pasteShortcut = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction *action : menu->actions()) {
        if (action->text().endsWith(pasteShortcut)) {
            action->setObjectName(QStringLiteral("edit-paste"));
            // QLineEdit's own paste handler is cut off, so only the filtered paste runs for this
            // entry.
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &TKWEdit::paste);
        }
    }
    // The menu does not block, and it deletes itself when closed.
    menu->popup(event->globalPos());
}

bool TKWEdit::entersOnFocusIn(Qt::FocusReason reason) const
{
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

void TKWEdit::selectOnEntry()
{
    if (hasFocus() && m_focusReason == Qt::MouseFocusReason)
        m_selectOnRelease = true; // the click would place the caret; select all once it ends
    else
        selectAll();
}

void TKWEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // The reason is stored before selectOnEntry runs, because that method reads it.
    m_focusReason = event->reason();
    if (m_autoSelect && entersOnFocusIn(event->reason()))
        selectOnEntry();
}

void TKWEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        // The selection paste of X11 desktops, filtered like any other paste.
        if (!isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
            // The caret moves to the clicked point first, so the pasted text lands there.
            setCursorPosition(cursorPositionAt(event->position().toPoint()));
            typeText(firstLine(QGuiApplication::clipboard()->text(QClipboard::Selection)));
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    // The select-all runs after QLineEdit has handled the release, so the caret the click placed
    // does not undo it.
    if (m_selectOnRelease && event->button() == Qt::LeftButton)
        selectAll();
    m_selectOnRelease = false;
}
