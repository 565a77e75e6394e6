#pragma once

#include <QString>

class QWidget;

namespace CodigoPostal {

// A postal code as the list compares it: left-padded with "0" to 5 characters.
QString normalizar(const QString &codigo);

} // namespace CodigoPostal

// Finds the town and comarca of a postal code in the list "Llistats/cp.bd". Returns the number of
// list lines with that code. With one, the outputs get that line's town and comarca; with several,
// the user picks one in the town list and the outputs are set only when a town was chosen, so a
// cancelled choice never leaves another code's town behind; with none they are left as given.
// A list that cannot be read is an error (EAppError), not "no town".
int BuscarMunicipio(QWidget *parent, const QString &codigo, QString &municipio, QString &comarca);
