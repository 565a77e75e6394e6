#include "core/DecimalText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Adds one to a string of decimal digits, growing it on a carry out of the first digit.
QString incremented(QString digits)
{
    // For example, "199" gives "200". When every digit carries, as with "99", a leading 1 is added
    // to give "100".
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    return QStringLiteral("1") + digits;
}

QString withoutLeadingZeros(const QString &digits)
{
    qsizetype lead = 0;
    while (lead < digits.size() && digits[lead] == u'0')
        ++lead;
    return digits.mid(lead);
}

// Compares two digit strings without leading zeros by their value.
int compareMagnitude(const QString &a, const QString &b)
{
    // Without leading zeros, the longer string is the larger value; equal lengths compare digit by
    // digit.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int c = QString::compare(a, b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace

DecimalText::DecimalText(bool negative, QString integer, QString fraction)
{
    // For example, integer "007" and fraction "500" are kept as "7" and "5".
    m_integer = withoutLeadingZeros(integer);
    qsizetype end = fraction.size();
    while (end > 0 && fraction[end - 1] == u'0')
        --end;
    m_fraction = fraction.left(end);
    // The sign is dropped when isZero reports true, so zero has a single form.
    m_negative = negative && !isZero();
}

std::optional<DecimalText> DecimalText::parse(const QString &text)
{
    QString s = text;
    // Dots are removed wherever they stand, so "1.2.3" reads as 123.
    s.remove(u'.');
    // Only a text that is empty once its dots are removed reads as zero. A text of only spaces is
    // trimmed to empty below and, having no digits, gives nothing.
    if (s.isEmpty())
        return DecimalText();
    s = s.trimmed();

    qsizetype i = 0;
    bool negative = false;
    // At most one sign, and only before any digit; "+" reads as positive.
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        ++i;
    }
    QString integer;
    QString fraction;
    bool comma = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        // Any character other than an ASCII digit or the first comma rejects the text, including a
        // second comma or an inner space.
        if (isAsciiDigit(c))
            (comma ? fraction : integer).append(c);
        else if (c == u',' && !comma)
            comma = true;
        else
            return std::nullopt;
    }
    // "1," and ",5" are accepted; a lone sign or a lone comma is not.
    if (integer.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    return DecimalText(negative, integer, fraction);
}

DecimalText DecimalText::fromDouble(double value)
{
    // to_chars never looks at the locale; precision 14 after the point gives 15 significant
    // digits, correctly rounded from the binary value.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, 14);
    const std::string text(buffer.data(), result.ptr);
    // Zero, NaN and infinity all become the zero value.
    if (!std::isfinite(value) || value == 0)
        return DecimalText();

    const bool negative = text.front() == '-';
    const std::size_t ePos = text.find('e');
    QString digits;
    // Collects the fifteen mantissa digits, skipping the point and any minus sign.
    for (std::size_t k = negative ? 1 : 0; k < ePos; ++k) {
        if (text[k] != '.')
            digits.append(QChar(text[k]));
    }
    const int exp = std::atoi(text.c_str() + ePos + 1);
    // Worked example: 1234.5 formats as 1.23450000000000e+03. Exponent 3 gives four integer
    // digits, "1234", and the fraction "50000000000", which is trimmed to "5". 1e20 pads its
    // fifteen digits with six zeros.
    if (exp >= 0) {
        const qsizetype integerLength = exp + 1;
        if (integerLength >= digits.size())
            return DecimalText(negative, digits + QString(integerLength - digits.size(), u'0'), {});
        return DecimalText(negative, digits.left(integerLength), digits.mid(integerLength));
    }
    // A negative exponent puts -exp - 1 zeros before the digits; 0.05 (5.0...e-02) gives the
    // fraction "05" once trimmed.
    return DecimalText(negative, {}, QString(-exp - 1, u'0') + digits);
}

DecimalText DecimalText::fromCents(qint64 cents)
{
    const bool negative = cents < 0;
    // Through the unsigned magnitude so that the most negative value has no overflow.
    const quint64 magnitude = negative ? 0 - quint64(cents) : quint64(cents);
    // Padding to three digits leaves at least one integer digit: 5 becomes "005", split into "0"
    // and "05", which is 0,05.
    const QString digits = QString::number(magnitude).rightJustified(3, u'0');
    return DecimalText(negative, digits.left(digits.size() - 2), digits.right(2));
}

int DecimalText::compare(const DecimalText &other) const
{
    // Zero never carries the sign, so a difference in sign decides alone.
    if (m_negative != other.m_negative)
        return m_negative ? -1 : 1;
    int magnitude = compareMagnitude(m_integer, other.m_integer);
    if (magnitude == 0) {
        // Fractions are padded on the right to one width, so "5" and "45" compare as 50 against
        // 45.
        const qsizetype width = qMax(m_fraction.size(), other.m_fraction.size());
        magnitude = compareMagnitude(m_fraction.leftJustified(width, u'0'),
                                     other.m_fraction.leftJustified(width, u'0'));
    }
    return m_negative ? -magnitude : magnitude;
}

