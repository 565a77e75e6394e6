#pragma once

#include "shell/InfoDialog.h"

#include <QStringList>

// The warning shown before a PDF is produced when the PDF reader is missing or too old. Its
// result tells the caller whether to go on.
class TFAcrobat : public InfoDialog
{
    Q_OBJECT

public:
    // The dialog's results, as the PDF production reads them; 0 stands for "no warning shown".
    enum Resultado { mrOk = 1, mrCancel = 2, mrAbort = 3 };

    explicit TFAcrobat(QWidget *parent = nullptr);

    // The message, one line each, in the view `ayuda`.
    void SetMensaje(const QStringList &lineas);

    // "Seguir": closes with mrOk.
    void BitBtn1Click();
    // "Actualitzar Acrobat": the print settings with their download buttons, then closes with mrAbort.
    void BitBtn2Click();

    // Escape or the window manager's close: neither "Seguir" nor "Actualitzar Acrobat".
    void reject() override;
};
