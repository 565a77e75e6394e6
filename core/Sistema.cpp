/*
 * Reads a whole file, turning both an open failure and a read error into the same EAppError, and
 * answers the Windows folder lookup with nothing.
 */
#include "core/Sistema.h"

#include "core/AppError.h"

#include <QFile>

namespace Sistema {

QByteArray LeerFichero(const QString &ruta)
{
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly))
        throw EAppError(QStringLiteral("Error leyendo archivo: ") + ruta);
    QByteArray contenido = fichero.readAll();
    if (fichero.error() != QFileDevice::NoError)
        throw EAppError(QStringLiteral("Error leyendo archivo: ") + ruta);
    return contenido;
}

QString DirectorioWindows()
{
    return {};
}

} // namespace Sistema
