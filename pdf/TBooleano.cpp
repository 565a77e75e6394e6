/*
 * Writes the value as true or false followed by a newline; copiar ignores the table.
 */
#include "pdf/TBooleano.h"

void TBooleano::imprimir(QByteArray &salida)
{
    salida += m_valor ? "true\n" : "false\n";
}

std::unique_ptr<TObjetoPDF> TBooleano::copiar(TTablaRefCru &) const
{
    return std::make_unique<TBooleano>(m_valor);
}
