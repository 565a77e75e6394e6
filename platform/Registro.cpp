/*
 * Gives the registry a test installed, or else one RegistroLinux made on first use and kept from
 * then on.
 */
#include "platform/Registro.h"

#include "platform/RegistroLinux.h"

namespace {

const Registro *g_instalado = nullptr;

} // namespace

const Registro &Registro::actual()
{
    if (g_instalado)
        return *g_instalado;
    static const RegistroLinux maquina;
    return maquina;
}

void Registro::instalar(const Registro *registro)
{
    g_instalado = registro;
}
