/*
 * Writes the name as '/', its raw bytes and a newline.
 */
#include "pdf/TNombre.h"

void TNombre::imprimir(QByteArray &salida)
{
    salida += '/';
    salida += m_texto;
    salida += '\n';
}

std::unique_ptr<TObjetoPDF> TNombre::copiar(TTablaRefCru &) const
{
    return std::make_unique<TNombre>(m_texto);
}
