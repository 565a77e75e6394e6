#pragma once

#include <QString>

// What a project type switches on and off in the application form. Types are the texts of the
// typology list, compared without their surrounding blanks; any other text, the empty one
// included, has no part of the form that applies.
namespace AjustesTipologia {

// The parts a newly chosen type no longer has, which are emptied: the fixed assets, the jobs.
struct PartesBorradas
{
    bool inversion;
    bool empleo;
};
PartesBorradas PartesQueNoAplican(const QString &tipo);

// Colours are the form's (TColor): editable, switched off or white.
struct Ajustes
{
    bool activos;        // tables dam and dai in use; inv1, inv2 and pre1 required
    int colorActivos;    // inv1, inv2, pre1
    bool empleo;         // the job fields in use and required
    int colorEmpleo;     // the job fields
    int colorCalculos;   // total_llocstreball, pre2, da1, da2, subprojtipus
    int colorRD;         // pre4, rd1 to rd4
    int colorAuditoria;  // pre3
    bool auditoria;      // table daud in use
    bool rd;             // the R+D tables in use
    // Derived from the type itself.
    bool estrategico = false;     // a financing plan, and no job counts or salary costs
    bool conSubtipo = false;      // subprojtipus applies
    bool subtipoElegible = false; // the sub-type picker is offered
    bool sinTipo = false;         // no type at all
};
Ajustes AjustesDe(const QString &tipo);

} // namespace AjustesTipologia
