#pragma once

#include <QString>
#include <QStringList>

// The program the desktop opens PDF files with, found the way desktops choose it: the default
// named for "application/pdf" in the mimeapps.list files, else any installed application that
// declares it handles PDF files.
class VisorPdf
{
public:
    // The version the machine's registry gives the viewer: it cannot be known here, and stands below
    // every real version.
    static inline const QString kVersionDesconocida = QStringLiteral("0.0");

    struct Carpetas {
        QStringList configuracion; // where mimeapps.list files are looked for, most important first
        QStringList datos;         // data folders; their "applications" subfolders hold .desktop files

        // From the XDG variables of the session, with the desktop's documented defaults.
        static Carpetas delSistema();
    };

    // The full path of the viewer program, or the empty text when the desktop names none.
    static QString buscar(const Carpetas &carpetas);
    // The program and arguments that show `pdf` in that viewer, as its desktop entry starts it;
    // empty when the desktop names none.
    static QStringList orden(const Carpetas &carpetas, const QString &pdf);
    // Shows `pdf` in the desktop's viewer, without asking any desktop helper program; false when
    // there is no viewer or it could not be started. Does not wait for it.
    static bool abrir(const QString &pdf);
};
