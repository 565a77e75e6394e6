#pragma once

#include "shell/InfoDialog.h"

// Shows one help document of the help folder.
class TFAyuda00 : public InfoDialog
{
    Q_OBJECT

public:
    explicit TFAyuda00(QWidget *parent = nullptr);

    // Sizes the window and loads the document named as its callers name it ("Ajuda59.rvf").
    void CargarAyuda(int alto, int ancho, const QString &fichero);
    // The document in its own window, modal, when the help folder has it; otherwise nothing.
    static void MostrarSiExiste(QWidget *parent, int alto, int ancho, const QString &fichero);
};
