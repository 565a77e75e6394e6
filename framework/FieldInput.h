#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QKeyEvent;

// What the field components let the user type or paste, apart from the widgets so the rules read on
// their own.
namespace FieldInput {
Q_NAMESPACE

// Forced case of a field's text.
enum TTipoCaracter { tcNormal, tcMayusculas, tcMinusculas };
Q_ENUM_NS(TTipoCaracter)

// The text in the forced case, letter by letter; a letter whose other case lies outside
// Windows-1252 (the micro sign's capital is Greek) stays as it is, so the length never changes.
QString forceCase(const QString &text, TTipoCaracter charCase);

struct TypingRules
{
    int maxLength = 0; // 0: no limit
    bool amount = false; // only digits and one decimal comma
    TTipoCaracter charCase = tcNormal;
};

// What to insert when the user types or pastes `typed` into a field that keeps `kept` (its text
// without the selection being replaced): the typed text in the forced case, cut to the room left
// under the maximum length; nothing when it must be refused as a whole (a character outside
// Windows-1252, a non-amount character in an amount field, no room left). A text longer than the
// maximum that was set by code may be shortened by the user but not lengthened.
std::optional<QString> admitTyping(const QString &kept, const QString &typed, const TypingRules &rules);

// True when the key press types printable text (not a shortcut such as Ctrl+V).
bool typesText(const QKeyEvent *event);

} // namespace FieldInput
