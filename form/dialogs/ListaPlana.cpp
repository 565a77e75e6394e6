/*
 * Reads the named list from the program folder and drops its header line; a failed read
 * (EAppError) gives no entries.
 */
#include "form/dialogs/ListaPlana.h"

#include "core/AppError.h"
#include "core/ListFile.h"
#include "core/ProgramFolder.h"

QStringList EntradasLista(const QString &nombre)
{
    try {
        return ListFile::readLines(ProgramFolder::file(QStringLiteral("Llistats/") + nombre + QStringLiteral(".bd"))).mid(1);
    } catch (const EAppError &) {
        return {};
    }
}
