#include "core/TextWrap.h"

#include <cmath>

namespace {

constexpr double kAnchoCaracter = 7.2;

bool isBreakChar(QChar c)
{
    return c == u' ' || c == u',' || c == u'-' || c == u'.';
}

} // namespace

namespace TextWrap {

QString wrap(const QString &text, int maxColumn)
{
    QString result;
    QString line;
    qsizetype lastBreak = -1;  // index in `line` just after the last break character
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            // Existing line breaks (CR LF, CR or LF) are kept as CR LF and start a new line.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            result += line + QStringLiteral("\r\n");
            line.clear();
            lastBreak = -1;
            continue;
        }
        line += c;
        if (isBreakChar(c)) {
            // A run of break characters stays on the line it started on.
            while (i + 1 < text.size() && isBreakChar(text.at(i + 1)))
                line += text.at(++i);
            lastBreak = line.size();
        }
        if (line.size() > maxColumn && lastBreak > 0 && lastBreak < line.size()) {
            result += line.left(lastBreak) + QStringLiteral("\r\n");
            line = line.mid(lastBreak);
            lastBreak = -1;
            for (qsizetype k = 0; k < line.size(); ++k) {
                if (isBreakChar(line.at(k)))
                    lastBreak = k + 1;
            }
        }
    }
    return result + line;
}

int lineCount(const QString &text, int maxColumn)
{
    return int(wrap(text, maxColumn).count(QStringLiteral("\r\n"))) + 1;
}

int charactersPerLine(int pixelWidth)
{
    // Rounded to 15 significant digits first, so a width that is an exact multiple of 7.2 is not
    // lost to its binary representation.
    const double quotient = QString::number(pixelWidth / kAnchoCaracter, 'g', 15).toDouble();
    return static_cast<int>(std::floor(quotient));
}

} // namespace TextWrap
