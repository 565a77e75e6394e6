/*
 * Builds the list of "#name#" placeholders of the cells to grey for a project type. The named
 * groups of field names are built once, when the program starts, partly with `serie`. Each entry
 * of `kReglas` pairs some project types with the groups they grey. `CeldasSombreadas` always adds
 * two cells and, if asked, the sub-sector cell. It then adds the groups of every rule that matches
 * and the financing group for every type but the two strategic ones, and finally removes repeats.
 */
#include "form/SombreadoTipologia.h"

#include "form/LimitesTipologia.h"

#include <initializer_list>

namespace SombreadoTipologia {

namespace {

using namespace LimitesTipologia;

// Names from prefix + desde to prefix + hasta, both ends included: ("dam_", 1, 4) gives dam_1,
// dam_2, dam_3, dam_4. A `desde` above `hasta` gives an empty list.
QStringList serie(const QString &prefijo, int desde, int hasta)
{
    QStringList nombres;
    for (int n = desde; n <= hasta; ++n)
        nombres << prefijo + QString::number(n);
    return nombres;
}

const QStringList kInversion = {QStringLiteral("pre1"), QStringLiteral("inv1"), QStringLiteral("inv2")};
// The table's four rows followed by its total.
const QStringList kTablaMaterial = serie(QStringLiteral("dam_"), 1, 4) << QStringLiteral("dam_total");
const QStringList kTablaIntangible = serie(QStringLiteral("dai_"), 1, 4) << QStringLiteral("dai_total");
const QStringList kRD = QStringList{QStringLiteral("pre4")} + serie(QStringLiteral("rd"), 1, 4) + serie(QStringLiteral("b5_"), 1, 4)
    + QStringList{QStringLiteral("Imp5_2")} + serie(QStringLiteral("a1_"), 1, 3) + QStringList{QStringLiteral("Imp1")}
    + serie(QStringLiteral("deq_"), 1, 3)
    + QStringList{QStringLiteral("deq_total"), QStringLiteral("dalt_1"), QStringLiteral("dalt_total")};
const QStringList kSalario = {QStringLiteral("pre2"), QStringLiteral("da1"), QStringLiteral("da2")};
const QStringList kFechasEmpleo = {QStringLiteral("dataprimeracontratacio"), QStringLiteral("lloctreballinici"),
                                   QStringLiteral("lloctreballfin"), QStringLiteral("total_llocstreball")};
const QStringList kCifrasEmpleo = serie(QStringLiteral("llocstreball"), 1, 2) + serie(QStringLiteral("costsalarial"), 1, 2)
    + serie(QStringLiteral("porcllocs"), 1, 2) + serie(QStringLiteral("porccontractes"), 1, 2)
    + serie(QStringLiteral("porcpersonal"), 1, 2) + serie(QStringLiteral("procdones"), 1, 2);
const QStringList kAuditoria = {QStringLiteral("daud_1"), QStringLiteral("daud_2"), QStringLiteral("daud_total"), QStringLiteral("pre3")};
const QStringList kReferencia = {QStringLiteral("sol_ref")};
const QStringList kFinanciacion = QStringList{QStringLiteral("percentatgef1"), QStringLiteral("percentatgef2"),
                                              QStringLiteral("percentatgetotal"), QStringLiteral("quantitatf1"),
                                              QStringLiteral("quantitatf2"), QStringLiteral("quantitattotal")}
    + serie(QStringLiteral("fpropi"), 1, 3) + serie(QStringLiteral("fprivat"), 1, 6) + serie(QStringLiteral("acl"), 1, 9);

// The project types a rule applies to (exact texts) and whether it applies with no type too.
struct Regla
{
    QStringList tipos;
    // When true, the rule also applies when the type is blank.
    bool sinTipo;
    // Points at the lists above. Within one file these are initialised in the order they are
    // defined, so they are already filled when `kReglas` is built.
    std::initializer_list<const QStringList *> grupos;
};

// More than one rule can match one type. For a blank type, all five rules with `sinTipo` set apply
// and the last one does not.
const Regla kReglas[] = {
    {{kOcupacion, kCentrosOcupacion}, true, {&kInversion, &kRD, &kTablaMaterial, &kTablaIntangible, &kReferencia}},
    {{kInversiones, kUnidadesProductivas}, true, {&kRD, &kSalario, &kFechasEmpleo, &kCifrasEmpleo}},
    {{kEstrategicos}, true, {&kRD, &kSalario, &kCifrasEmpleo}},
    {{kEstrategicosIndustria}, true, {&kRD, &kAuditoria, &kSalario, &kFechasEmpleo, &kCifrasEmpleo}},
    {{kProyectoRD}, true, {&kInversion, &kSalario, &kTablaMaterial, &kTablaIntangible, &kFechasEmpleo, &kCifrasEmpleo}},
    {{kOcupacionInversiones, kCentrosOcupacionActivos}, false, {&kRD, &kReferencia}},
};

void agregar(QStringList &celdas, const QStringList &nombres)
{
    // Wraps each name in '#': "pre1" becomes "#pre1#".
    for (const QString &nombre : nombres)
        celdas << u'#' + nombre + u'#';
}

} // namespace

QStringList CeldasSombreadas(const QString &tipologia, bool subsectorNoAplica)
{
    // Trimmed, so " X " matches the rule for "X" and a type of blanks counts as blank.
    const QString tipo = tipologia.trimmed();
    QStringList celdas;
    agregar(celdas, {QStringLiteral("dadesporccapital"), QStringLiteral("dadgnemp")});
    if (subsectorNoAplica)
        agregar(celdas, {QStringLiteral("projsubsector")});
    for (const Regla &regla : kReglas) {
        // The match against `tipos` is exact and case-sensitive, unlike the case-insensitive
        // financing test below.
        if (regla.tipos.contains(tipo) || (regla.sinTipo && tipo.isEmpty())) {
            for (const QStringList *grupo : regla.grupos)
                agregar(celdas, *grupo);
        }
    }
    // Only the strategic projects have a financing plan.
    if (tipo.compare(kEstrategicos, Qt::CaseInsensitive) != 0 && tipo.compare(kEstrategicosIndustria, Qt::CaseInsensitive) != 0)
        agregar(celdas, kFinanciacion);
    // Repeats come from groups shared by several rules: with a blank type, `kRD` is added by four
    // of the five rules that apply.
    celdas.removeDuplicates();
    return celdas;
}

} // namespace SombreadoTipologia
