#pragma once

#include <QChar>
#include <QString>

// Small text routines of the forms and the lookup lists.

// True when the text is not empty and holds only the ASCII digits 0-9 (no sign, no blank).
bool isDigitsOnly(const QString &text);

// The check letter of a Spanish tax number: "TRWAGMYFPDXBNJZSQVHLCKE"[number mod 23].
QChar LetraNIF(quint32 number);

// The non-empty texts, each trimmed, joined in order with one blank before each after the first.
QString UneNombre(const QString &first, const QString &second, const QString &third);

// The text without the characters blank , - . / : ; \ _
QString QuitarSignos(const QString &text);

// Every occurrence of the character replaced by the replacement text.
QString ReemplazarCaracter(const QString &text, QChar character, const QString &replacement);

// The three columns of a tab-separated line: before the first tab, between the first and the
// second, and the rest. What is left after the last split goes into the rest, so a line without
// tabs gives ("", "", line) and a line with one tab gives (before, "", after).
struct TabColumns
{
    QString first;
    QString second;
    QString rest;
};
TabColumns SepararTabuladores(const QString &line);

// Double quote, ampersand, apostrophe, less-than and greater-than written as XML entities.
QString EscaparXML(const QString &text);
