/*
 * Declares the about box, with its program name shared through kPrograma.
 */
#pragma once

#include "shell/InfoDialog.h"

// The about box.
class TFQuant : public InfoDialog
{
    Q_OBJECT

public:
    static const QString kPrograma;

    explicit TFQuant(QWidget *parent = nullptr);
};
