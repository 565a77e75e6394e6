#pragma once

#include "form/dialogs/EditorFila.h"

// The row editor of the audit, other and feasibility-study cost tables: description and amount;
// their rows carry an empty key.
class TFGridviatges : public EditorFila
{
    Q_OBJECT

public:
    explicit TFGridviatges(QWidget *parent = nullptr);

    // Its fields and the table columns they fill.
    static std::vector<CampoFila> Campos();
};
