#pragma once

#include <QColor>

// Colours as the forms give them: one integer 0x00BBGGRR (blue in the high byte, red in the low).
namespace TColor {

constexpr int Cream = 13497598;    // red 254, green 244, blue 205: an editable field
constexpr int Lavender = 16373208; // red 216, green 213, blue 249: the field being edited
constexpr int Grey = 15724527;     // red 239, green 239, blue 239: a field switched off by a rule
constexpr int White = 16777215;    // a computed, dialog-filled or locked field
constexpr int Black = 0;

QColor toQColor(int color);
int fromQColor(const QColor &color);

} // namespace TColor
