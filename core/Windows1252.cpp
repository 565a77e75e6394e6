/*
 * Converts between text and Windows-1252 bytes using one table for the bytes 0x80..0x9F; every
 * other byte stands for the code point of the same value. byteOf finds the byte for a character
 * and feeds canEncode, encode and encodeXml, while decode reads the table directly.
 */
#include "core/Windows1252.h"

#include <array>

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
// The undefined bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D map to the C1 control of the same value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int byteOf(char16_t unicode)
{
    // Only 0x00..0x7F and 0xA0..0xFF map straight through, so U+0080 has no byte because table
    // slot 0x80 holds U+20AC.
    if (unicode < 0x80 || (unicode >= 0xA0 && unicode <= 0xFF))
        return unicode;
    // A linear search where the index gives the byte: U+2026 sits at index 5 and becomes 0x85.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == unicode)
            return int(0x80 + i);
    }
    return -1;
}

} // namespace

namespace Windows1252 {

bool canEncode(QChar c)
{
    return byteOf(c.unicode()) >= 0;
}

bool canEncode(const QString &text)
{
    for (QChar c : text) {
        if (!canEncode(c))
            return false;
    }
    return true;
}

QByteArray encode(const QString &text)
{
    // One byte per UTF-16 unit, so a surrogate pair comes out as two '?'.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (QChar c : text) {
        const int b = byteOf(c.unicode());
        *out++ = b >= 0 ? char(b) : '?';
    }
    return bytes;
}

QByteArray encodeXml(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const int b = byteOf(c.unicode());
        if (b >= 0) {
            bytes += char(b);
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // A valid pair becomes a single reference to the whole code point, never one reference
            // for each half.
            bytes += "&#" + QByteArray::number(QChar::surrogateToUcs4(c, text.at(++i))) + ';';
        } else {
            // Also reached by a lone surrogate, which is referenced by its own unit value.
            bytes += "&#" + QByteArray::number(c.unicode()) + ';';
        }
    }
    return bytes;
}

QString decode(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char raw : bytes) {
        const auto b = static_cast<unsigned char>(raw);
        text.append(b >= 0x80 && b < 0xA0 ? QChar(kHighControls[b - 0x80]) : QChar(b));
    }
    return text;
}

} // namespace Windows1252
