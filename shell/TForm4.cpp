/*
 * Implements the prompt for another application name. Aceptar keeps the dialog open until the name
 * is well formed, and each showing starts with an empty field.
 */
#include "shell/TForm4.h"

#include "framework/Prompt.h"
#include "shell/AlmacenSolicitudes.h"
#include "shell/NombreSolicitudEdit.h"

TForm4::TForm4(QWidget *parent)
    : PedirNombreDialog(QStringLiteral("Introduïsca un nou nom per a la sol·licitud:"), 40, QStringLiteral("Accepta"), QStringLiteral("Cancel·la"), parent)
{
    setWindowTitle(QStringLiteral("Introduïsca un nom"));
    campo()->setObjectName(QStringLiteral("Edit1"));
    resize(460, 100);
}

QString TForm4::Edit1() const
{
    return campo()->text();
}

bool TForm4::Aceptar()
{
    // Unlike the rename prompt, a name already in use is not refused here.
    if (AlmacenSolicitudes::NombreValido(Edit1()))
        return true;
    Prompt::information(this, AlmacenSolicitudes::kNombreNoValido);
    return false;
}

void TForm4::showEvent(QShowEvent *event)
{
    campo()->clear();
    PedirNombreDialog::showEvent(event);
}
