/*
 * Writes the string's token bytes unchanged plus a newline; copiar duplicates them without using
 * the table.
 */
#include "pdf/TCadena.h"

void TCadena::imprimir(QByteArray &salida)
{
    salida += m_texto;
    salida += '\n';
}

std::unique_ptr<TObjetoPDF> TCadena::copiar(TTablaRefCru &) const
{
    return std::make_unique<TCadena>(m_texto);
}
