#pragma once

#include "form/dialogs/EditorFila.h"

// The row editor of the material, intangible and equipment cost tables: description, quantity
// and amount (columns 0, 2 and 3; the hidden supplier column is written empty, the key left alone).
class TFGridmaterial : public EditorFila
{
    Q_OBJECT

public:
    explicit TFGridmaterial(QWidget *parent = nullptr);

    // Its fields and the table columns they fill.
    static std::vector<CampoFila> Campos();
};
