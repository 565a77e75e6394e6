/*
 * Keeps the cross-reference entries in a vector that owns them, plus a hash from number and
 * generation to entry, and indexar updates both together. Entry 0 is created first and stays at
 * index 0. buscar falls back to it, renumerar leaves its number alone and imprimirObjetos skips
 * it. adjuntar moves another table's entries in, numbered after this table's. copiarTabla rebuilds
 * a table whose positions equal its object numbers.
 */
#include "pdf/TTablaRefCru.h"

#include "pdf/EErrorPDF.h"

TTablaRefCru::TTablaRefCru()
{
    // Offset 0, number 0, generation 65535, type 'f': the fixed free entry every table starts
    // with.
    auto cero = std::make_unique<TReferencia>(0, 0, 65535, 'f');
    indexar(cero.get());
    m_entradas.push_back(std::move(cero));
}

// For example, number 5 with generation 2 gives 0x0000000500000002.
quint64 TTablaRefCru::clave(qint32 numero, qint32 generacion)
{
    // The pair itself is the key, so no two numbers and generations ever share one.
    return (quint64(quint32(numero)) << 32) | quint32(generacion);
}

void TTablaRefCru::indexar(TReferencia *entrada)
{
    m_indice.insert(clave(entrada->numero(), entrada->generacion()), entrada);
}

void TTablaRefCru::reservar(qsizetype n)
{
    if (n <= 0)
        return;
    m_entradas.reserve(size_t(n));
    m_indice.reserve(n);
}

bool TTablaRefCru::agregar(std::unique_ptr<TReferencia> entrada)
{
    if (!entrada || entrada->esLibre() || existe(*entrada))
        return false;
    indexar(entrada.get());
    m_entradas.push_back(std::move(entrada));
    return true;
}

bool TTablaRefCru::existe(const TReferencia &entrada) const
{
    return m_indice.contains(clave(entrada.numero(), entrada.generacion()));
}

TReferencia *TTablaRefCru::buscar(qint32 numero, qint32 generacion) const
{
    return m_indice.value(clave(numero, generacion), m_entradas.front().get());
}

TReferencia *TTablaRefCru::entrada(qsizetype indice) const
{
    if (indice < 0 || indice >= cantidad())
        return nullptr;
    return m_entradas[size_t(indice)].get();
}

void TTablaRefCru::renumerar(qint32 primero)
{
    m_indice.clear();
    // The index is rebuilt from scratch because every key changes; the 1.2 factor leaves room
    // above the entry count.
    m_indice.reserve(qsizetype(double(cantidad()) * 1.2));
    qint32 numero = primero;
    for (size_t i = 0; i < m_entradas.size(); ++i) {
        TReferencia *entrada = m_entradas[i].get();
        // Slots emptied by adjuntar stay null and are neither numbered nor indexed.
        if (!entrada)
            continue;
        // Entry 0 keeps number 0 but is indexed again. With primero 1 and three more entries,
        // those become 1, 2 and 3.
        if (i > 0)
            entrada->renumerar(numero++, 0);
        indexar(entrada);
    }
}

void TTablaRefCru::adjuntar(TTablaRefCru &otra)
{
    // With four entries here (0 to 3), the other table's entries become 4, 5 and so on. Its index
    // is dropped because its entries leave it.
    otra.renumerar(qint32(cantidad()));
    otra.m_indice.clear();
    // Its entry 0 is kept alive rather than added, so pointers to it stay valid while this table
    // keeps a single entry 0.
    m_retiradas.push_back(std::move(otra.m_entradas.front()));
    for (size_t i = 1; i < otra.m_entradas.size(); ++i) {
        if (!otra.m_entradas[i])
            continue;
        indexar(otra.m_entradas[i].get());
        m_entradas.push_back(std::move(otra.m_entradas[i]));
    }
    m_retiradas.insert(m_retiradas.end(), std::make_move_iterator(otra.m_retiradas.begin()),
                       std::make_move_iterator(otra.m_retiradas.end()));
    otra.m_retiradas.clear();
}

void TTablaRefCru::imprimirObjetos(QByteArray &salida)
{
    // Starts at 1 because entry 0 has no object.
    for (size_t i = 1; i < m_entradas.size(); ++i)
        m_entradas[i]->imprimirObjeto(salida);
}

void TTablaRefCru::imprimir(QByteArray &salida)
{
    salida += "xref\n0 ";
    salida += QByteArray::number(cantidad());
    salida += '\n';
    for (const auto &entrada : m_entradas)
        entrada->imprimir(salida);
}

std::unique_ptr<TObjetoPDF> TTablaRefCru::copiar(TTablaRefCru &) const
{
    return copiarTabla();
}

std::unique_ptr<TTablaRefCru> TTablaRefCru::copiarTabla() const
{
    // Position i must hold number i with generation 0, so that the copy's position i below is the
    // same object.
    for (size_t i = 1; i < m_entradas.size(); ++i) {
        if (m_entradas[i]->numero() != qint32(i) || m_entradas[i]->generacion() != 0)
            throw EErrorPDF(QStringLiteral("No se puede copiar una tabla de referencias no numerada desde 1."),
                            -1, m_entradas[i]->numero());
    }
    auto copia = std::make_unique<TTablaRefCru>();
    copia->reservar(cantidad());
    for (size_t i = 1; i < m_entradas.size(); ++i) {
        const TReferencia &origen = *m_entradas[i];
        copia->agregar(std::make_unique<TReferencia>(origen.desplazamiento(), origen.numero(), 0, origen.tipo()));
    }
    // Objects are copied only once every entry exists, so references inside them can find the
    // copy's entries by number.
    for (size_t i = 1; i < m_entradas.size(); ++i) {
        if (const TObjetoPDF *objeto = m_entradas[i]->objeto())
            copia->m_entradas[i]->asignarObjeto(objeto->copiar(*copia));
    }
    return copia;
}
