/*
 * Reads and writes dates as fixed "dd/mm/yyyy" texts and works out the years between two dates.
 * TextoAFecha is the only parser. The validators call it, turn its EAppError into a message code
 * and rewrite the text in canonical form. AnyosEntreFechas validates both texts that way before
 * reading them again and counting months.
 */
#include "core/Fechas.h"

#include "core/AppError.h"
#include "core/Numeros.h"
#include "core/Textos.h"

#include <QStringList>

#include <cmath>

namespace {

// The programme's month-to-year factor: deliberately not 1/12.
constexpr double kYearsPerMonth = 0.08333333333;

bool isDigits(const QString &text, qsizetype minLength, qsizetype maxLength)
{
    return text.size() >= minLength && text.size() <= maxLength && isDigitsOnly(text);
}

// Rounds a tie to its even neighbour (2,5 gives 2, 3,5 gives 4); any other fraction goes to the
// nearest whole number.
double roundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5)
        return floor + 1;
    if (fraction < 0.5)
        return floor;
    return std::fmod(floor, 2) == 0 ? floor : floor + 1;
}

bool validaFechaDesde(QString &text, QString &code, const QDate &limit)
{
    // The code is cleared first, so a text that is accepted leaves it empty.
    code.clear();
    if (text.isEmpty())
        return true;
    QDate date;
    try {
        date = TextoAFecha(text);
    } catch (const EAppError &) {
        code = QStringLiteral("2008");
        return false;
    }
    text = FechaATexto(date);
    if (date < limit) {
        code = QStringLiteral("2007");
        return false;
    }
    return true;
}

} // namespace

QString FechaATexto(const QDate &date)
{
    if (!date.isValid())
        return {};
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QChar(u'0'))
        .arg(date.month(), 2, 10, QChar(u'0'))
        .arg(date.year(), 4, 10, QChar(u'0'));
}

QDate TextoAFecha(const QString &text)
{
    QString normalised = text.trimmed();
    normalised.replace(u'-', u'/');
    const QStringList parts = normalised.split(u'/');
    if (parts.size() == 3 && isDigits(parts[0], 1, 2) && isDigits(parts[1], 1, 2)
        && isDigits(parts[2], 4, 4)) {
        const QDate date(parts[2].toInt(), parts[1].toInt(), parts[0].toInt());
        if (date.isValid())
            return date;
    }
    throw EAppError(QStringLiteral("1002"));
}

bool ValidaFecha1900(QString &text, QString &code)
{
    return validaFechaDesde(text, code, QDate(1900, 1, 1));
}

bool ValidaFecha2000(QString &text, QString &code)
{
    return validaFechaDesde(text, code, QDate(2000, 1, 1));
}

QString AnyosEntreFechas(const QString &end, const QString &start)
{
    QString endText = end;
    QString startText = start;
    QString code;
    // The empty checks come first because ValidaFecha1900 accepts an empty text, which TextoAFecha
    // would then refuse with an exception. Copies are validated because validation rewrites the
    // text.
    if (endText.isEmpty() || startText.isEmpty() || !ValidaFecha1900(endText, code)
        || !ValidaFecha1900(startText, code))
        return QStringLiteral("-1");
    const QDate e = TextoAFecha(endText);
    const QDate s = TextoAFecha(startText);

    int years = e.year() - s.year();
    int months = 0;
    if (s.month() > e.month()) {
        months = e.month() + 12 - s.month();
        --years;
    } else {
        months = e.month() - s.month();
    }
    // Half-month rule, for example: start 20/11/2000 and end 05/02/2002 give years 1, months 3 and
    // days -15. That is not below -15, so the 3 months stay and the result is 1,25.
    const int days = e.day() - s.day();
    if (days >= 15)
        ++months;
    else if (days < -15)
        --months;

    const double value = roundHalfEven((months * kYearsPerMonth + years) * 100) / 100;
    return RealATexto(value);
}
