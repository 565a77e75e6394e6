#pragma once

#include "shell/PedirNombreDialog.h"

// Asks for a new name for an application; the caller reads `Aceptado` and `nombre()`.
class TFRenombre : public PedirNombreDialog
{
    Q_OBJECT

public:
    TFRenombre(const QString &antiguo, QWidget *parent = nullptr);

    bool Aceptado = false;
    QString nombre() const;

protected:
    bool Aceptar() override;
};
