#include "form/dialogs/TFGridmaterial.h"

TFGridmaterial::TFGridmaterial(QWidget *parent)
    : EditorFila(parent, QStringLiteral(" Dades de la despesa "),
                      {
                          {"despesa", "Descripció despesa:", 100, true, "Descripció despesa", CampoFila::Texto, 0},
                          {"quantia", "Quantitat:", 7, true, "Quantitat", CampoFila::Importe, 2},
                          {"import", "Import (€):", 13, true, "Import", CampoFila::Importe, 3},
                      },
                      4, ClaveFila::NoTocar)
{
}
