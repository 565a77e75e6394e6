#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Command lines of the outside Java tools, in their Linux form: an argument list for the Java
// runtime, ":" between class-path entries, and the converter folder's jars that the tool needs on
// the class path (Java has no extension folders any more).
namespace ComandoJava {

// The machine's total physical memory in kilobytes; nothing when it cannot be read.
std::optional<float> MemoriaFisicaKB();

// "-Xmx384M", or "-Xmx<MB>M" below 384 MB of physical memory, or "-Xmx64M" when it is unknown.
QString opcionMemoria(std::optional<float> memoriaKB);

// The libraries the converter folder holds beside the tools' own jars.
inline const QString kJarItext = QStringLiteral("itext-2.1.7.jar");
inline const QString kJarRenderer = QStringLiteral("core-renderer.jar");

// The runtime's arguments: the start-up options of a short-lived tool, heap option, class path
// (the tool's jars of the converter folder, then the given entries), main class and the tool's own
// arguments, each kept as one argument, empty ones too. A tool runs for a second or two, so it
// starts with the quick compiler only, the simple collector and, when the build made one, the
// archive of the classes it loads (converter folder + its main class's name + ".jsa"), which is
// valid for exactly this class path and is passed over by the runtime otherwise.
QStringList argumentos(const QString &carpetaConversor, const QString &opcionMemoria, const QStringList &jars,
                       const QStringList &classPath, const QString &clasePrincipal, const QStringList &parametros);

} // namespace ComandoJava
