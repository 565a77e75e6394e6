/*
 * Field validators for the forms. Each returns true when its text is acceptable, and otherwise
 * false with a code or message in its out parameter; every validator clears that parameter first.
 * Most accept the empty text. Those that take a non-const text also rewrite it: tax numbers are
 * upper-cased and lose signs, valid amounts take DecimalText's form, and values rejected by
 * vLongitudMaxima are cleared.
 */
#include "core/Validadores.h"

#include "core/AppError.h"
#include "core/DecimalText.h"
#include "core/Fechas.h"
#include "core/Numeros.h"
#include "core/Textos.h"

#include <QStringList>

namespace {

bool fail(QString &code, const char *failure)
{
    // Sets the failure code and returns false, so callers can fail in one return statement.
    code = QString::fromLatin1(failure);
    return false;
}

bool digitsOfLength(const QString &text, qsizetype length, QString &code, const char *failure)
{
    code.clear();
    // Example with length 9: "612345678" passes, while "61234567" and "61234567a" fail.
    if (text.isEmpty() || (text.size() == length && isDigitsOnly(text)))
        return true;
    return fail(code, failure);
}

// The number a text of digits stands for, when it fits 32 bits.
std::optional<int> decimalInteger(const QString &text)
{
    bool ok = false;
    // Non-digits never reach toInt, so signs and blanks are refused; toInt's ok flag turns a run
    // of digits too long for int into nothing.
    const int value = isDigitsOnly(text) ? text.toInt(&ok) : 0;
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Check letter of the NIF forms whose number is given apart from the letter.
bool matchesLetraNIF(const QString &number, QChar letter)
{
    const std::optional<int> value = decimalInteger(number);
    return value && letter == LetraNIF(quint32(*value));
}

bool isCifValid(const QString &cif)
{
    static const QString letterEntities = QStringLiteral("ABCDEFGHJKLMNPQRSUVW");
    static const QString digitEntities = QStringLiteral("ABCDEFGHJUV");
    // The seven characters after the first letter; the last character is the control.
    const QString digits = cif.mid(1, 7);
    if (!isDigitsOnly(digits))
        return false;
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const int digit = digits[i].unicode() - u'0';
        if (i % 2 == 1) {
            sum += digit; // positions 3, 5 and 7
        } else {
            // A doubled digit over 9 adds its two digits: 7 doubles to 14, which adds 1 + 4 = 5.
            sum += (2 * digit) % 10 + (2 * digit) / 10; // positions 2, 4, 6 and 8
        }
    }
    // Example: digits 1234567 add up to 2+2+6+4+1+6+5 = 26, so r = 6 and a digit control must be
    // 4.
    const int r = sum % 10;
    const QChar first = cif.front();
    const QChar last = cif.back();
    // A first letter found in both lists accepts whichever control form the last character has.
    if (letterEntities.contains(first) && last >= u'A' && last <= u'Z')
        return last == QChar(74 - r);
    if (digitEntities.contains(first) && last >= u'0' && last <= u'9')
        return last.unicode() - u'0' == (r == 0 ? 0 : 10 - r);
    return false;
}

bool isNifValid(const QString &nif)
{
    // front() and back() need a non-empty text; vNIF only calls this with one.
    const QChar first = nif.front();
    const QChar last = nif.back();
    // Example: 12345678 mod 23 is 14, which picks Z, so "12345678Z" passes.
    if (first >= u'0' && first <= u'9')
        return matchesLetraNIF(nif.chopped(1), last);
    if (first == u'X' || first == u'Y' || first == u'Z')
        return matchesLetraNIF(QString::number(first.unicode() - u'X') + nif.mid(1, 7), last);
    if (first == u'K' || first == u'L' || first == u'M')
        return nif.size() >= 2 && matchesLetraNIF(nif.mid(1, nif.size() - 2), last);
    // Any other leading letter is checked as a company code, and only at nine characters.
    if (first >= u'A' && first <= u'Z' && nif.size() == 9)
        return isCifValid(nif);
    return false;
}

// An amount text of 0 or more, as a number the system can hold; nothing otherwise.
std::optional<DecimalText> nonNegativeAmount(const QString &text)
{
    const std::optional<DecimalText> value = DecimalText::parse(text);
    if (!value || !value->toDouble() || value->isNegative())
        return std::nullopt;
    return value;
}

bool amount(QString &text, QString &code, const char *failure)
{
    code.clear();
    if (text.isEmpty())
        return true;
    const std::optional<DecimalText> value = nonNegativeAmount(text);
    if (!value)
        return fail(code, failure);
    // An accepted text is replaced by its amount form, rounded half to even.
    text = value->amountText(DecimalText::Rounding::HalfEven);
    return true;
}

const DecimalText &cien()
{
    // One hundred, built as 10000 cents.
    static const DecimalText hundred = DecimalText::fromCents(10000);
    return hundred;
}

DecimalText limiteLongitud(int maxLength)
{
    // Example: maxLength 8 gives 99999,99; three characters go to the comma and the two decimals.
    return *DecimalText::parse(QString(qMax(maxLength - 3, 0), u'9') + QStringLiteral(",99"));
}

} // namespace

bool vTelefono(const QString &text, QString &code)
{
    return digitsOfLength(text, 9, code, "2003");
}

bool vFax(const QString &text, QString &code)
{
    return digitsOfLength(text, 9, code, "2016");
}

