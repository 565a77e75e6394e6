#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The Java runtime the machine runs by default, as the runtime itself reports it.
struct JavaInstalado
{
    QString carpeta;       // the runtime's home folder (java.home)
    QString version;       // "17.0.15"
    QString especificacion; // "17", or "1.8" for the older numbering
    bool kitDesarrollo = false; // the compiler stands beside it

    // The first of the candidate programs that exists and answers; none when no candidate does.
    static std::optional<JavaInstalado> buscar(const QStringList &candidatos);
    // `java` on the search path, then the distribution's default runtime.
    static QStringList candidatosDelSistema();
};
