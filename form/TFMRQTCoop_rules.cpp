// The form's field rules, given what the form itself provides to them.
#include "form/TFMRQTCoop.h"

#include "form/ReglasCampos.h"
#include "form/ReglasDeclaracion.h"
#include "form/dialogs/TFCnae.h"
#include "form/dialogs/TFMeses.h"

void TFMRQTCoop::enlazarReglas()
{
    auto *declaraciones = new ReglasDeclaracion(this);
    ReglasCampos::Servicios servicios;
    servicios.vaciarDeclaracion = [declaraciones](TablaGrid &tabla) { declaraciones->VaciarDeclaracion(tabla); };
    servicios.enfocar = [this](QWidget *control) { EnfocarControl(control); };
    // Captures nothing, so each call reads CargandoSolicitud as it is at that moment.
    servicios.cargando = [] { return CargandoSolicitud; };
    servicios.carpetaSolicitud = [this] { return CarpetaSolicitud(); };
    servicios.guardarSolicitud = [this] { GuardarSolicitud(); };
    // The lookup stores its reply in m_respuestaEmpresa, and cargarDatosEmpresa loads whatever is
    // stored when it is called. An empty reply shows the warning.
    servicios.obtenerDatosEmpresa = [this](const QString &nif, std::function<void()> respondio) {
        PedirDatosEmpresa(nif, std::move(respondio));
    };
    servicios.cargarDatosEmpresa = [this] { CargarDatosEmpresa(m_respuestaEmpresa); };
    servicios.elegirMes = [](const QString &) { return TFMeses::Elegir(); };
    servicios.elegirCnae = &TFCnae::ElegirCNAE;
    servicios.elegirIae = &TFCnae::ElegirIAE;
    // Built after every service is set. NifAnterior forwards to it, so it needs enlazarReglas to
    // have run.
    m_reglas = new ReglasCampos(this, std::move(servicios));
}

QString TFMRQTCoop::NifAnterior() const
{
    return m_reglas->NifAnterior();
}
