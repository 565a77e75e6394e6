/*
 * Gives the collaborations editor its three fields, which fill table columns 0, 2 and 3, and uses
 * the prefix "C" for the keys of new rows.
 */
#include "form/dialogs/TFGridColaboracion.h"

std::vector<CampoFila> TFGridColaboracion::Campos()
{
    return {
        {"Actividad", "Descripció despesa:", 80, true, "Descripció despesa", CampoFila::Texto, 0},
        {"Horas", "Hores dedicades:", 7, true, "Hores dedicades", CampoFila::Importe, 2},
        {"Importe", "Import (€):", 13, true, "Import", CampoFila::Importe, 3},
    };
}

TFGridColaboracion::TFGridColaboracion(QWidget *parent)
    : EditorFila(parent, QStringLiteral(" Dades de la despesa "), Campos(), 4, ClaveFila::Propia)
{
}

// The next key is derived from the keys already in the table, with "C" in front.
QString TFGridColaboracion::claveNueva(const QStringList &claves) const
{
    return siguienteClave(claves, QStringLiteral("C"));
}
