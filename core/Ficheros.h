#pragma once

#include <QString>
#include <QStringList>

// Appends the full path of every file (not folder) of the folder whose name matches the mask
// ("*.pdf"; "*.*" matches every name, with or without a dot), compared without regard to case,
// in the order the file system lists them.
void ListaFicheros(const QString &folder, const QString &mask, QStringList &list);

// Every entry cut to the part after its last "/" or "\".
void QuitaRutas(QStringList &list);
