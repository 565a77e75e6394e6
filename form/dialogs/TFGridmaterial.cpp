/*
 * Gives the material cost editor its description, quantity and amount fields in columns 0, 2 and
 * 3, with ClaveFila::NoTocar for the row key.
 */
#include "form/dialogs/TFGridmaterial.h"

std::vector<CampoFila> TFGridmaterial::Campos()
{
    return {
        {"despesa", "Descripció despesa:", 100, true, "Descripció despesa", CampoFila::Texto, 0},
        {"quantia", "Quantitat:", 7, true, "Quantitat", CampoFila::Importe, 2},
        {"import", "Import (€):", 13, true, "Import", CampoFila::Importe, 3},
    };
}

TFGridmaterial::TFGridmaterial(QWidget *parent)
    : EditorFila(parent, QStringLiteral(" Dades de la despesa "), Campos(), 4, ClaveFila::NoTocar)
{
}
