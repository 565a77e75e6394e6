#pragma once

#include "core/xml/Uxmlini.h"

#include <QString>

#include <functional>

// The program's configuration, the `ini` document kept enciphered in "conf.bd" in the program
// folder. It is deciphered into memory to be read and enciphered from memory to be written: no
// plain copy of it ever lies on disk, and a write replaces the file whole, so a failed write
// keeps the old file.
namespace Configuracion {

// What every failure to read or write the configuration is shown after.
inline const QString kErrorLectura = QStringLiteral("ERROR al leer el fichero de configuración:\n");

QString Ruta();
bool Existe();

// A new document read from "conf.bd", its root bound. Leaves a reader touches that the file lacks
// are created in memory only. A missing, unreadable or damaged file throws EAppError whose text is
// "ERROR al leer el fichero de configuración:", a line break and the cause: show it as it is.
Uxmlini::TXMLIniType Leer();

// Writes the whole document into "conf.bd".
void Guardar(const Uxmlini::TXMLIniType &ini);

// Reads the configuration, lets `cambio` set its leaves and writes it back when that changed it.
// Nothing is written when the reading or the change fails, or when the content stays the same.
void Modificar(const std::function<void(const Uxmlini::TXMLIniType &)> &cambio);

} // namespace Configuracion
