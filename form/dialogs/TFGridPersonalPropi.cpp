/*
 * Defines the own-staff row editor and keeps its amount field equal to hours times cost per hour.
 * The constructor recomputes the amount each time the hours or cost field is left, and
 * ValoresMasLargos uses the same computation to size the amount column.
 */
#include "form/dialogs/TFGridPersonalPropi.h"

#include "core/Amount.h"
#include "core/AppError.h"
#include "framework/Guarded.h"
#include "framework/TKWEditEx.h"

namespace {

// Table columns for hours, cost per hour and amount; Campos places its fields there, and
// ValoresMasLargos indexes by them.
constexpr int kColumnaHoras = 2;
constexpr int kColumnaCoste = 3;
constexpr int kColumnaImporte = 4;

} // namespace

std::vector<CampoFila> TFGridPersonalPropi::Campos()
{
    return {
        {"Persona", "Nom de la persona:", 45, true, "Nom de la persona", CampoFila::Texto, 0},
        {"Cargo", "Càrrec que ocupa a l'empresa", 35, true, "Càrrec que ocupa a l'empresa", CampoFila::Texto, 1},
        {"Horas", "Hores dedicades:", 7, true, "Hores dedicades", CampoFila::Importe, kColumnaHoras},
        {"CosteHoras", "Cost / hora (€):", 6, true, "Cost / hora (€)", CampoFila::Importe, kColumnaCoste},
        {"Importe", "Import (€):", 10, false, "Cost subvencionable previst", CampoFila::Calculado, kColumnaImporte},
    };
}

QStringList TFGridPersonalPropi::ValoresMasLargos()
{
    QStringList valores = EditorFila::ValoresMasLargos(Campos());
    // The largest hours at the largest cost per hour.
    valores[kColumnaImporte] = CalcularImporte(valores[kColumnaHoras], valores[kColumnaCoste]);
    return valores;
}

TFGridPersonalPropi::TFGridPersonalPropi(QWidget *parent)
    : EditorFila(parent, QStringLiteral(" Dades de la despesa "), Campos(), 5, ClaveFila::Vacia)
{
    TKWEditEx *hours = campo("Horas");
    TKWEditEx *rate = campo("CosteHoras");
    TKWEditEx *amount = campo("Importe");
    // After the field's own exit check, which may have emptied it. A value loaded from a damaged
    // file can make the product too large: the user is told, and no amount is shown.
    const auto compute = [=, this] {
        // Cleared first, so that when CalcularImporte throws, the field stays empty instead of
        // keeping the previous product.
        amount->clear();
        // The EAppError from an overflowing product is left to runGuarded, and only the cleared
        // field remains.
        runGuarded(this, [=] { amount->setText(CalcularImporte(hours->text(), rate->text())); });
    };
    connect(hours, &TKWEditEx::exited, this, compute);
    connect(rate, &TKWEditEx::exited, this, compute);
}

QString TFGridPersonalPropi::CalcularImporte(const QString &horas, const QString &costeHora)
{
    const std::optional<Amount::Cents> hours = Amount::tryParse(horas);
    const std::optional<Amount::Cents> rate = Amount::tryParse(costeHora);
    // Empty or unreadable input gives Amount::format(0) rather than an error, for example when the
    // hours read "abc".
    if (horas.isEmpty() || costeHora.isEmpty() || !hours || !rate)
        return Amount::format(0);
    const std::optional<Amount::Cents> product = Amount::multiply(*hours, *rate);
    // Only an overflowing multiplication raises an error; Amount::multiply reports it as an empty
    // optional.
    if (!product)
        throw EAppError(kImporteDemasiadoGrande);
    return Amount::format(*product);
}
