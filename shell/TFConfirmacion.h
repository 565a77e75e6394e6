#pragma once

#include "shell/InfoDialog.h"

// Asks the user to confirm before the submission code is requested.
class TFConfirmacion : public InfoDialog
{
    Q_OBJECT

public:
    explicit TFConfirmacion(QWidget *parent = nullptr);

    // True only when the user chose "Acceptar".
    bool Confirmado() const { return m_confirmado; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void AceptarClick();

    bool m_confirmado = false;
};
