#pragma once

#include <QString>

class TKWEditEx;

// The exit checks of the amount and percentage fields, alike in the form and its row editors.
// A refused value is reported in an information box; the field is emptied and gets the focus back.
namespace ReglasImporte {

// An amount of at least 0 (rewritten with two decimals and thousands dots), then not above the
// largest value its maximum length allows (9.999,99 for 7). True when the field holds an
// accepted amount or nothing.
bool SalidaImporte(TKWEditEx &campo);

// Digits and one comma, at most 100, rewritten with two decimals. True when accepted or empty.
bool SalidaPorcentaje(TKWEditEx &campo);

// Shows `mensaje`, empties the field and gives it the focus back.
void Rechazar(TKWEditEx &campo, const QString &mensaje);

} // namespace ReglasImporte
