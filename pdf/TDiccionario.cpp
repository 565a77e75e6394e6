/*
 * Looks entries up by scanning the keys for the first name with matching text and using that index
 * in the parallel value list. Every change removes, replaces or appends at the same index in both
 * lists, so keys and values stay paired.
 */
#include "pdf/TDiccionario.h"

#include "pdf/EErrorPDF.h"
#include "pdf/TNombre.h"
#include "pdf/TNumero.h"
#include "pdf/UtilPDF.h"

qsizetype TDiccionario::indiceDe(const QByteArray &clave) const
{
    // Keys that are not names, which parsed dictionaries may hold, are skipped, and among
    // duplicate names the earliest wins.
    for (qsizetype i = 0; i < m_claves.cantidad(); ++i) {
        const auto *nombre = dynamic_cast<const TNombre *>(m_claves.item(i));
        if (nombre && nombre->texto() == clave)
            return i;
    }
    return -1;
}

bool TDiccionario::existe(const QByteArray &clave) const
{
    return indiceDe(clave) >= 0;
}

TObjetoPDF *TDiccionario::obtener(const QByteArray &clave) const
{
    return m_valores.item(indiceDe(clave));
}

double TDiccionario::numero(const QByteArray &clave) const
{
    const auto *numero = dynamic_cast<const TNumero *>(obtener(clave));
    if (!numero)
        throw EErrorPDF(QStringLiteral("No hay en el diccionario un numero con el nombre: ") + QString::fromLatin1(clave));
    return numero->valor();
}

quint32 TDiccionario::banderas(const QByteArray &clave) const
{
    const auto *numero = dynamic_cast<const TNumero *>(obtener(clave));
    if (!numero)
        return 0;
    // The range accepts both signed and unsigned 32-bit readings, and a negative value keeps its
    // two's-complement bits, so -1 gives 0xFFFFFFFF with every flag set.
    const std::optional<qint64> valor = TruncarEntero(numero->valor(), -2147483648LL, 4294967295LL);
    return valor ? quint32(*valor) : 0;
}

void TDiccionario::asignar(const QByteArray &clave, std::unique_ptr<TObjetoPDF> valor)
{
    const qsizetype indice = indiceDe(clave);
    // The existing key object stays and only the value is swapped, so the entry keeps its place in
    // the output order.
    if (indice >= 0) {
        m_valores.reemplazar(indice, std::move(valor));
        return;
    }
    agregar(std::make_unique<TNombre>(clave), std::move(valor));
}

void TDiccionario::eliminar(const QByteArray &clave)
{
    quitar(clave);
}

std::unique_ptr<TObjetoPDF> TDiccionario::quitar(const QByteArray &clave)
{
    const qsizetype indice = indiceDe(clave);
    if (indice < 0)
        return nullptr;
    // Key and value leave at the same index so the lists stay parallel; the key is destroyed and
    // the value is returned.
    m_claves.eliminar(indice);
    return m_valores.quitar(indice);
}

void TDiccionario::vaciar()
{
    m_claves.vaciar();
    m_valores.vaciar();
}

bool TDiccionario::esNombre(const QByteArray &clave, const QByteArray &nombre) const
{
    const auto *valor = dynamic_cast<const TNombre *>(obtener(clave));
    return valor && valor->texto() == nombre;
}

void TDiccionario::agregar(std::unique_ptr<TObjetoPDF> clave, std::unique_ptr<TObjetoPDF> valor)
{
    m_claves.agregar(std::move(clave));
    m_valores.agregar(std::move(valor));
}

void TDiccionario::reemplazarValor(qsizetype indice, std::unique_ptr<TObjetoPDF> valor)
{
    m_valores.reemplazar(indice, std::move(valor));
}

void TDiccionario::imprimir(QByteArray &salida)
{
    salida += "<<\n";
    // Keys and values print alternately, each item writing its own text.
    for (qsizetype i = 0; i < m_claves.cantidad(); ++i) {
        m_claves.item(i)->imprimir(salida);
        m_valores.item(i)->imprimir(salida);
    }
    salida += ">>\n";
}

std::unique_ptr<TObjetoPDF> TDiccionario::copiar(TTablaRefCru &tabla) const
{
    return copiarDiccionario(tabla);
}

std::unique_ptr<TDiccionario> TDiccionario::copiarDiccionario(TTablaRefCru &tabla) const
{
    auto copia = std::make_unique<TDiccionario>();
    copia->m_claves = m_claves.copiar(tabla);
    copia->m_valores = m_valores.copiar(tabla);
    return copia;
}
