#pragma once

#include <QList>
#include <QString>

// The activity lists read once at start-up, before any window exists, and kept for the whole run.
// Nothing writes them after start-up.

// One entry of a list. Each text is the one read from the file with one blank appended.
struct registro
{
    QString Codigo;
    QString Descripcion;

    bool operator==(const registro &) const = default;
};

using L_registros = QList<registro>;

extern L_registros ListaIAE98;
extern L_registros ListaCnae;
extern L_registros ListaCodisSIC;

// Loads "IAE98", "cnae" and "CodisSIC", in this order. Throws EAppError when a list file is
// missing or cannot be deciphered; the lists already loaded are then left as they are.
void CargarListados();

// Loads the enciphered list file "Llistats/" + name + ".bd" of the program folder: a header line,
// then one entry per line (code, tab, description), Windows-1252 text. The file is deciphered in
// memory. The list is replaced only once the whole file was read.
void CargarListado(L_registros &lista, const QString &name);

// Splits a line at its first tab: the code before it, the description after it. A line without a
// tab has an empty code and the whole line as description. Both get their one blank appended.
registro PartirLinea(const QString &line);
