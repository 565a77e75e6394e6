/*
 * Holds one installed environment in a file-level pointer; each install replaces it, and
 * installing null removes it.
 */
#include "framework/EntornoSolicitud.h"

namespace {
EntornoSolicitud *installed = nullptr;
}

EntornoSolicitud *EntornoSolicitud::current()
{
    return installed;
}

void EntornoSolicitud::install(EntornoSolicitud *entorno)
{
    installed = entorno;
}
