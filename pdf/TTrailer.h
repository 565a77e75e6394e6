/*
 * Declares the trailer object: a dictionary it owns, never null, and the offset printed after
 * startxref, which asignarInicio can change after construction.
 */
#pragma once

#include "pdf/TDiccionario.h"
#include "pdf/TObjetoPDF.h"

// The trailer dictionary and the offset written after "startxref".
class TTrailer : public TObjetoPDF
{
public:
    // The dictionary is taken over; null gives an empty one, so diccionario() can always
    // dereference it.
    TTrailer(std::unique_ptr<TDiccionario> diccionario, qint64 inicio);

    TDiccionario &diccionario() { return *m_diccionario; }
    const TDiccionario &diccionario() const { return *m_diccionario; }
    qint64 inicio() const { return m_inicio; }
    void asignarInicio(qint64 inicio) { m_inicio = inicio; }

    void imprimir(QByteArray &salida) override;
    std::unique_ptr<TObjetoPDF> copiar(TTablaRefCru &tabla) const override;
    std::unique_ptr<TTrailer> copiarTrailer(TTablaRefCru &tabla) const;

private:
    std::unique_ptr<TDiccionario> m_diccionario;
    qint64 m_inicio;
};
