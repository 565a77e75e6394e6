#pragma once

#include <QStringList>

// What the control panel needs of the open application forms; the main window provides it.
class SolicitudesAbiertas
{
public:
    virtual ~SolicitudesAbiertas() = default;

    // The names of the open applications, one per open form.
    virtual QStringList Nombres() const = 0;
    // Opens the application in a new form; a failed opening closes that form and throws EAppError.
    virtual void Abrir(const QString &nombre) = 0;
    // Gives the open forms of an application, and its entries in the error list, the new name.
    virtual void Renombrar(const QString &antiguo, const QString &nuevo) = 0;
};
