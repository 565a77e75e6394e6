/*
 * Implements cent arithmetic on DecimalText for text and on 128-bit integers for products and
 * percentages, so no step uses floating point.
 */
#include "core/Amount.h"

#include "core/AppError.h"
#include "core/DecimalText.h"

namespace {
// 128 bits: part x 10000 overflows 64 bits for the largest amounts.
__extension__ typedef __int128 Wide;
} // namespace

namespace Amount {

std::optional<Cents> tryParse(const QString &text)
{
    const std::optional<DecimalText> value = DecimalText::parse(text);
    if (!value)
        return std::nullopt;
    return value->toCents(DecimalText::Rounding::HalfEven, kMaxCents);
}

Cents parse(const QString &text)
{
    const std::optional<Cents> cents = tryParse(text);
    if (!cents)
        throw EAppError(QStringLiteral("1001"));
    return *cents;
}

std::optional<Cents> multiply(Cents a, Cents b)
{
    // Cents times cents are ten-thousandths.
    const Wide product = Wide(a) * b;
    // Worked example: 150 x 2000 = 300000 ten-thousandths, and (300000 + 50) / 100 = 3000 cents.
    // -12350 becomes -12400 / 100 = -124, because division truncates toward zero.
    const Wide cents = (product + (product < 0 ? -50 : 50)) / 100;
    if (cents > kMaxCents || cents < -kMaxCents)
        return std::nullopt;
    return Cents(cents);
}

QString format(Cents cents)
{
    return DecimalText::fromCents(cents).amountText(DecimalText::Rounding::HalfEven);
}

Cents percentOf(Cents part, Cents whole)
{
    if (whole == 0)
        return 0;
    const Wide scaled = Wide(part) * 10000;
    const Wide quotient = scaled / whole;
    const Wide remainder = scaled % whole;
    const Wide twiceRemainder = remainder < 0 ? -2 * remainder : 2 * remainder;
    const Wide wholeMagnitude = whole < 0 ? -Wide(whole) : Wide(whole);
    // A remainder of at least half of whole moves the quotient one step away from zero. For part 1
    // and whole 20000, 10000 / 20000 is 0 with remainder 10000, so the result is 1.
    if (twiceRemainder >= wholeMagnitude)
        return Cents(quotient + ((scaled < 0) != (whole < 0) ? -1 : 1));
    return Cents(quotient);
}

} // namespace Amount
