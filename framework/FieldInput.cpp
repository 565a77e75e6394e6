/*
 * Applies the field typing rules. forceCase maps letters one by one, and admitTyping checks typed
 * or pasted text in this order: encoding, then amount characters, then case, then room. typesText
 * tells a key press that types text apart from a shortcut.
 */
#include "framework/FieldInput.h"

#include "core/Windows1252.h"

#include <QKeyEvent>

namespace FieldInput {

QString forceCase(const QString &text, TTipoCaracter charCase)
{
    if (charCase == tcNormal)
        return text;
    QString result = text;
    for (QChar &c : result) {
        const QChar mapped = charCase == tcMayusculas ? c.toUpper() : c.toLower();
        if (Windows1252::canEncode(mapped))
            c = mapped;
    }
    return result;
}

std::optional<QString> admitTyping(const QString &kept, const QString &typed, const TypingRules &rules)
{
    // An empty insertion, such as a deletion or an empty paste, is always admitted, even when no
    // room is left.
    if (typed.isEmpty())
        return typed;
    if (!Windows1252::canEncode(typed))
        return std::nullopt;
    if (rules.amount) {
        for (const QChar c : typed) {
            if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && c != QLatin1Char(','))
                return std::nullopt;
        }
        // The comma already kept counts too: with kept "12,5", typing "," gives 1+1 > 1 and is
        // refused.
        if (kept.count(QLatin1Char(',')) + typed.count(QLatin1Char(',')) > 1)
            return std::nullopt;
    }
    QString admitted = forceCase(typed, rules.charCase);
    if (rules.maxLength > 0) {
        // With maxLength 10 and 8 characters kept, room is 2, so pasting "abcd" inserts "ab". With
        // 12 kept (set by code), room is -2 and the paste is refused.
        const qsizetype room = rules.maxLength - kept.size();
        if (room <= 0)
            return std::nullopt;
        admitted.truncate(room);
    }
    return admitted;
}

bool typesText(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Ctrl+Alt together counts as AltGr, which types characters on some keyboards, so it is not
    // treated as a shortcut.
    const bool altGr = (modifiers & Qt::ControlModifier) && (modifiers & Qt::AltModifier);
    if ((modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !altGr)
        return false;
    const QString text = event->text();
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

} // namespace FieldInput
