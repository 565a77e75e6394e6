#pragma once

#include <QString>

#include <optional>

// Amounts in whole cents: the one way to read, add and print money in the system, so that sums
// never carry binary fractions. Texts use the fixed form of the forms (1.234,56), never the
// machine's locale.
namespace Amount {

using Cents = qint64;

// The largest amount an amount text may hold: 999.999.999.999.999,99 (sums of many stay in range).
inline constexpr Cents kMaxCents = 99'999'999'999'999'999;

// Reads an amount text ("1.234,56", "1234,5", "-3", ""): every "." removed, "," as the decimal
// separator, the empty text is 0. More than two decimals round to the nearest cent, a tie to the
// even cent ("0,125" is 12 cents, "0,375" is 38). Nothing when the text is no number or too large.
std::optional<Cents> tryParse(const QString &text);

// The same, raising EAppError with the message code "1001" where tryParse gives nothing.
Cents parse(const QString &text);

// a x b for two amounts (hours times a rate), back in cents with a half cent rounding away from
// zero; nothing when the product is larger than kMaxCents.
std::optional<Cents> multiply(Cents a, Cents b);

// "1.234,56", "-12,00", "0,00".
QString format(Cents cents);

// part x 100 / whole as cents of a percent (3000 for 30,00 %), nearest, a tie away from zero as
// the printed amounts round; 0 when whole is 0.
Cents percentOf(Cents part, Cents whole);

} // namespace Amount
