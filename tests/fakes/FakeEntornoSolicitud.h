/*
 * Stands in for the program's environment: every call a form makes is kept in a public field or
 * counter that a test reads back afterwards, and the errors it adds pile up in entradas until
 * Limpiar empties them.
 */
#pragma once

#include "framework/EntornoSolicitud.h"
#include "framework/ListaErrores.h"

#include <QString>
#include <QStringList>

// The main window and error list as the application forms see them, recording what the forms do.
// It installs itself for its lifetime.
class FakeEntornoSolicitud final : public EntornoSolicitud, public ListaErrores
{
public:
    struct Entrada
    {
        QString solicitud;
        QString mensaje;
        QString control;
        // Defaulted equality lets a test compare a whole list of entries at once.
        bool operator==(const Entrada &) const = default;
    };

    FakeEntornoSolicitud() { EntornoSolicitud::install(this); }
    ~FakeEntornoSolicitud() override { EntornoSolicitud::install(nullptr); }

    // Errors go to this same object, so anything a form adds through Errores() lands in entradas.
    ListaErrores *Errores() override { return this; }
    void MostrarErrores() override { ++mostrada; }
    void SetCierreCancelado(bool cancelado) override { cierreCancelado = cancelado; }
    void SetEditarHabilitado(bool habilitado) override { editarHabilitado = habilitado; }

    void AgregarError(const QString &solicitud, const QString &mensaje, const QString &control) override
    {
        entradas.append({solicitud, mensaje, control});
    }
    void Limpiar() override { entradas.clear(); }
    void Ocultar() override { ++ocultada; }

    QList<Entrada> entradas;
    bool cierreCancelado = false;
    bool editarHabilitado = false;
    int ocultada = 0;
    int mostrada = 0;
};
