#pragma once

#include <QString>

class QLineEdit;

// The keys a number or date field accepts while typing. Pasted text is not filtered: the field's
// exit rule judges it. Keys that type no text (moves, shortcuts, Backspace) always pass.
namespace FiltroTeclas {

enum class Tipo {
    Importe, // digits and one decimal comma
    Digitos, // digits only
    Fecha,   // digits, "/" and "-"; after a comma only digits
};

// True when `tecla` may be typed into a field holding `texto`.
bool admitida(const QString &texto, QChar tecla, Tipo tipo);

// Refuses, from now on, the keys of the kind that the field does not accept.
void instalar(QLineEdit *campo, Tipo tipo);

} // namespace FiltroTeclas
