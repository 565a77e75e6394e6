#pragma once

#include <QString>

// The program's fixed names and version marks. The main window presents them as its own accessors
// (it derives from this), and every subsystem below the shell reads them from here.
// Folder names end in "/" so that callers append a file name directly.
struct ProgramConstants
{
    static QString GetRutaAyuda() { return QStringLiteral("Ajuda/"); }
    static QString GetRutaListados() { return QStringLiteral("Llistats/"); }
    static QString GetRutaSolicitudes() { return QStringLiteral("Sol·licituds/"); }
    // The absolute application store folder, inside the program folder.
    static QString GetRutaCompletaSolicitudes();
    // The application file extension, with its dot.
    static QString GetExtension() { return QStringLiteral(".vrk"); }
    // The project identifier sent to the agency's server.
    static QString GetProyecto() { return QStringLiteral("VORIK_2010"); }
    // Written into and compared with `versionform` of every application file.
    static QString GetVersionForm() { return QStringLiteral("TAV19"); }
    // Written into and compared with `versionproy`.
    static QString GetVersionProy() { return QStringLiteral("18/02/2019"); }
    // Written into `version`, shown in the status bar and sent to the server.
    static QString GetVersion() { return QStringLiteral("1.1"); }
};
