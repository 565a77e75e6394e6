/*
 * Exit checks for the amount and percentage fields. An empty field always passes. A refused value
 * goes through Rechazar, which reports it, empties the field and gives it the focus back, so the
 * field never keeps a refused value.
 */
#include "form/dialogs/ReglasImporte.h"

#include "core/Amount.h"
#include "core/Mensajes.h"
#include "core/Validadores.h"
#include "framework/Prompt.h"
#include "framework/TKWEditEx.h"

namespace ReglasImporte {

bool SalidaImporte(TKWEditEx &campo)
{
    QString text = campo.text();
    if (text.isEmpty())
        return true;
    QString code;
    if (!vImporte(text, code)) {
        // The refusal text comes from the validator's code, in Catalan ("cat").
        Rechazar(campo, ObtenerMensaje(code, QStringLiteral("cat")));
        return false;
    }
    // vImporte rewrote the text; the length limit is checked on that rewritten form.
    campo.setText(text);
    QString message;
    if (!vLongitudMaxima(text, campo.MaxLength(), message)) {
        Rechazar(campo, message);
        return false;
    }
    return true;
}

bool SalidaPorcentaje(TKWEditEx &campo)
{
    const QString text = campo.text();
    if (text.isEmpty())
        return true;
    QString code;
    if (!vPorcentaje(text, code)) {
        Rechazar(campo, ObtenerMensaje(code, QStringLiteral("cat")));
        return false;
    }
    // Parsing and formatting puts the percentage in the two-decimal form.
    campo.setText(Amount::format(Amount::parse(text)));
    return true;
}

void Rechazar(TKWEditEx &campo, const QString &mensaje)
{
    Prompt::information(&campo, mensaje);
    campo.clear();
    campo.setFocus();
}

} // namespace ReglasImporte
