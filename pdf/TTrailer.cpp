/*
 * Writes the trailer dictionary, then startxref, the stored offset and the end-of-file marker. A
 * copy rebuilds the dictionary against a target table and keeps the offset.
 */
#include "pdf/TTrailer.h"

// A null dictionary becomes an empty one.
TTrailer::TTrailer(std::unique_ptr<TDiccionario> diccionario, qint64 inicio)
    : m_diccionario(diccionario ? std::move(diccionario) : std::make_unique<TDiccionario>())
    , m_inicio(inicio)
{
}

void TTrailer::imprimir(QByteArray &salida)
{
    salida += "trailer\n";
    m_diccionario->imprimir(salida);
    salida += "startxref\n";
    salida += QByteArray::number(m_inicio);
    salida += "\n%%EOF\n";
}

std::unique_ptr<TObjetoPDF> TTrailer::copiar(TTablaRefCru &tabla) const
{
    return copiarTrailer(tabla);
}

std::unique_ptr<TTrailer> TTrailer::copiarTrailer(TTablaRefCru &tabla) const
{
    return std::make_unique<TTrailer>(m_diccionario->copiarDiccionario(tabla), m_inicio);
}
