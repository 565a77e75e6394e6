#include "core/Permisos.h"

#include <sys/stat.h>

namespace Permisos {

void SoloPropietario()
{
    // The creation mask is inherited by the outside programs started later, so the converters'
    // files follow the same rule without each writer setting permissions of its own.
    ::umask(S_IRWXG | S_IRWXO);
}

} // namespace Permisos
