#pragma once

#include <QString>

#include <optional>

// A decimal number held as its digits, so that amounts are read, rounded, compared and printed
// exactly, in the system's fixed number form (decimal comma, thousands dot), whatever the
// machine's locale. Binary floating point only enters through fromDouble and leaves through toDouble.
class DecimalText
{
public:
    enum class Rounding { HalfEven, HalfAwayFromZero };

    // Zero.
    DecimalText() = default;

    // Reads a number text: every "." removed (thousands), then an optional sign and digits with
    // at most one "," as decimal separator ("5," and ",5" included); blanks around it are ignored.
    // A text that is empty once its dots are gone reads as 0. Nothing else (no exponent, no
    // other characters) is a number.
    static std::optional<DecimalText> parse(const QString &text);

    // The value of a finite double with at most 15 significant digits, the precision the system
    // prints numbers with.
    static DecimalText fromDouble(double value);

    static DecimalText fromCents(qint64 cents);

    bool isZero() const { return m_integer.isEmpty() && m_fraction.isEmpty(); }
    bool isNegative() const { return m_negative; }

    // -1, 0 or 1 as this value is below, equal to or above the other.
    int compare(const DecimalText &other) const;

    DecimalText rounded(int decimals, Rounding mode) const;

    // The nearest double; nothing when the value is out of the double's range.
    std::optional<double> toDouble() const;

    // The value in cents after rounding to two decimals; nothing when |cents| exceeds maxCents.
    std::optional<qint64> toCents(Rounding mode, qint64 maxCents) const;

    // "1.234,50": thousands dots, two decimals after rounding to the cent, "-" when below zero.
    QString amountText(Rounding mode) const;

    // "1234,5": no thousands separator, no trailing zeros, "0" for zero.
    QString plainText() const;

    // Scientific parts of a non-zero value: the significant digits without leading or trailing
    // zeros ("15" for 0,0015) and the power of ten of the first of them (-3).
    QString significantDigits() const;
    int exponent() const;

private:
    DecimalText(bool negative, QString integer, QString fraction);

    bool m_negative = false;
    QString m_integer;  // ASCII digits without leading zeros; empty for a zero integer part
    QString m_fraction; // ASCII digits without trailing zeros
};
