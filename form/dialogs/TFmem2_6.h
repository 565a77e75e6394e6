#pragma once

#include "form/dialogs/EditorDeclaracion.h"

// The editor of one row of the declaration of de minimis aid (table mem2_6 of its owner form).
// Dates from 01/01/2000 on; the aid type of a loaded row is kept as it is, never shown.
class TFmem2_6 : public EditorDeclaracion
{
    Q_OBJECT

public:
    explicit TFmem2_6(QWidget *owner = nullptr);

    // Its fields and the table columns they fill.
    static std::vector<CampoFila> Campos();

protected:
    QString comprobarFecha(QString &fecha) const override;
};
