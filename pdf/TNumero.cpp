/*
 * NumeroPDF formats the number; copying keeps the value and never touches the table.
 */
#include "pdf/TNumero.h"

#include "pdf/UtilPDF.h"

void TNumero::imprimir(QByteArray &salida)
{
    salida += NumeroPDF(m_valor);
    salida += '\n';
}

std::unique_ptr<TObjetoPDF> TNumero::copiar(TTablaRefCru &) const
{
    return std::make_unique<TNumero>(m_valor);
}
