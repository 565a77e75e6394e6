#pragma once

#include "pdf/TObjetoPDF.h"

#include <memory>
#include <vector>

// Owning ordered list of PDF objects: the items of arrays and dictionaries and of the document's
// collections. Freeing the list frees its items.
class TListaObj
{
public:
    TListaObj() = default;
    TListaObj(TListaObj &&) = default;
    TListaObj &operator=(TListaObj &&) = default;

    void agregar(std::unique_ptr<TObjetoPDF> objeto);
    // The item at the index, or nothing when the index is not below the count.
    TObjetoPDF *item(qsizetype indice) const;
    // Puts the object in place of the item, freeing the old one.
    void reemplazar(qsizetype indice, std::unique_ptr<TObjetoPDF> objeto);
    void eliminar(qsizetype indice);
    // Takes the item out of the list without freeing it.
    std::unique_ptr<TObjetoPDF> quitar(qsizetype indice);
    qsizetype cantidad() const { return qsizetype(m_items.size()); }
    void reservar(qsizetype capacidad);
    void vaciar();
    TListaObj copiar(TTablaRefCru &tabla) const;

    // Moves every item of the other list to the end of (or in front of) this one, in order.
    void adjuntar(TListaObj &otra);
    void anteponer(TListaObj &otra);

private:
    std::vector<std::unique_ptr<TObjetoPDF>> m_items;
};
