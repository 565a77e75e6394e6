#include "form/Presupuesto.h"

#include "core/Amount.h"
#include "core/Numeros.h"
#include "form/LimitesTipologia.h"

#include <algorithm>
#include <optional>

namespace Presupuesto {

namespace {

// A ",00" tail is dropped before reading, as the form reads a field being edited.
Amount::Cents cents(const QString &text)
{
    return Amount::tryParse(NormalizarImporte(text)).value_or(0);
}

bool isZeroAmount(const QString &text)
{
    return text.isEmpty() || text == QLatin1String("0,00");
}

std::vector<Regla> buildRules()
{
    using enum Calculo;
    return {
        // Cost tables into the budget lines.
        {"inv1", Copia, {"dam_total"}},
        {"inv2", Copia, {"dai_total"}},
        {"pre1", Suma, {"inv1", "inv2"}},
        {"da1", CopiaOCero, {"costsalarial1"}},
        {"da2", CopiaOCero, {"costsalarial2"}},
        {"pre2", Suma, {"da1", "da2"}},
        {"pre3", Copia, {"daud_total"}},
        {"rd1", Copia, {"Imp5_2"}},
        {"rd2", Copia, {"Imp1"}},
        {"rd3", Copia, {"deq_total"}},
        {"rd4", Copia, {"dalt_total"}},
        {"rd5", Copia, {"dest_total"}},
        // Feasibility studies (rd5) are shown but not part of the subsidisable R+D costs.
        {"pre4", Suma, Numerados("rd", 4)},
        {"totcostsub", Suma, Numerados("pre", 4)},
        {"solinvpre", Copia, {"totcostsub"}},
        // Financing plan; fprivat7 and quantitatf3 are informative and stay out of the totals.
        {"quantitatf1", SumaBloque, Numerados("fpropi", 3)},
        {"quantitatf2", SumaBloque, Numerados("fprivat", 6)},
        {"quantitattotal", Suma, {"quantitatf1", "quantitatf2"}},
        {"percentatgef1", Percentatge, {"quantitatf1", "quantitattotal"}},
        {"percentatgef2", Percentatge, {"quantitatf2", "quantitattotal"}},
        // Jobs.
        {"total_llocstreball", Diferencia, {"lloctreballinici", "lloctreballfin"}},
    };
}

} // namespace

QStringList Numerados(const QString &prefijo, int cuantos)
{
    QStringList names;
    for (int i = 1; i <= cuantos; ++i)
        names << prefijo + QString::number(i);
    return names;
}

const std::vector<Regla> &Reglas()
{
    static const std::vector<Regla> rules = buildRules();
    return rules;
}

QString Calcular(Calculo calculo, const QStringList &textos)
{
    const auto source = [&](int i) { return i < textos.size() ? textos[i] : QString(); };
    switch (calculo) {
    case Calculo::Copia:
        return source(0);
    case Calculo::CopiaOCero:
        return source(0).isEmpty() ? QStringLiteral("0,00") : source(0);
    case Calculo::Suma:
    case Calculo::SumaBloque: {
        Amount::Cents sum = 0;
        bool anyText = false;
        for (const QString &text : textos) {
            anyText = anyText || !text.isEmpty();
            sum += cents(text);
        }
        if (calculo == Calculo::SumaBloque && !anyText)
            return QString();
        return Amount::format(sum);
    }
    case Calculo::Percentatge: {
        const Amount::Cents total = cents(source(1));
        if (total == 0 || isZeroAmount(source(0)))
            return QString();
        return Amount::format(Amount::percentOf(cents(source(0)), total));
    }
    case Calculo::Diferencia:
        return Amount::format(cents(source(1)) - cents(source(0)));
    }
    return QString();
}

Extremos ExtremosDe(const QString &campo, const std::function<Extremos(const QString &)> &fuente)
{
    const std::vector<Regla> &rules = Reglas();
    const auto rule = std::find_if(rules.begin(), rules.end(), [&](const Regla &r) { return r.destino == campo; });
    if (rule == rules.end())
        return fuente(campo);
    const auto source = [&](int i) { return ExtremosDe(rule->fuentes.value(i), fuente); };
    // A source is read as an amount: a text beyond the largest amount counts as nothing, so it adds
    // no more than that.
    const auto read = [&](int i) {
        const Extremos e = source(i);
        return Extremos{std::max(e.menor, -Amount::kMaxCents), std::min(e.mayor, Amount::kMaxCents)};
    };
    switch (rule->calculo) {
    case Calculo::Copia:
        return source(0);
    case Calculo::CopiaOCero:
        return {std::min<Amount::Cents>(source(0).menor, 0), std::max<Amount::Cents>(source(0).mayor, 0)};
    case Calculo::Suma:
    case Calculo::SumaBloque: {
        Extremos sum;
        for (int i = 0; i < rule->fuentes.size(); ++i) {
            sum.menor += read(i).menor;
            sum.mayor += read(i).mayor;
        }
        return sum;
    }
    case Calculo::Percentatge:
        // The share is one of the amounts its total adds up: at most the whole of it.
        return {0, Amount::percentOf(1, 1)};
    case Calculo::Diferencia:
        return {read(1).menor - read(0).mayor, read(1).mayor - read(0).menor};
    }
    return {};
}

void Propagar(Campos &campos, const QString &campo)
{
    for (const Regla &rule : Reglas()) {
        if (!rule.fuentes.contains(campo))
            continue;
        QStringList texts;
        for (const QString &name : rule.fuentes)
            texts << campos.value(name);
        const QString value = Calcular(rule.calculo, texts);
        // As a field's change event, the next step runs only when the text really changed.
        if (campos.value(rule.destino) == value)
            continue;
        campos.insert(rule.destino, value);
        Propagar(campos, rule.destino);
    }
}

bool DesafavoritsInsuficients(const QString &other, const QString &disadvantaged)
{
    if (isZeroAmount(disadvantaged))
        return false;
    return cents(disadvantaged) < cents(other);
}

CostSalarial EstatCostSalarial(const QString &llocs, const QString &tipusProjecte)
{
    if (LimitesTipologia::EsEstrategico(tipusProjecte))
        return CostSalarial::SenseCanvi;
    return isZeroAmount(llocs) ? CostSalarial::NoPermes : CostSalarial::Permes;
}

} // namespace Presupuesto
