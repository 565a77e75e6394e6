#pragma once

class ListaErrores;

// What an application form needs of the main window that hosts it. The main window installs
// itself at start; without one (a form on its own) these calls go nowhere.
class EntornoSolicitud
{
public:
    virtual ~EntornoSolicitud() = default;

    // The one error list of the run, or none.
    virtual ListaErrores *Errores() = 0;
    // Docks the error list into the main window and shows it.
    virtual void MostrarErrores() = 0;
    // Set when a closing form keeps itself open, which refuses a pending program exit.
    virtual void SetCierreCancelado(bool cancelado) = 0;
    // The Editar action is available while the active form shows a submission code.
    virtual void SetEditarHabilitado(bool habilitado) = 0;

    // The installed environment (not owned), or none.
    static EntornoSolicitud *current();
    static void install(EntornoSolicitud *entorno);
};
