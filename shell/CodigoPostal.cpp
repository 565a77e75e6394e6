/*
 * Looks up a postal code in the list. Each line whose first tab column, zero-padded, equals the
 * padded code is a match. One match fills town and comarca at once, and several go to the town
 * picker.
 */
#include "shell/CodigoPostal.h"

#include "core/ListFile.h"
#include "core/Numeros.h"
#include "core/Textos.h"
#include "core/ProgramFolder.h"
#include "framework/Prompt.h"
#include "shell/TFpobl.h"

namespace CodigoPostal {

QString normalizar(const QString &codigo)
{
    return RellenaCeros(codigo, 5);
}

} // namespace CodigoPostal

int BuscarMunicipio(QWidget *parent, const QString &codigo, QString &municipio, QString &comarca)
{
    // mid(1) drops the list's first line, so it never counts as a match.
    const QStringList lineas = ListFile::readLines(ProgramFolder::file(QStringLiteral("Llistats/cp.bd"))).mid(1);
    const QString buscado = CodigoPostal::normalizar(codigo);

    QStringList coincidencias;
    for (const QString &linea : lineas) {
        // Both sides are padded, so a list entry "8001" matches a typed "08001".
        if (CodigoPostal::normalizar(SepararTabuladores(linea).first) == buscado)
            coincidencias.append(linea);
    }

    if (coincidencias.size() == 1) {
        const TabColumns campos = SepararTabuladores(coincidencias.first());
        municipio = campos.second;
        comarca = campos.rest;
    } else if (coincidencias.size() > 1) {
        TFpobl pobl(parent);
        pobl.CodigoPostal = buscado;
        pobl.CargarPoblaciones(coincidencias);
        // A cancelled picker leaves the outputs untouched, yet the count still reports every
        // match.
        if (Prompt::exec(&pobl) == QDialog::Accepted) {
            municipio = pobl.Municipio;
            comarca = pobl.Comarca;
        }
    }
    return int(coincidencias.size());
}
