#pragma once

#include <QByteArray>
#include <QString>

// Files and folders of the machine that the PDF conversion reads.
namespace Sistema {

// The whole file; any failure throws EAppError "Error leyendo archivo: " + path.
QByteArray LeerFichero(const QString &ruta);

// There is no Windows folder on this system: always the empty text.
QString DirectorioWindows();

} // namespace Sistema
