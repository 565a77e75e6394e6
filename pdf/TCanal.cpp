/*
 * Hands out the bytes of an in-memory buffer from a moving position, charging each byte returned
 * by leerByte, leerCadena and leerBloque to a budget fixed at construction, while irA moves for
 * free. Running off the end raises TEEof.
 */
#include "pdf/TCanal.h"

#include "pdf/LimitesPDF.h"
#include "pdf/TEEof.h"

TCanal::TCanal(QByteArray datos)
    : m_datos(std::move(datos))
    , m_presupuesto(LimitesPDF::kFactorLectura * m_datos.size() + LimitesPDF::kLecturaExtra)
{
}

void TCanal::gastar(qint64 n)
{
    // The count rises before the check, so the read that crosses the budget is the one that fails.
    m_leidos += n;
    if (m_leidos > m_presupuesto)
        throw EErrorPDF(QStringLiteral("El PDF obliga a leer sus bytes demasiadas veces."), m_posicion);
}

void TCanal::irA(qint64 desplazamiento)
{
    if (desplazamiento < 0 || desplazamiento > tamano())
        throw TEEof(QStringLiteral("Fin de fichero alcanzado."), desplazamiento);
    m_posicion = desplazamiento;
}

char TCanal::leerByte()
{
    if (m_posicion >= tamano())
        throw TEEof(QStringLiteral("Fin de fichero alcanzado."), m_posicion);
    gastar(1);
    return m_datos.at(m_posicion++);
}

QByteArray TCanal::leerCadena()
{
    const qint64 inicio = m_posicion;
    int abiertos = 1;
    qint64 barras = 0; // consecutive backslashes right before the current byte
    while (abiertos > 0) {
        if (m_posicion >= tamano())
            throw TEEof(QStringLiteral("Fin de fichero alcanzado."), m_posicion);
        const char c = m_datos.at(m_posicion++);
        // An odd run of backslashes escapes this byte: in (a\)) the first ) is escaped, while in
        // (a\\) the two backslashes cancel and the ) closes the string.
        const bool escapado = barras % 2 == 1;
        if (!escapado && c == '(')
            ++abiertos;
        else if (!escapado && c == ')')
            --abiertos;
        barras = c == '\\' ? barras + 1 : 0;
    }
    gastar(m_posicion - inicio);
    return m_datos.mid(inicio, m_posicion - inicio);
}

QByteArray TCanal::leerBloque(qint64 n)
{
    // Comparing n with the bytes left, instead of adding n to the position, cannot overflow for a
    // huge n.
    if (n < 0 || n > tamano() - m_posicion)
        throw EErrorPDF(QStringLiteral("No se han podido leer %1 bytes del Stream.").arg(n), m_posicion);
    gastar(n);
    const QByteArray bloque = m_datos.mid(m_posicion, n);
    m_posicion += n;
    return bloque;
}
