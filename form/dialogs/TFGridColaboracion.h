#pragma once

#include "form/dialogs/EditorFila.h"

// The row editor of the external collaborations table: description, hours and amount. A new
// row gets a key of its own ("C1", "C2", ...), never an entity's number, so that removing an
// entity never reaches the collaborations it has no part in; a modified row keeps its key.
class TFGridColaboracion : public EditorFila
{
    Q_OBJECT

public:
    explicit TFGridColaboracion(QWidget *parent = nullptr);

    // Its fields and the table columns they fill.
    static std::vector<CampoFila> Campos();

protected:
    QString claveNueva(const QStringList &claves) const override;
};