bool vCodigoPostal(const QString &text, QString &code)
{
    return digitsOfLength(text, 5, code, "2010");
}

bool vNIF(QString &text, QString &code)
{
    code.clear();
    text = QuitarSignos(text.toUpper());
    if (text.isEmpty() || isNifValid(text))
        return true;
    return fail(code, "2006");
}

bool vCorreo(const QString &text, QString &code)
{
    code.clear();
    if (text.isEmpty())
        return true;
    const qsizetype at = text.indexOf(u'@');
    // Also refuses a missing @ (index -1) and an @ in first place with nothing before it.
    if (at < 1)
        return fail(code, "2009");
    const QString domain = text.mid(at); // starts at the "@"
    const qsizetype dot = domain.indexOf(u'.');
    // Positions count from the @: dot == 1 refuses "a@.com", and a dot at the very end refuses
    // "a@b.".
    if (dot < 0 || dot == 1 || dot == domain.size() - 1)
        return fail(code, "2009");
    // A second @ is reported with a readable message instead of a code.
    if (domain.indexOf(u'@', 1) >= 0) {
        code = QStringLiteral("No pot haver més d'un mail al camp mail");
        return false;
    }
    return true;
}

bool vPorcentaje(const QString &text, QString &code)
{
    code.clear();
    if (text.isEmpty())
        return true;
    for (const QChar c : text) {
        // Only digits and commas get past this loop, so signs, blanks and dots are refused before
        // parsing; a value over 100 then fails the comparison with cien.
        if (c != u',' && (c < u'0' || c > u'9'))
            return fail(code, "2011");
    }
    const std::optional<DecimalText> value = DecimalText::parse(text);
    if (!value || value->compare(cien()) > 0)
        return fail(code, "2011");
    return true;
}

QString PorcentajeMaximo()
{
    return cien().amountText(DecimalText::Rounding::HalfEven);
}

bool vImporte(QString &text, QString &code)
{
    return amount(text, code, "2016");
}

bool vPlantilla(QString &text, QString &code)
{
    return amount(text, code, "2024");
}

bool vDia(const QString &text, QString &code)
{
    code.clear();
    if (text.isEmpty())
        return true;
    const std::optional<int> day = decimalInteger(text);
    if (!day || *day < 1 || *day > 31)
        return fail(code, "2020");
    return true;
}

bool vAnyo(const QString &text, int limit, QString &code)
{
    code.clear();
    // Codes are set in turn and a later one replaces an earlier one. "12345" gives 2018 when it is
    // over the limit and 2017 otherwise; "abcd" gives 2019.
    if (text.size() != 4)
        code = QStringLiteral("2017");
    const std::optional<int> year = decimalInteger(text);
    if (!year)
        code = QStringLiteral("2019");
    else if (*year > limit)
        code = QStringLiteral("2018");
    return code.isEmpty();
}

bool vAnyoRango(const QString &text, int lower, int upper, QString &code)
{
    code.clear();
    if (text.size() != 4 || !isDigitsOnly(text))
        return fail(code, "2017");
    // Four digits always fit in int, so toInt needs no ok flag here.
    const int year = text.toInt();
    if (year < lower || year > upper)
        return fail(code, "2022");
    return true;
}

bool vFechaMes(const QString &day, const QString &monthName, const QString &year,
               const QString &language, QString &code)
{
    Q_UNUSED(language)
    static const QStringList months = {
        QStringLiteral("Gener "),    QStringLiteral("Febrer "),   QStringLiteral("Març "),
        QStringLiteral("Abril "),    QStringLiteral("Maig "),     QStringLiteral("Juny "),
        QStringLiteral("Juliol "),   QStringLiteral("Agost "),    QStringLiteral("Setembre "),
        QStringLiteral("Octubre "),  QStringLiteral("Novembre "), QStringLiteral("Desembre "),
    };
    code.clear();
    if (day.isEmpty() || monthName.isEmpty())
        return true;
    // The month must match a list entry exactly, trailing blank included.
    const qsizetype month = months.indexOf(monthName);
    if (month < 0)
        return fail(code, "1002");
    try {
        // Day, month number and year are joined as day/mm/year for TextoAFecha, and its EAppError
        // on an impossible date becomes code 1002.
        TextoAFecha(RellenaCeros(day, 2) + u'/' + QString::number(month + 1).rightJustified(2, u'0')
                    + u'/' + year);
    } catch (const EAppError &) {
        return fail(code, "1002");
    }
    return true;
}

bool vLongitudMaxima(QString &text, int maxLength, QString &message)
{
    message.clear();
    // A maxLength of 0 sets no limit.
    if (text.isEmpty() || maxLength == 0)
        return true;
    const std::optional<DecimalText> value = DecimalText::parse(text);
    if (!value || !value->toDouble()) {
        // On both failures the text is cleared, so the field is emptied instead of keeping the
        // rejected value.
        text.clear();
        message = QStringLiteral("Error en la comprobación vLongitudMaxima");
        return false;
    }
    if (value->compare(limiteLongitud(maxLength)) > 0) {
        text.clear();
        // The message shows the same limit through ImporteMaximo.
        message = QStringLiteral("El valor introduït ha de ser menor o igual que ") + ImporteMaximo(maxLength) + u'.';
        return false;
    }
    return true;
}

QString ImporteMaximo(int maxLength)
{
    // Example: maxLength 8 gives the amount text of 99999,99.
    return limiteLongitud(maxLength).amountText(DecimalText::Rounding::HalfEven);
}
