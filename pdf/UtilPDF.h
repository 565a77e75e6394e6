#pragma once

#include "pdf/ImagenRGB.h"

#include <QByteArray>

#include <optional>

// Text encoders, flag helpers and the JPEG encoder of the PDF engine. Texts are single-byte
// (Windows-1252) byte strings.

// The text as a PDF literal string token, its Windows-1252 bytes mapped to PDFDocEncoding.
QByteArray CadenaPDF(const QByteArray &texto);
// The text a literal string token stands for; any other token comes back unchanged.
QByteArray DecodificarCadenaPDF(const QByteArray &token);
// The text as the characters of a PDF name, without the "/".
QByteArray NombrePDF(const QByteArray &texto);
// The digits left-filled with "0" to the width; fails when they are wider.
QByteArray CompletarConCeros(const QByteArray &digitos, int ancho);
// Bit n (counted from 1) of a flags word.
bool BitPDF(quint32 banderas, int n);
quint32 PonerBitPDF(quint32 banderas, int n, bool activo);
// A baseline JPEG of the picture, three components, quality trunc(calidad * 100).
QByteArray GraficoAJPEG(const ImagenRGB &imagen, double calidad);

// A number in plain decimal notation, whatever the locale: at most 15 significant digits,
// no exponent, no trailing zeros. Fails on a value that is not finite.
QByteArray NumeroPDF(double valor);
// The integral part of the value when it is finite and lies between the bounds; nothing otherwise.
std::optional<qint64> TruncarEntero(double valor, qint64 minimo, qint64 maximo);
