#pragma once

#include "pdf/TObjetoPDF.h"
#include "pdf/TReferencia.h"

// An indirect reference, linked to its cross-reference entry (which it does not own).
class TRef : public TObjetoPDF
{
public:
    explicit TRef(TReferencia *entrada) : m_entrada(entrada) {}

    TReferencia *entrada() const { return m_entrada; }

    // The object of type T the value refers to: nothing when the value is no reference, its
    // entry holds no object (a missing object links to entry 0) or the object is of another type.
    template <class T>
    static T *destino(const TObjetoPDF *valor)
    {
        const auto *ref = dynamic_cast<const TRef *>(valor);
        if (!ref || !ref->m_entrada)
            return nullptr;
        return dynamic_cast<T *>(ref->m_entrada->objeto());
    }

    void imprimir(QByteArray &salida) override;
    std::unique_ptr<TObjetoPDF> copiar(TTablaRefCru &tabla) const override;

private:
    TReferencia *m_entrada;
};
