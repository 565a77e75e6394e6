/*
 * Reads the three activity lists from the program's list files into globals that live for the
 * whole run. CargarListados fills them in a fixed order through CargarListado. CargarListado turns
 * each line after the header into a registro with PartirLinea.
 */
#include "shell/ListadosInicio.h"

#include "core/ListFile.h"
#include "core/ProgramConstants.h"
#include "core/ProgramFolder.h"

L_registros ListaIAE98;
L_registros ListaCnae;
L_registros ListaCodisSIC;

registro PartirLinea(const QString &line)
{
    const qsizetype tab = line.indexOf(u'\t');
    // For example, "Farming" gives {" ", "Farming "}, and "A01\tFarming" gives {"A01 ", "Farming
    // "}.
    if (tab < 0)
        return {QStringLiteral(" "), line + u' '};
    return {line.left(tab) + u' ', line.mid(tab + 1) + u' '};
}

void CargarListado(L_registros &lista, const QString &name)
{
    const QString path = ProgramFolder::file(ProgramConstants::GetRutaListados() + name + QStringLiteral(".bd"));
    L_registros loaded;
    const QStringList lines = ListFile::readLines(path);
    // Starts at 1 to skip the header line. A file holding only its header gives an empty list.
    for (qsizetype i = 1; i < lines.size(); ++i)
        loaded.append(PartirLinea(lines.at(i)));
    // Assigned only after every line was split: if reading throws, the list keeps its earlier
    // contents.
    lista = std::move(loaded);
}

void CargarListados()
{
    CargarListado(ListaIAE98, QStringLiteral("IAE98"));
    CargarListado(ListaCnae, QStringLiteral("cnae"));
    CargarListado(ListaCodisSIC, QStringLiteral("CodisSIC"));
}
