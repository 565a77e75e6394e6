#include "submission/http/CuerpoPeticion.h"

#include <cstring>

CuerpoPeticion::CuerpoPeticion(const QByteArray &datos, QObject *parent)
    : QIODevice(parent)
    , m_datos(datos)
{
    open(QIODevice::ReadOnly);
}

qint64 CuerpoPeticion::bytesAvailable() const
{
    return m_datos.size() - m_leidos + QIODevice::bytesAvailable();
}

qint64 CuerpoPeticion::readData(char *destino, qint64 maximo)
{
    const qint64 quedan = m_datos.size() - m_leidos;
    // A sequential device says it has ended by failing to read.
    if (quedan == 0)
        return maximo > 0 ? -1 : 0;
    const qint64 cuantos = qMin(maximo, quedan);
    std::memcpy(destino, m_datos.constData() + m_leidos, size_t(cuantos));
    m_leidos += cuantos;
    return cuantos;
}
