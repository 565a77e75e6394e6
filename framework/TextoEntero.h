#pragma once

class QLineEdit;

// A field the user cannot type into (the form keeps it disabled: the program fills it) still
// reads whole when its value is wider than the field, as a value from an imported file or the
// company-data reply can be: the whole value shows as the field's hint.
namespace TextoEntero {

void instalar(QLineEdit &campo);

// True when the field's value is wider than the room the field gives it.
bool cortado(const QLineEdit &campo);

} // namespace TextoEntero
