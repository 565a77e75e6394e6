#pragma once

#include "form/dialogs/EditorFila.h"

// The row editor of the collaborating entities: the entity's name in capitals. A new entity
// gets the next number (NuevoID) as its key; a modified one keeps its number.
class TFGridEntidad : public EditorFila
{
    Q_OBJECT

public:
    explicit TFGridEntidad(QWidget *parent = nullptr);

    // The greatest key that is a whole number, plus one; "1" for the first entity.
    static QString NuevoID(const QStringList &claves);

protected:
    QString claveNueva(const QStringList &claves) const override;
};
