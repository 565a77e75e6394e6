#pragma once

#include <QString>

// What the forms need of the error list: one entry per failure, naming the application, the
// message and the control that a double click on the entry brings into focus.
class ListaErrores
{
public:
    virtual ~ListaErrores() = default;

    virtual void AgregarError(const QString &solicitud, const QString &mensaje, const QString &control) = 0;
    virtual void Limpiar() = 0;
    // Takes the list off the screen (a closing application form does).
    virtual void Ocultar() = 0;
};
