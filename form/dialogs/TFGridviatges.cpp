/*
 * Gives this cost editor a description in column 0 and an amount in column 1, with
 * ClaveFila::Vacia for the row key.
 */
#include "form/dialogs/TFGridviatges.h"

std::vector<CampoFila> TFGridviatges::Campos()
{
    return {
        {"despesa", "Descripció de la despesa:", 100, true, "Descripció de la despesa", CampoFila::Texto, 0},
        {"import", "Import (€):", 13, true, "Import", CampoFila::Importe, 1},
    };
}

TFGridviatges::TFGridviatges(QWidget *parent)
    : EditorFila(parent, QStringLiteral(" Dades de la despesa "), Campos(), 2, ClaveFila::Vacia)
{
}
