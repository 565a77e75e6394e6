#pragma once

#include <QString>

// Word wrapping as the grids count their display lines: a line is broken after the last break
// character (blank, comma, hyphen, full stop) once it grows past the column limit.
namespace TextWrap {

QString wrap(const QString &text, int maxColumn);

// Number of lines of the wrapped text (line breaks + 1).
int lineCount(const QString &text, int maxColumn);

// How many characters of the grids' font fit in a width, at 7.2 pixels per character.
int charactersPerLine(int pixelWidth);

} // namespace TextWrap
