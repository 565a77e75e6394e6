// Whole-form validation into the error list.
#include "form/TFMRQTCoop.h"

void TFMRQTCoop::ValidarSolicitud()
{
    ComprobarObligatorios(ObtenerControles(this));
}
