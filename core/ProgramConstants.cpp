/*
 * Resolves the relative application store folder against the program folder.
 */
#include "core/ProgramConstants.h"

#include "core/ProgramFolder.h"

QString ProgramConstants::GetRutaCompletaSolicitudes()
{
    return ProgramFolder::file(GetRutaSolicitudes());
}
