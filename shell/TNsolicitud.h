#pragma once

#include "shell/PedirNombreDialog.h"

// Creates a new, empty application in the store; accepted when it did.
class TNsolicitud : public PedirNombreDialog
{
    Q_OBJECT

public:
    explicit TNsolicitud(QWidget *parent = nullptr);

protected:
    bool Aceptar() override;
};
