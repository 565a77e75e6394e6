#pragma once

#include <QList>
#include <QString>

// Code 128 in code set A: upper-case letters, digits, punctuation and the control characters,
// ASCII 0 to 95.
namespace Code128A {

// The widths in modules of the symbol's bars and spaces, alternating and starting with a bar: the
// start character of code set A, one character per letter of the text, the check character and
// the stop character. Raises EAppError for an empty text or a character the code set lacks.
QList<int> Anchos(const QString &texto);

} // namespace Code128A
