/*
 * Sets up the entity editor with a single capitalised name field in column 0, and numbers new
 * entities through NuevoID.
 */
#include "form/dialogs/TFGridEntidad.h"

TFGridEntidad::TFGridEntidad(QWidget *parent)
    : EditorFila(parent, QStringLiteral(" Dades de l'entitat "),
                      {{"Persona", "Nom de l'entitat:", 80, true, "Nom de l'entitat", CampoFila::Mayusculas, 0}}, 1,
                      ClaveFila::Propia)
{
    setWindowTitle(QStringLiteral("Entitats"));
}

QString TFGridEntidad::NuevoID(const QStringList &claves)
{
    // With no prefix, entity keys are bare numbers.
    return siguienteClave(claves, QString());
}

QString TFGridEntidad::claveNueva(const QStringList &claves) const
{
    return NuevoID(claves);
}
