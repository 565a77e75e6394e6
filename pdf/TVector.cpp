/*
 * Implements the array object. Its items live in a TListaObj, and merging, searching, printing and
 * copying all hand off to that list.
 */
#include "pdf/TVector.h"

#include "pdf/TCadena.h"
#include "pdf/TDiccionario.h"
#include "pdf/TRef.h"
#include "pdf/UtilPDF.h"

void TVector::adjuntar(TVector &otro)
{
    m_items.adjuntar(otro.m_items);
}

void TVector::anteponer(TVector &otro)
{
    m_items.anteponer(otro.m_items);
}

qsizetype TVector::buscarCadena(const QByteArray &texto) const
{
    // Items are compared with the encoded token, so the text is encoded only once; searching from
    // the end returns the last match.
    const QByteArray token = CadenaPDF(texto);
    for (qsizetype i = m_items.cantidad() - 1; i >= 0; --i) {
        const auto *cadena = dynamic_cast<const TCadena *>(m_items.item(i));
        if (cadena && cadena->texto() == token)
            return i;
    }
    return -1;
}

void TVector::asignarEnDiccionarios(const QByteArray &clave, const TObjetoPDF &valor, TTablaRefCru &tabla)
{
    for (qsizetype i = 0; i < m_items.cantidad(); ++i) {
        if (auto *diccionario = TRef::destino<TDiccionario>(m_items.item(i)))
            diccionario->asignar(clave, valor.copiar(tabla));
    }
}

void TVector::imprimir(QByteArray &salida)
{
    salida += "[\n";
    for (qsizetype i = 0; i < m_items.cantidad(); ++i)
        m_items.item(i)->imprimir(salida);
    salida += "]\n";
}

std::unique_ptr<TObjetoPDF> TVector::copiar(TTablaRefCru &tabla) const
{
    auto copia = std::make_unique<TVector>();
    copia->m_items = m_items.copiar(tabla);
    return copia;
}
