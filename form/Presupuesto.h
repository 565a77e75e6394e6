#pragma once

#include "core/Amount.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The totals of the budget, the financing plan and the jobs block that nobody types. Each is a
// field text of the application form recomputed from other field texts whenever one of them
// changes; amounts are read and added in whole cents, so a total is exact to the cent.
namespace Presupuesto {

enum class Calculo {
    Copia,       // the only source's text unchanged
    CopiaOCero,  // the only source's text, "0,00" when it is empty
    Suma,        // the sum of the sources, "0,00" for a zero sum
    SumaBloque,  // the sum of the sources, empty while none of them holds text
    Percentatge, // sources (share, total): the share as a percentage of the total, two decimals;
                 // empty when the share is empty or zero or the total is zero
    Diferencia,  // sources (start, end): end - start, two decimals, negative when it fell
};

// One derived field: recomputed from its sources whenever one of them changes.
struct Regla
{
    QString destino;
    Calculo calculo;
    QStringList fuentes;
};

// Every derived field of the chain, each after the rules that feed it.
const std::vector<Regla> &Reglas();

// The value of a derived field from the texts of its sources, in the rule's order. A source that
// does not read as an amount yet (a lone comma while it is being typed) counts as nothing: the
// field's own exit check deals with it.
QString Calcular(Calculo calculo, const QStringList &textos);

// The least and the greatest amount a field can hold.
struct Extremos
{
    Amount::Cents menor = 0;
    Amount::Cents mayor = 0;
};

// What a derived field can hold at least and at most, from what the fields it is computed from can;
// `fuente` gives that for a field no rule computes.
Extremos ExtremosDe(const QString &campo, const std::function<Extremos(const QString &)> &fuente);

// prefix + "1" to prefix + count: the names of a numbered group of fields.
QStringList Numerados(const QString &prefijo, int cuantos);

// Field texts by control name; a name that is missing reads as the empty text.
using Campos = QHash<QString, QString>;

// Recomputes, after `campo` changed, every field that depends on it, then everything that depends
// on those that changed in turn: what the form's change handlers do one after another.
void Propagar(Campos &campos, const QString &campo);

// True when the disadvantaged jobs declared (`disadvantaged`) are fewer than the others
// (`other`) and not zero: the disadvantaged jobs then cannot be accepted as such.
bool DesafavoritsInsuficients(const QString &other, const QString &disadvantaged);

// Whether the salary cost of a job kind may be given, for the jobs of that kind declared and the
// project type: only when jobs are declared; strategic projects leave the cost field as it is.
enum class CostSalarial { Permes, NoPermes, SenseCanvi };
CostSalarial EstatCostSalarial(const QString &llocs, const QString &tipusProjecte);

} // namespace Presupuesto