DecimalText DecimalText::rounded(int decimals, Rounding mode) const
{
    if (m_fraction.size() <= decimals)
        return *this;
    const QString kept = m_integer + m_fraction.left(decimals);
    const QString dropped = m_fraction.mid(decimals); // never ends in 0, so never all zeros

    // Only the first dropped digit, and whether more digits follow it, decide the direction. For
    // 0,125 to two places, "12" is kept and "5" is dropped; that tie goes down under HalfEven
    // because 2 is even, while 0,375 goes up to 38. With nothing kept, as for 0,5 to no decimals,
    // a tie goes down to 0.
    bool up = false;
    if (dropped[0] != u'5')
        up = dropped[0] > u'5';
    else if (dropped.size() > 1)
        up = true; // above the half
    else if (mode == Rounding::HalfAwayFromZero)
        up = true;
    else
        up = !kept.isEmpty() && (kept.back().unicode() - u'0') % 2 == 1;

    // A carry can lengthen the digits: 9,995 keeps "999" and rounds up to "1000"; integerLength 2
    // then splits that into 10 and 00, stored as 10.
    const QString digits = up ? incremented(kept.isEmpty() ? QStringLiteral("0") : kept) : kept;
    const qsizetype integerLength = digits.size() - decimals;
    // When fewer digits remain than decimals, the qMax guards pad the fraction with leading zeros.
    return DecimalText(m_negative, digits.left(qMax<qsizetype>(integerLength, 0)),
                       QString(qMax<qsizetype>(-integerLength, 0), u'0')
                           + digits.mid(qMax<qsizetype>(integerLength, 0)));
}

std::optional<double> DecimalText::toDouble() const
{
    // The trailing "0" turns "1." into "1.0", so from_chars always sees a digit after the point.
    // The point itself is written here and does not depend on the locale.
    const QString text = (m_negative ? QStringLiteral("-") : QString())
                         + (m_integer.isEmpty() ? QStringLiteral("0") : m_integer)
                         + QStringLiteral(".") + m_fraction + QStringLiteral("0");
    const QByteArray ascii = text.toLatin1();
    double value = 0;
    const auto result = std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), value);
    // Out of range with no integer digits can only be a value too small, never too large.
    if (result.ec == std::errc::result_out_of_range) {
        // Too small for a double is as good as zero; too large is no number the system can hold.
        if (m_integer.isEmpty())
            return m_negative ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (result.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint64> DecimalText::toCents(Rounding mode, qint64 maxCents) const
{
    const DecimalText cents = rounded(2, mode);
    // For example, 1234,5 gives "1234" + "50" = 123450. The digits are compared with maxCents
    // before toLongLong, so a value too large for qint64 is refused rather than overflowed.
    const QString digits = withoutLeadingZeros(cents.m_integer + cents.m_fraction.leftJustified(2, u'0'));
    if (compareMagnitude(digits, QString::number(maxCents)) > 0)
        return std::nullopt;
    const qint64 magnitude = digits.toLongLong();
    return cents.m_negative ? -magnitude : magnitude;
}

QString DecimalText::amountText(Rounding mode) const
{
    const DecimalText cents = rounded(2, mode);
    QString integer = cents.m_integer.isEmpty() ? QStringLiteral("0") : cents.m_integer;
    // Dots go in every three digits from the right: "1234567" gets one at position 4, then at 1,
    // giving 1.234.567. Each insertion leaves the positions to its left unchanged.
    for (qsizetype i = integer.size() - 3; i > 0; i -= 3)
        integer.insert(i, u'.');
    // The fraction is padded to two digits, so 10 prints as "10,00".
    return (cents.m_negative ? QStringLiteral("-") : QString()) + integer + u','
           + cents.m_fraction.leftJustified(2, u'0');
}

QString DecimalText::plainText() const
{
    // No thousands dots, and only the digits held, for example "-0,5" or "12".
    QString text = (m_negative ? QStringLiteral("-") : QString())
                   + (m_integer.isEmpty() ? QStringLiteral("0") : m_integer);
    if (!m_fraction.isEmpty())
        text += u',' + m_fraction;
    return text;
}

QString DecimalText::significantDigits() const
{
    // Zeros are dropped at both ends, across the point: 0,0120 gives "12", and so does 1200.
    QString digits = withoutLeadingZeros(m_integer + m_fraction);
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return digits;
}

int DecimalText::exponent() const
{
    // Gives the power of ten of the first significant digit: 123 gives 2, 0,0012 gives -3, and
    // zero, with both parts empty, gives -1.
    if (!m_integer.isEmpty())
        return int(m_integer.size() - 1);
    qsizetype zeros = 0;
    while (zeros < m_fraction.size() && m_fraction[zeros] == u'0')
        ++zeros;
    return -int(zeros) - 1;
}
