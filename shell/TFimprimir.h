#pragma once

#include "shell/InfoDialog.h"

// The notice shown before printing: obtaining the code does not file the application.
class TFimprimir : public InfoDialog
{
    Q_OBJECT

public:
    // The filing portal's address named in the notice.
    static const QString kPortal;

    explicit TFimprimir(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};
