#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Command lines of the outside Java tools, in their Linux form: an argument list for the Java
// runtime, ":" between class-path entries, and the converter folder's jars on the class path
// (Java has no extension folders any more).
namespace ComandoJava {

// The machine's total physical memory in kilobytes; nothing when it cannot be read.
std::optional<float> MemoriaFisicaKB();

// "-Xmx384M", or "-Xmx<MB>M" below 384 MB of physical memory, or "-Xmx64M" when it is unknown.
QString opcionMemoria(std::optional<float> memoriaKB);

// The runtime's arguments: heap option, class path (the converter folder's jars, then the given
// entries), main class and the tool's own arguments, each kept as one argument, empty ones too.
QStringList argumentos(const QString &carpetaConversor, const QString &opcionMemoria, const QStringList &classPath,
                       const QString &clasePrincipal, const QStringList &parametros);

} // namespace ComandoJava
