#pragma once

#include <QDate>
#include <QString>

// Dates as texts "dd/mm/yyyy", independent of the machine's locale.

// "dd/mm/yyyy"; "" for a null or invalid date.
QString FechaATexto(const QDate &date);

// Every "-" replaced by "/", then read as day/month/year: day and month of one or two digits,
// the year of four. Anything else, or a day that does not exist, raises EAppError with the
// message code "1002" (a year of one or two digits is refused rather than given a century).
QDate TextoAFecha(const QString &text);

// An empty text is valid and stays empty. A text that reads as a date is rewritten as
// "dd/mm/yyyy" and is valid unless the date is before 01/01/1900 (code "2007", the text still
// rewritten); a text that does not read as a date gives "2008" and stays as it was.
bool ValidaFecha1900(QString &text, QString &code);

// The same with the limit 01/01/2000.
bool ValidaFecha2000(QString &text, QString &code);

// The years from start to end with at most two decimals ("2,5"), counted in whole months as the
// programme counts them; "-1" when either text is empty or no valid date from 1900 on.
QString AnyosEntreFechas(const QString &end, const QString &start);
