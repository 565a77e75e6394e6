#pragma once

#include <QString>

// Numbers and amounts as texts in the fixed form of the forms: "," decimal separator, "."
// thousands separator, independent of the machine's locale. For sums of money use Amount (cents).

// Every "." removed, then read with "," as the decimal separator; the empty text is 0.
// A text that is no number raises EAppError with the message code "1001".
double TextoAReal(const QString &text);

// General format: up to 15 significant digits, "," decimal separator, no thousands separator,
// no trailing zeros (1234,5; 3); exponent form from 1E15 and below 1E-5.
QString RealATexto(double value);

// Amount format: thousands dots, exactly two decimals (a tie away from zero), "-" in front when
// negative, at most 15 significant digits (1.234,50; -12,00). Empty for infinity or NaN.
QString RealAImporte(double value);

QString QuitarPuntos(const QString &text);

// The part before the first "," when the part after it is exactly "00" ("100,00" gives "100";
// a text without "," counts as all "after" part, so "00" gives ""); otherwise the text unchanged.
QString QuitarCeroDecimales(const QString &text);

// QuitarCeroDecimales of QuitarPuntos: "1.234,00" gives "1234", "1.234,50" gives "1234,50".
QString NormalizarImporte(const QString &text);

// "0" characters put in front up to the length; longer texts and the empty text unchanged.
QString RellenaCeros(const QString &text, int length);

// The names the grid row helpers use for the same operations.
inline QString FormatearImporte(double value) { return RealAImporte(value); }
inline QString EliminarPuntos(const QString &text) { return QuitarPuntos(text); }
inline double ConvertirImporte(const QString &text) { return TextoAReal(text); }
