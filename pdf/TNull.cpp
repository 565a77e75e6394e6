/*
 * Writes the PDF keyword null; a copy is simply another null.
 */
#include "pdf/TNull.h"

void TNull::imprimir(QByteArray &salida)
{
    salida += "null\n";
}

std::unique_ptr<TObjetoPDF> TNull::copiar(TTablaRefCru &) const
{
    return std::make_unique<TNull>();
}
