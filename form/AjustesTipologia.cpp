/*
 * Turns a project type into the form's settings and into the parts that a newly chosen type drops.
 * Both functions trim the type before comparing it with the typology constants, so any text they
 * do not list, the empty one included, falls through to the last case.
 */
#include "form/AjustesTipologia.h"

#include "form/LimitesTipologia.h"
#include "framework/TColor.h"

#include <QStringList>

namespace AjustesTipologia {

using namespace LimitesTipologia;

// Each flag is true for a part to be emptied. The combined types keep both parts, the job types
// keep the jobs, and the asset types keep the assets. kProyectoRD or any unknown text empties
// both.
PartesBorradas PartesQueNoAplican(const QString &tipo)
{
    const QString t = tipo.trimmed();
    if (t == kOcupacionInversiones || t == kEstrategicos || t == kCentrosOcupacionActivos)
        return {false, false};
    if (t == kOcupacion || t == kCentrosOcupacion)
        return {true, false};
    if (t == kInversiones || t == kUnidadesProductivas || t == kEstrategicosIndustria)
        return {false, true};
    return {true, true};
}

Ajustes AjustesDe(const QString &tipo)
{
    using namespace TColor;
    struct Fila
    {
        QStringList tipos;
        Ajustes ajustes;
    };
    // activos, colorActivos, empleo, colorEmpleo, colorCalculos, colorRD, colorAuditoria, auditoria, rd
    static const Fila kFilas[] = {
        {{kOcupacion, kCentrosOcupacion}, {false, Grey, true, Cream, White, Grey, White, true, false}},
        {{kInversiones, kUnidadesProductivas, kEstrategicosIndustria}, {true, White, false, Grey, Grey, Grey, White, true, false}},
        {{kOcupacionInversiones, kCentrosOcupacionActivos, kEstrategicos}, {true, White, true, Cream, White, Grey, White, true, false}},
        {{kProyectoRD}, {false, Grey, false, Grey, Grey, White, White, true, true}},
    };
    const QString t = tipo.trimmed();
    // The settings for a type found in no row, such as an empty or unknown text: everything off
    // and grey, with neither audit nor R+D tables.
    Ajustes ajustes{false, Grey, false, Grey, Grey, Grey, Grey, false, false};
    // The last row that lists the type wins.
    for (const Fila &fila : kFilas) {
        if (fila.tipos.contains(t))
            ajustes = fila.ajustes;
    }
    // These are set after the row is copied, because the copy would otherwise reset them to false.
    // Each one is worked out from the type alone.
    ajustes.estrategico = EsEstrategico(t);
    ajustes.conSubtipo = !ajustes.estrategico && t != kCentrosOcupacion && t != kCentrosOcupacionActivos;
    ajustes.subtipoElegible = t == kOcupacion || t == kOcupacionInversiones;
    ajustes.sinTipo = t.isEmpty();
    return ajustes;
}

} // namespace AjustesTipologia
