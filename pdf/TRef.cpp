/*
 * Prints "number generation R" from the linked entry; copying looks up the same number and
 * generation in the target table.
 */
#include "pdf/TRef.h"

#include "pdf/TTablaRefCru.h"

void TRef::imprimir(QByteArray &salida)
{
    salida += QByteArray::number(m_entrada->numero());
    salida += ' ';
    salida += QByteArray::number(m_entrada->generacion());
    salida += " R\n";
}

std::unique_ptr<TObjetoPDF> TRef::copiar(TTablaRefCru &tabla) const
{
    return std::make_unique<TRef>(tabla.buscar(m_entrada->numero(), m_entrada->generacion()));
}
