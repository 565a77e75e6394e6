/*
 * Converts between the forms' integer colours and QColor; the conversion back ignores alpha.
 */
#include "framework/TColor.h"

namespace TColor {

QColor toQColor(int color)
{
    // For example, 0x123456 gives red 0x56, green 0x34 and blue 0x12.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

int fromQColor(const QColor &color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

} // namespace TColor
