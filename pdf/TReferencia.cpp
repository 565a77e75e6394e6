/*
 * An entry writes its object as "n g obj … endobj" and records where that text began. Its
 * cross-reference line, written later, uses that offset.
 */
#include "pdf/TReferencia.h"

#include "pdf/UtilPDF.h"

TReferencia::TReferencia(qint64 desplazamiento, qint32 numero, qint32 generacion, char tipo)
    : m_desplazamiento(desplazamiento)
    , m_numero(numero)
    , m_generacion(generacion)
    , m_tipo(tipo)
{
}

void TReferencia::renumerar(qint32 numero, qint32 generacion)
{
    m_numero = numero;
    m_generacion = generacion;
}

void TReferencia::imprimirObjeto(QByteArray &salida)
{
    // The offset is taken before anything is written, so it points at the object number, and it
    // must be set before this entry's line is printed.
    m_desplazamiento = salida.size();
    salida += QByteArray::number(m_numero);
    salida += ' ';
    salida += QByteArray::number(m_generacion);
    salida += " obj\n";
    if (m_objeto)
        m_objeto->imprimir(salida);
    else
        salida += "null\n";
    salida += "endobj\n";
}

void TReferencia::imprimir(QByteArray &salida)
{
    // For example, offset 1234, generation 0 and kind 'n' give "0000001234 00000 n \n", twenty
    // bytes with the trailing space and newline.
    salida += CompletarConCeros(QByteArray::number(m_desplazamiento), 10);
    salida += ' ';
    salida += CompletarConCeros(QByteArray::number(m_generacion), 5);
    salida += ' ';
    salida += m_tipo;
    salida += " \n";
}

std::unique_ptr<TObjetoPDF> TReferencia::copiar(TTablaRefCru &) const
{
    return std::make_unique<TReferencia>(m_desplazamiento, m_numero, m_generacion, m_tipo);
}
