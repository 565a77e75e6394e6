/*
 * Gives application-form tests a program folder with an empty `Sol·licituds` store, a scripted
 * prompt and a faked environment. `crearSolicitud` writes an enciphered file holding only a
 * header, and `leerFichero` reads a file back. `nuevoFormulario` and `abrir` make forms, show them
 * and track them. The destructor body deletes the tracked forms before any member is destroyed, so
 * they go while the prompt, environment and folder still exist.
 */
#pragma once

#include "TempProgramFolder.h"
#include "core/ProgramConstants.h"
#include "core/xml/FicheroDatos.h"
#include "core/xml/XmlDocument.h"
#include "fakes/FakeEntornoSolicitud.h"
#include "fakes/ScriptedPrompt.h"
#include "form/TFMRQTCoop.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QPointer>

#include <gtest/gtest.h>

// A program folder with an empty store, the main window's side of the forms faked, and the
// application forms a test opens, deleted at its end.
class SolicitudesPrueba : public testing::Test
{
protected:
    static inline const QString kNombre = QStringLiteral("prova");

    SolicitudesPrueba() { carpeta.makeFolder(QStringLiteral("Sol·licituds")); }

    ~SolicitudesPrueba() override
    {
        // A QPointer turns null when its form has already been deleted, for example by
        // `procesarBorrados`, and deleting null does nothing.
        for (const QPointer<TFMRQTCoop> &formulario : formularios)
            delete formulario.data();
    }

    QString rutaFichero(const QString &nombre = kNombre) const
    {
        // For example, "bob" maps to Sol·licituds/bob.vrk inside the program folder.
        return carpeta.file(QStringLiteral("Sol·licituds/") + nombre + QStringLiteral(".vrk"));
    }

    // A new application as the store makes it: a header without state or code, no data.
    void crearSolicitud(const QString &nombre = kNombre, const QString &estado = {}, const QString &codigo = {}) const
    {
        const QDomDocument documento = Xml::parse("<solicitud></solicitud>", QString());
        FicheroDatos::TXMLCabeceraType cabecera = FicheroDatos::GetSolicitud(documento).Get_cabecera();
        cabecera.Set_versionform(ProgramConstants::GetVersionForm());
        cabecera.Set_versionproy(ProgramConstants::GetVersionProy());
        cabecera.Set_version(ProgramConstants::GetVersion());
        // The hash is set empty and state and code take the given values, which are empty by
        // default.
        cabecera.Set_hash(QString());
        cabecera.Set_estado(estado);
        cabecera.Set_codigoVORIK(codigo);
        Xml::writeEnciphered(documento, rutaFichero(nombre));
    }

    FicheroDatos::TXMLSolicitudType leerFichero(const QString &nombre = kNombre) const
    {
        return FicheroDatos::GetSolicitud(Xml::readEnciphered(rutaFichero(nombre)));
    }

    TFMRQTCoop *nuevoFormulario()
    {
        TFMRQTCoop *formulario = CrearFMRQTCoop();
        formularios << formulario;
        formulario->show();
        return formulario;
    }

    TFMRQTCoop *abrir(const QString &nombre = kNombre)
    {
        TFMRQTCoop *formulario = nuevoFormulario();
        formulario->AbrirSolicitud(nombre);
        return formulario;
    }

    // Runs pending deleteLater deletions at once, since a test does not return to the event loop
    // where they would otherwise happen.
    static void procesarBorrados() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    TempProgramFolder carpeta;
    ScriptedPrompt prompt;
    FakeEntornoSolicitud entorno;
    QList<QPointer<TFMRQTCoop>> formularios;
};
