#pragma once

#include "form/dialogs/DialogoLista.h"

#include <QString>

// The pick list of the project types or sub-types: one entry per row, each the list's line with
// its trailing blank.
class TFMesura : public DialogoLista
{
    Q_OBJECT

public:
    explicit TFMesura(QWidget *parent = nullptr);

    // The types ("tipproj"), column 40 pixels wider, or the sub-types ("subtipproj").
    void CargarTipos();
    void CargarSubtipos();

    // Makes the row whose entry equals `texto` (both without surrounding blanks) current and the
    // list's top row, else the first row current.
    void Preseleccionar(const QString &texto);

    // Set by Accept: the current row's entry, trailing blank included.
    QString Seleccion;

    // Extra width of the types' column.
    static constexpr int kAnchoTipos = 40;

protected:
    void Aceptar() override;

private:
    void cargar(const QString &lista);
};
