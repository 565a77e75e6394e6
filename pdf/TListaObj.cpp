/*
 * A bounds-checked wrapper over a vector of owning pointers. Out-of-range indices make item and
 * quitar return null and make reemplazar and eliminar do nothing, so callers can probe positions
 * without checking first.
 */
#include "pdf/TListaObj.h"

#include <iterator>

void TListaObj::agregar(std::unique_ptr<TObjetoPDF> objeto)
{
    m_items.push_back(std::move(objeto));
}

TObjetoPDF *TListaObj::item(qsizetype indice) const
{
    if (indice < 0 || indice >= cantidad())
        return nullptr;
    return m_items[size_t(indice)].get();
}

void TListaObj::reemplazar(qsizetype indice, std::unique_ptr<TObjetoPDF> objeto)
{
    if (indice >= 0 && indice < cantidad())
        m_items[size_t(indice)] = std::move(objeto);
}

void TListaObj::eliminar(qsizetype indice)
{
    if (indice >= 0 && indice < cantidad())
        m_items.erase(m_items.begin() + indice);
}

std::unique_ptr<TObjetoPDF> TListaObj::quitar(qsizetype indice)
{
    if (indice < 0 || indice >= cantidad())
        return nullptr;
    // The pointer is moved out before the erase, so the emptied slot that gets erased frees
    // nothing.
    std::unique_ptr<TObjetoPDF> objeto = std::move(m_items[size_t(indice)]);
    m_items.erase(m_items.begin() + indice);
    return objeto;
}

void TListaObj::reservar(qsizetype capacidad)
{
    // Zero or negative capacities are ignored.
    if (capacidad > 0)
        m_items.reserve(size_t(capacidad));
}

void TListaObj::vaciar()
{
    m_items.clear();
}

TListaObj TListaObj::copiar(TTablaRefCru &tabla) const
{
    TListaObj copia;
    copia.reservar(cantidad());
    for (const auto &item : m_items)
        copia.agregar(item ? item->copiar(tabla) : nullptr);
    return copia;
}

void TListaObj::adjuntar(TListaObj &otra)
{
    // Move iterators hand ownership over and leave the other list's slots empty; the clear below
    // drops them, so the other list ends empty.
    m_items.insert(m_items.end(), std::make_move_iterator(otra.m_items.begin()),
                   std::make_move_iterator(otra.m_items.end()));
    otra.m_items.clear();
}

void TListaObj::anteponer(TListaObj &otra)
{
    m_items.insert(m_items.begin(), std::make_move_iterator(otra.m_items.begin()),
                   std::make_move_iterator(otra.m_items.end()));
    otra.m_items.clear();
}
