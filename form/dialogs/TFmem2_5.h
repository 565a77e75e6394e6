#pragma once

#include "form/dialogs/EditorDeclaracion.h"

// The editor of one row of the declaration of other aid received or requested for the same
// expenses (table mem2_5 of its owner form). Dates from 01/01/1900 on.
class TFmem2_5 : public EditorDeclaracion
{
    Q_OBJECT

public:
    explicit TFmem2_5(QWidget *owner = nullptr);

    // Its fields and the table columns they fill.
    static std::vector<CampoFila> Campos();

protected:
    QString comprobarFecha(QString &fecha) const override;
};
