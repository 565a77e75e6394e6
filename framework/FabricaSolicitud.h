#pragma once

#include <functional>

class QMdiArea;
class TFSolicitud;

// How the main window and the control panel create application forms without knowing their class:
// the program registers the application form's creator at start.
namespace FabricaSolicitud {

using Creador = std::function<TFSolicitud *(QMdiArea *area)>;

void Registrar(Creador creador);

// A new application form, an MDI child of `area` when given; none when no creator was registered.
TFSolicitud *Crear(QMdiArea *area);

} // namespace FabricaSolicitud
