#pragma once

#include "pdf/TListaObj.h"
#include "pdf/TObjetoPDF.h"

// An array.
class TVector : public TObjetoPDF
{
public:
    TVector() = default;

    TListaObj &items() { return m_items; }
    const TListaObj &items() const { return m_items; }

    // Moves every item of the other array to the end of this one (or in front of its items).
    void adjuntar(TVector &otro);
    void anteponer(TVector &otro);
    // Index of the last item that is a string whose token is CadenaPDF(texto); -1 when none.
    qsizetype buscarCadena(const QByteArray &texto) const;
    // Gives every dictionary this array refers to a copy of the value under the key.
    void asignarEnDiccionarios(const QByteArray &clave, const TObjetoPDF &valor, TTablaRefCru &tabla);

    void imprimir(QByteArray &salida) override;
    std::unique_ptr<TObjetoPDF> copiar(TTablaRefCru &tabla) const override;

private:
    TListaObj m_items;
};
