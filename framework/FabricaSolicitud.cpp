#include "framework/FabricaSolicitud.h"

namespace FabricaSolicitud {

namespace {

// A function-local static, built on first use, holds the single creator.
Creador &creadorRegistrado()
{
    static Creador creador;
    return creador;
}

} // namespace

void Registrar(Creador creador)
{
    // Each registration replaces the previous one.
    creadorRegistrado() = std::move(creador);
}

TFSolicitud *Crear(QMdiArea *area)
{
    const Creador &creador = creadorRegistrado();
    // An empty function gives null instead of being called.
    return creador ? creador(area) : nullptr;
}

} // namespace FabricaSolicitud
