/*
 * Loads a whole file into memory for TCanal, refusing files that cannot be opened, fail while
 * being read or exceed LimitesPDF::kMaxBytesEntrada.
 */
#include "pdf/TCanalArchivo.h"

#include "pdf/EErrorPDF.h"
#include "pdf/LimitesPDF.h"

#include <QFile>

TCanalArchivo::TCanalArchivo(const QString &ruta)
    : TCanal(leerArchivo(ruta))
{
}

QByteArray TCanalArchivo::leerArchivo(const QString &ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        throw EErrorPDF(QStringLiteral("No se puede abrir el fichero %1: %2").arg(ruta, archivo.errorString()));
    if (archivo.size() > LimitesPDF::kMaxBytesEntrada)
        throw EErrorPDF(QStringLiteral("El fichero %1 es demasiado grande para leerlo como PDF.").arg(ruta));
    // Asking for one byte more than the limit catches a file that grew after the size check, since
    // such a read comes back over the limit and is refused below.
    QByteArray datos = archivo.read(LimitesPDF::kMaxBytesEntrada + 1);
    if (archivo.error() != QFileDevice::NoError)
        throw EErrorPDF(QStringLiteral("No se puede leer el fichero %1: %2").arg(ruta, archivo.errorString()));
    if (datos.size() > LimitesPDF::kMaxBytesEntrada)
        throw EErrorPDF(QStringLiteral("El fichero %1 es demasiado grande para leerlo como PDF.").arg(ruta));
    return datos;
}
