#pragma once

#include <QString>
#include <QStringList>

// The entries of a shipped one-entry-per-line list ("Llistats/" + name + ".bd"): its lines after
// the header line, deciphered in memory. A list that cannot be read gives no entries; the pick
// lists then show empty, as nothing else can be offered.
QStringList EntradasLista(const QString &nombre);
