#pragma once

#include "form/dialogs/DialogoLista.h"

#include <QString>

#include <optional>

// The pick list of the months for the signature date. Each row shows a month name; a hidden cell
// beside it keeps the month's code. Both keep one trailing blank.
class TFMeses : public DialogoLista
{
    Q_OBJECT

public:
    explicit TFMeses(QWidget *parent = nullptr);

    // Loads the list "mesos" (header, then code, tab, name per line); also runs on every show.
    void cargarDatosMeses();

    // Set by Accept: the current row's month name with its trailing blank ("Gener "), the form in
    // which the date rule expects the month.
    QString Seleccion;

    // The month the user chose, or nothing.
    static std::optional<QString> Elegir();

protected:
    void Aceptar() override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
