/*
 * Converts between doubles and the fixed number texts through DecimalText, so digits, rounding and
 * separators do not depend on binary formatting or the locale. The other helpers edit such texts.
 */
#include "core/Numeros.h"

#include "core/AppError.h"
#include "core/DecimalText.h"

#include <cmath>

namespace {

// Printed numbers switch to exponent form outside these bounds.
constexpr int kGeneralDigits = 15;
constexpr int kSmallestFixedExponent = -5;

} // namespace

double TextoAReal(const QString &text)
{
    const std::optional<DecimalText> value = DecimalText::parse(text);
    // A text that cannot be read and one outside the double's range both end in code "1001".
    const std::optional<double> number = value ? value->toDouble() : std::nullopt;
    if (!number)
        throw EAppError(QStringLiteral("1001"));
    return *number;
}

QString RealATexto(double value)
{
    if (!std::isfinite(value))
        return {};
    const DecimalText decimal = DecimalText::fromDouble(value);
    if (decimal.isZero())
        return QStringLiteral("0");
    const int exponent = decimal.exponent();
    // Exponents from -5 to 14 print plainly. 0,00000025 has digits "25" and exponent -7, so it
    // prints as "2,5E-7".
    if (exponent < kGeneralDigits && exponent >= kSmallestFixedExponent)
        return decimal.plainText();

    const QString digits = decimal.significantDigits();
    QString text = decimal.isNegative() ? QStringLiteral("-") : QString();
    // One digit goes before the comma and the rest after it; a single digit gets no comma, so 1E15
    // prints as "1E15".
    text += digits.front();
    if (digits.size() > 1)
        text += u',' + digits.mid(1);
    return text + u'E' + QString::number(exponent);
}

QString RealAImporte(double value)
{
    if (!std::isfinite(value))
        return {};
    return DecimalText::fromDouble(value).amountText(DecimalText::Rounding::HalfAwayFromZero);
}

QString QuitarPuntos(const QString &text)
{
    QString result = text;
    return result.remove(u'.');
}

QString QuitarCeroDecimales(const QString &text)
{
    const qsizetype comma = text.indexOf(u',');
    if (text.mid(comma + 1) == QLatin1String("00"))
        return text.left(qMax<qsizetype>(comma, 0));
    return text;
}

QString NormalizarImporte(const QString &text)
{
    return QuitarCeroDecimales(QuitarPuntos(text));
}

QString RellenaCeros(const QString &text, int length)
{
    if (text.isEmpty())
        return text;
    return text.rightJustified(length, u'0');
}
