/*
 * Edits one shareholder row of four columns: name, staff, turnover and share. m_participaciones
 * holds the shares of the table's other rows, so the share typed here is refused when the sum
 * passes 100%. NuevaFila takes the shares already in the table, and EditarFila takes those of
 * every row except the edited one. In add mode each accepted share joins the list, so later rows
 * count it. While the table is still empty, entering the empty staff or turnover field opens that
 * field's help page.
 */
#include "form/dialogs/TFCapital.h"

#include "form/dialogs/ReglasImporte.h"
#include "framework/Prompt.h"
#include "framework/TKWEditEx.h"
#include "shell/TFAyuda00.h"

#include <QAction>

namespace {

// 100% in cents.
constexpr Amount::Cents kCienPorCien = 100'00;

} // namespace

std::vector<CampoFila> TFCapital::Campos()
{
    return {
        {"nom", "Nom de l'accionista:", 60, true, "Nom de l'accionista", CampoFila::Texto, 0},
        {"plantilla", "Plantilla:", 8, true, "Plantilla", CampoFila::Importe, 1},
        {"facturacio", "Facturació (€):", 15, true, "Facturació (€)", CampoFila::Importe, 2},
        {"participacio", "% Participació:", 6, true, "% Participació", CampoFila::Porcentaje, 3},
    };
}

TFCapital::TFCapital(QWidget *parent)
    : EditorFila(parent, QStringLiteral("Distribució del capital: Accionista"), Campos(), 4, ClaveFila::NoTocar)
{
    setWindowTitle(QStringLiteral("Distribució del capital: Accionista"));
    setFinAviso(QString());
    campo("plantilla")->SetHelpContext(17);
    campo("facturacio")->SetHelpContext(15);
    for (const char *name : {"plantilla", "facturacio"}) {
        TKWEditEx *field = campo(name);
        connect(field, &TKWEditEx::entered, this, [this, field] { ayudaAlEntrar(field); });
    }
    TKWEditEx *share = campo("participacio");
    // After the share's own check, which may have emptied it: the sum counts also when it is empty.
    connect(share, &TKWEditEx::exited, this, [this, share] {
        // Example: other rows at 60,00 and 30,00 plus 15 typed here makes 10500 cents, above
        // 10000, so the share is refused.
        if (CalculaParticipacio() > kCienPorCien)
            ReglasImporte::Rechazar(*share, QStringLiteral("No pot superar el 100% de la participació."));
    });
    connect(this, &EditorFila::filaAceptada, this, [this](const QStringList &fila) {
        // From the first accepted row on, the table is no longer empty, and the entry help stops.
        m_tablaVacia = false;
        if (Modo() == 0)
            m_participaciones << fila.value(3);
    });
}

bool TFCapital::NuevaFila(const QStringList &participaciones, bool tablaVacia)
{
    m_participaciones = participaciones;
    m_tablaVacia = tablaVacia;
    EstablecerModo(0);
    Prompt::exec(this);
    // The rows go to the caller through filaAceptada; nothing is reported here.
    return false;
}

bool TFCapital::EditarFila(const QStringList &fila, const QStringList &otrasParticipaciones)
{
    m_participaciones = otrasParticipaciones;
    m_tablaVacia = false;
    EstablecerModo(1, fila);
    TextoAceptar(QStringLiteral("Modificar"));
    return Prompt::exec(this) == QDialog::Accepted;
}

Amount::Cents TFCapital::CalculaParticipacio() const
{
    // A share that does not parse counts as 0; a negative total is raised to 0.
    Amount::Cents sum = Amount::tryParse(campo("participacio")->text()).value_or(0);
    for (const QString &share : m_participaciones)
        sum += Amount::tryParse(share).value_or(0);
    return std::max<Amount::Cents>(sum, 0);
}

void TFCapital::ayudaAlEntrar(TKWEditEx *field)
{
    // Help appears only for an empty field while the table is still empty.
    if (!m_tablaVacia || !field->text().isEmpty())
        return;
    const QString name = QStringLiteral("ajuda%1.rvf").arg(field->HelpContext());
    // Help is a courtesy: a missing or unreadable page changes nothing.
    try {
        TFAyuda00::MostrarSiExiste(this, 295, 350, name);
    } catch (...) {
    }
}
