/*
 * Keeps the first pointer stored under each text; unknown texts give null.
 */
#include "pdf/THashObj.h"

void THashObj::agregar(const QByteArray &texto, TObjetoPDF *objeto)
{
    if (!m_mapa.contains(texto))
        m_mapa.insert(texto, objeto);
}

TObjetoPDF *THashObj::buscar(const QByteArray &texto) const
{
    return m_mapa.value(texto, nullptr);
}

void THashObj::vaciar()
{
    m_mapa.clear();
}
