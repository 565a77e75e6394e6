#pragma once

#include "core/Amount.h"

#include <QString>

class QWidget;

// Sums and spans the application form computes from its fields, reached by control name inside
// `formulario`. Money and percentages are added in whole cents, so equal amounts always compare
// equal.
namespace SumasCampos {

// Sums the amount fields prefix + "1" to prefix + n that exist and hold text into the field
// `destino`: "0,00" for nothing, else the sum with two decimals and thousands dots.
void SumarCampos(QWidget *formulario, int n, const QString &prefijo, const QString &destino);

// The shareholders' participations of `GridCapital` (its "% Participació" column) added up, in
// hundredths of a percent (10000 is 100 %); 0 for a sum of 0 or less or without the table.
Amount::Cents SumaParticipaciones(QWidget *formulario);

// `projdurada` := the years between `dadgfini` and `dadgffin` when both hold text, else emptied.
void CalcularDuracion(QWidget *formulario);

} // namespace SumasCampos
