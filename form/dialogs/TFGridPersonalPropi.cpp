#include "form/dialogs/TFGridPersonalPropi.h"

#include "core/Amount.h"
#include "framework/TKWEditEx.h"

TFGridPersonalPropi::TFGridPersonalPropi(QWidget *parent)
    : EditorFila(parent, QStringLiteral(" Dades de la despesa "),
                      {
                          {"Persona", "Nom de la persona:", 45, true, "Nom de la persona", CampoFila::Texto, 0},
                          {"Cargo", "Càrrec que ocupa a l'empresa", 35, true, "Càrrec que ocupa a l'empresa", CampoFila::Texto, 1},
                          {"Horas", "Hores dedicades:", 7, true, "Hores dedicades", CampoFila::Importe, 2},
                          {"CosteHoras", "Cost / hora (€):", 6, true, "Cost / hora (€)", CampoFila::Importe, 3},
                          {"Importe", "Import (€):", 10, false, "Cost subvencionable previst", CampoFila::Calculado, 4},
                      },
                      5, ClaveFila::Vacia)
{
    TKWEditEx *hours = campo("Horas");
    TKWEditEx *rate = campo("CosteHoras");
    TKWEditEx *amount = campo("Importe");
    // After the field's own exit check, which may have emptied it.
    const auto compute = [=] { amount->setText(CalcularImporte(hours->text(), rate->text())); };
    connect(hours, &TKWEditEx::exited, this, compute);
    connect(rate, &TKWEditEx::exited, this, compute);
}

QString TFGridPersonalPropi::CalcularImporte(const QString &horas, const QString &costeHora)
{
    const std::optional<Amount::Cents> hours = Amount::tryParse(horas);
    const std::optional<Amount::Cents> rate = Amount::tryParse(costeHora);
    if (horas.isEmpty() || costeHora.isEmpty() || !hours || !rate)
        return Amount::format(0);
    // Cents times cents are ten-thousandths: back to cents, a half cent rounding up.
    return Amount::format((*hours * *rate + 50) / 100);
}
