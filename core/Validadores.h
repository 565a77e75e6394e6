#pragma once

#include <QString>

// Checks of single field texts. Each gives true with an empty code when the text is acceptable,
// else false with a message code ("2003"; ObtenerMensaje gives its text) or, where said, a
// finished message. The empty text is acceptable to all but vAnyo and vAnyoRango. Those taking
// the text by reference rewrite it into its normal form.

// Nine digits: "2003".
bool vTelefono(const QString &text, QString &code);
// Nine digits: "2016".
bool vFax(const QString &text, QString &code);
// Five digits: "2010".
bool vCodigoPostal(const QString &text, QString &code);

// A Spanish tax identifier (NIF, NIE or CIF) with a matching check letter or digit: "2006".
// The text becomes upper case without blanks and the signs , - . / : ; \ _
bool vNIF(QString &text, QString &code);

// An e-mail address: "2009", or the finished message "No pot haver més d'un mail al camp mail"
// for a second "@".
bool vCorreo(const QString &text, QString &code);

// Only digits and "," and a number from 0 to 100: "2011".
bool vPorcentaje(const QString &text, QString &code);
// The largest percentage vPorcentaje lets through, as an amount text ("100,00").
QString PorcentajeMaximo();

// An amount of 0 or more, rewritten with thousands dots and two decimals, a tie going to the
// even cent ("1.234,567" becomes "1.234,57"): "2016". An empty text stays empty.
bool vImporte(QString &text, QString &code);
// The same for a staff figure: "2024".
bool vPlantilla(QString &text, QString &code);

// A day number from 1 to 31: "2020".
bool vDia(const QString &text, QString &code);

// Four digits not above the limit: "2017" when not four characters, overridden by "2019" when
// not all digits or by "2018" when above the limit.
bool vAnyo(const QString &text, int limit, QString &code);

// Four digits ("2017") from lower to upper ("2022").
bool vAnyoRango(const QString &text, int lower, int upper, QString &code);

// With a day and one of the twelve month names ("Gener " to "Desembre ", trailing blank
// included), day, month and year must form a date that exists: "1002". An empty day or month
// name is acceptable; an unknown month name is not.
bool vFechaMes(const QString &day, const QString &monthName, const QString &year,
               const QString &language, QString &code);

// An amount not above (maxLength - 3) nines and ",99" (0,99 below 4; no limit for 0). When it
// is above, or no number, the text is emptied and message holds the finished text to show.
bool vLongitudMaxima(QString &text, int maxLength, QString &message);
// The largest amount vLongitudMaxima lets through for that length, as an amount text
// ("999.999,99" for 9).
QString ImporteMaximo(int maxLength);
