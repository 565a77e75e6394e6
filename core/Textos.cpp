/*
 * Stateless string helpers that look at QString characters one by one, plus a check-letter lookup
 * for tax numbers; the only shared data are function-local constant tables.
 */
#include "core/Textos.h"

#include <algorithm>

bool isDigitsOnly(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        // Compares UTF-16 code units, so full-width and other non-ASCII digits are rejected.
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QChar LetraNIF(quint32 number)
{
    static const QString letters = QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE");
    // The modulo keeps the index among the 23 letters for any number.
    return letters[number % 23];
}

QString UneNombre(const QString &first, const QString &second, const QString &third)
{
    QString joined;
    bool any = false;
    // Empty parts add neither text nor a separator: ("Ana", "", "Puig") gives "Ana Puig".
    for (const QString *part : {&first, &second, &third}) {
        if (part->isEmpty())
            continue;
        if (any)
            joined += u' ';
        joined += part->trimmed();
        any = true;
    }
    return joined;
}

QString QuitarSignos(const QString &text)
{
    static const QString signs = QStringLiteral(" ,-./:;\\_");
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!signs.contains(c))
            result += c;
    }
    return result;
}

QString ReemplazarCaracter(const QString &text, QChar character, const QString &replacement)
{
    QString result = text;
    return result.replace(character, replacement);
}

TabColumns SepararTabuladores(const QString &line)
{
    // Example: "a\tb\tc\td" gives ("a", "b", "c\td"); tabs after the second one stay in rest.
    const qsizetype firstTab = line.indexOf(u'\t');
    if (firstTab < 0)
        return {QString(), QString(), line};
    const qsizetype secondTab = line.indexOf(u'\t', firstTab + 1);
    if (secondTab < 0)
        return {line.left(firstTab), QString(), line.mid(firstTab + 1)};
    return {line.left(firstTab), line.mid(firstTab + 1, secondTab - firstTab - 1),
            line.mid(secondTab + 1)};
}

QString EscaparXML(const QString &text)
{
    // Most texts, the large base64 data above all, hold nothing to escape: share them, no copy.
    const auto special = [](QChar c) {
        return c == u'"' || c == u'&' || c == u'\'' || c == u'<' || c == u'>';
    };
    if (std::none_of(text.cbegin(), text.cend(), special))
        return text;
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // Every character is replaced in a single pass, so the ampersands of entities written here
        // are never escaped again.
        switch (c.unicode()) {
        case u'"': result += QLatin1String("&quot;"); break;
        case u'&': result += QLatin1String("&amp;"); break;
        case u'\'': result += QLatin1String("&apos;"); break;
        case u'<': result += QLatin1String("&lt;"); break;
        case u'>': result += QLatin1String("&gt;"); break;
        default: result += c;
        }
    }
    return result;
}
