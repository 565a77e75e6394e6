/*
 * Implements the rename prompt. Aceptar checks the typed name before the dialog may close,
 * Aceptado becomes true only when it passes, and any rejection resets it, so the caller can read
 * it after the dialog ends.
 */
#include "shell/TFRenombre.h"

#include "framework/Prompt.h"
#include "shell/AlmacenSolicitudes.h"
#include "shell/NombreSolicitudEdit.h"

TFRenombre::TFRenombre(const QString &antiguo, QWidget *parent)
    : PedirNombreDialog(QStringLiteral("Nom:"), 50, QStringLiteral("Acceptar"), QStringLiteral("Cancel·lar"), parent)
{
    setWindowTitle(QStringLiteral("Renombra - ") + antiguo);
    campo()->setObjectName(QStringLiteral("nombre"));
    connect(this, &QDialog::rejected, this, [this] { Aceptado = false; });
    resize(380, 100);
}

QString TFRenombre::nombre() const
{
    return campo()->text();
}

bool TFRenombre::Aceptar()
{
    const QString nuevo = nombre();
    QString refusal;
    // A malformed name is refused first; only a well-formed name is looked up among the stored
    // applications, so each refusal shows one message.
    if (!AlmacenSolicitudes::NombreValido(nuevo))
        refusal = AlmacenSolicitudes::kNombreNoValido;
    else if (AlmacenSolicitudes::Existe(nuevo))
        refusal = QStringLiteral("Ja existeix una sol·licitud amb aquest nom.");
    if (!refusal.isEmpty()) {
        Prompt::information(this, refusal);
        // Focus returns to the field so the user can correct the name, and false keeps the dialog
        // open.
        campo()->setFocus();
        return false;
    }
    Aceptado = true;
    return true;
}
