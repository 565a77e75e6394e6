#pragma once

#include "pdf/TCanal.h"

#include <QString>

// Reads a PDF file. The file is read whole (it is bounded in size), so no other process can
// change it under the parser and no byte costs a system call.
class TCanalArchivo : public TCanal
{
public:
    explicit TCanalArchivo(const QString &ruta);

private:
    static QByteArray leerArchivo(const QString &ruta);
};
