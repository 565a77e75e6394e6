#pragma once

#include <QString>

// The project report the applicant attaches to the application: the checks a chosen PDF must
// pass and the name it is stored under in the application folder.
namespace Adjunto {

// What TamanoFichero gives for a file it cannot open.
inline constexpr quint32 kTamanoIlegible = 0xFFFFFFFFu;
// The largest report accepted: 15 MB.
inline constexpr quint32 kTamanoMaximo = 15'728'640u;

// The stored name of a chosen file name: its name without the last four characters, keeping only
// digits and the letters A-Z and a-z, accented vowels made plain (à -> a, Ò -> O), then those
// four characters (the extension) as they were. "Memòria projecte (2a).pdf" -> "Memoriaprojecte2a.pdf".
QString LimpiarNombre(const QString &nombreFichero);

// The size in bytes of a file that opens for reading; kTamanoIlegible when it does not open.
// A file of 4 GB or more reads as the largest size below kTamanoIlegible rather than wrapping
// round to a small one.
quint32 TamanoFichero(const QString &ruta);

// The report's file name in the application folder from the stored name `ruta`: a name stored
// with a folder (an imported or hand-edited file) counts by its last part, after "/" or "\".
QString NombreEnCarpeta(const QString &ruta);

// True for a file that may be handed to the desktop as the report: named ".pdf" (in any case),
// starting as a PDF does, and lying, links resolved, directly in `carpeta`.
bool PDFDeCarpeta(const QString &ruta, const QString &carpeta);

// Whether the system's own PDF engine reads the file.
bool PDFLegible(const QString &ruta);

// Runs the outside attachment checker on the chosen file with the Java runtime `java` and the
// tools of `carpetaJava`; true when it reported the file as good. Its scratch copies go to a
// temporary folder of their own, never beside the user's file. Throws EAppError when the runtime
// cannot be started.
bool ComprobarConHerramienta(const QString &java, const QString &carpetaJava, const QString &ruta);

} // namespace Adjunto
