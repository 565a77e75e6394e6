// The project typology: which budget, jobs and financing parts of the form apply.
#include "form/TFMRQTCoop.h"

#include "form/AjustesTipologia.h"
#include "form/Presupuesto.h"
#include "form/ReglasPresupuesto.h"
#include "framework/TColor.h"
#include "framework/TKWEditEx.h"

#include <QPushButton>

using AjustesTipologia::Ajustes;

namespace {

const QStringList kTablasActivos = {QStringLiteral("dam"), QStringLiteral("dai")};
const QStringList kTablasRD = {QStringLiteral("b5"), QStringLiteral("a1"), QStringLiteral("deq"), QStringLiteral("dalt"),
                               QStringLiteral("dest")};
const QStringList kCamposEmpleo = {QStringLiteral("dataprimeracontratacio"), QStringLiteral("lloctreballinici"),
                                   QStringLiteral("lloctreballfin")};
const QStringList kFinanciacion = Presupuesto::Numerados(QStringLiteral("fpropi"), 3)
    + Presupuesto::Numerados(QStringLiteral("fprivat"), 6) + Presupuesto::Numerados(QStringLiteral("acl"), 9);
const QString kCero = QStringLiteral("0,00");

} // namespace

void TFMRQTCoop::AplicarTipologia(bool inversionBorrada, bool empleoBorrado)
{
    aplicarTipologia(Vaciado{inversionBorrada, empleoBorrado});
}

void TFMRQTCoop::RestablecerTipologia()
{
    aplicarTipologia(std::nullopt);
}

void TFMRQTCoop::aplicarTipologia(const std::optional<Vaciado> &vaciado)
{
    const Ajustes a = AjustesTipologia::AjustesDe(TipologiaActual);
    // Only a type just chosen empties what no longer applies; the stored type only sets states.
    const bool elegida = vaciado.has_value();
    const bool sinActivos = elegida && vaciado->inversion;
    const bool sinEmpleo = elegida && vaciado->empleo;

    auto *presupuesto = findChild<ReglasPresupuesto *>(QString(), Qt::FindDirectChildrenOnly);
    const auto campo = [this](const QString &nombre) { return findChild<TKWEditEx *>(nombre); };
    // Each change of text runs the field's change rules, so the totals follow.
    const auto ajustar = [&](const QString &nombre, int color, std::optional<bool> habilitado, std::optional<bool> obligado,
                             bool vaciar, const QString &vacio = QString()) {
        TKWEditEx *edit = campo(nombre);
        if (!edit)
            return;
        if (habilitado)
            edit->setEnabled(*habilitado);
        if (obligado)
            edit->SetObligado(*obligado);
        edit->SetColor(color);
        if (vaciar)
            edit->setText(vacio);
    };

    // The tables, each emptied with its total when its part no longer applies.
    const auto tablas = [&](const QStringList &nombres, bool habilitadas, bool vaciar) {
        for (const QString &tabla : nombres) {
            presupuesto->HabilitarTabla(tabla, habilitadas);
            if (vaciar)
                presupuesto->VaciarTabla(tabla);
        }
    };
    tablas(kTablasActivos, a.activos, sinActivos);
    tablas({QStringLiteral("daud")}, a.auditoria, elegida && !a.auditoria);
    tablas(kTablasRD, a.rd, elegida && !a.rd);

    // Computed from the tables, never typed.
    for (const QString &nombre : {QStringLiteral("inv1"), QStringLiteral("inv2"), QStringLiteral("pre1")})
        ajustar(nombre, a.colorActivos, false, a.activos, sinActivos, kCero);

    for (const QString &nombre : kCamposEmpleo)
        ajustar(nombre, a.colorEmpleo, a.empleo, a.empleo, sinEmpleo);
    for (const QString &nombre : {QStringLiteral("llocstreball1"), QStringLiteral("llocstreball2")}) {
        if (a.estrategico) {
            ajustar(nombre, TColor::Grey, false, false, elegida);
        } else {
            ajustar(nombre, a.colorEmpleo, a.empleo, std::nullopt, sinEmpleo);
            if (TKWEditEx *edit = campo(nombre); edit && sinEmpleo)
                presupuesto->SalidaEmpleo(*edit);
        }
    }
    for (int n = 1; n <= 2; ++n) {
        const QString coste = QStringLiteral("costsalarial%1").arg(n);
        if (a.estrategico) {
            ajustar(coste, TColor::Grey, false, false, elegida);
            continue;
        }
        // A salary cost is given only for the jobs of its kind declared, as the jobs' exit rule has it.
        const bool conEmpleos = a.empleo && Presupuesto::EstatCostSalarial(campo(QStringLiteral("llocstreball%1").arg(n))->text(), TipologiaActual)
            == Presupuesto::CostSalarial::Permes;
        ajustar(coste, conEmpleos ? TColor::Cream : TColor::Grey, conEmpleos, std::nullopt, sinEmpleo);
    }
    ajustar(QStringLiteral("total_llocstreball"), a.colorCalculos, std::nullopt, std::nullopt, sinEmpleo);
    for (const QString &nombre : {QStringLiteral("pre2"), QStringLiteral("da1"), QStringLiteral("da2")}) {
        if (a.estrategico)
            ajustar(nombre, TColor::Grey, std::nullopt, std::nullopt, elegida, kCero);
        else
            ajustar(nombre, a.colorCalculos, std::nullopt, std::nullopt, sinEmpleo, kCero);
    }
    // The R+D lines follow their tables: while those apply, their totals stay.
    for (const QString &nombre : QStringList{QStringLiteral("pre4")} + Presupuesto::Numerados(QStringLiteral("rd"), 4))
        ajustar(nombre, a.colorRD, false, std::nullopt, sinEmpleo && !a.rd, kCero);
    ajustar(QStringLiteral("pre3"), a.colorAuditoria, std::nullopt, std::nullopt, elegida && !a.auditoria, kCero);

    if (a.conSubtipo)
        ajustar(QStringLiteral("subprojtipus"), a.colorCalculos, std::nullopt, a.empleo, sinEmpleo);
    else
        ajustar(QStringLiteral("subprojtipus"), TColor::Grey, std::nullopt, false, elegida);
    if (auto *subtipo = findChild<QPushButton *>(QStringLiteral("BitBtn3")))
        subtipo->setEnabled(a.subtipoElegible && a.empleo);

    // The financing plan belongs to the strategic types; with no type it stays as a new form has it.
    for (const QString &nombre : kFinanciacion) {
        if (a.estrategico)
            ajustar(nombre, TColor::Cream, true, std::nullopt, false);
        else if (a.sinTipo)
            ajustar(nombre, TColor::Grey, false, std::nullopt, false);
        else
            ajustar(nombre, TColor::White, false, std::nullopt, elegida);
    }
    if (elegida && !a.estrategico && !a.sinTipo)
        ajustar(QStringLiteral("quantitattotal"), TColor::White, std::nullopt, std::nullopt, true);
}
