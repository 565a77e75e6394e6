#pragma once

#include "shell/PedirNombreDialog.h"

// Asks for another name when an import would overwrite an application.
class TForm4 : public PedirNombreDialog
{
    Q_OBJECT

public:
    explicit TForm4(QWidget *parent = nullptr);

    QString Edit1() const;

protected:
    bool Aceptar() override;
    void showEvent(QShowEvent *event) override;
};
