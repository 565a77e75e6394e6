/*
 * Printing an unlinked reference throws; copying keeps its number and generation.
 */
#include "pdf/TRefNoEn.h"

#include "pdf/EErrorPDF.h"

void TRefNoEn::imprimir(QByteArray &)
{
    throw EErrorPDF(QStringLiteral("Error: imprimiendo una referencia no enlazada."));
}

std::unique_ptr<TObjetoPDF> TRefNoEn::copiar(TTablaRefCru &) const
{
    return std::make_unique<TRefNoEn>(m_numero, m_generacion);
}
