#include "submission/http/CuerpoPeticion.h"

#include <cstring>

CuerpoPeticion::CuerpoPeticion(const QByteArray &datos, QObject *parent)
    : QIODevice(parent)
    , m_datos(datos)
{
    // Without a buffer of the device's own, rewinding is setting the place read from.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 CuerpoPeticion::bytesAvailable() const
{
    return m_datos.size() - m_leidos + QIODevice::bytesAvailable();
}

bool CuerpoPeticion::reset()
{
    // The library may ask more than once for one rewind: a body not read since is where it began.
    if (m_leidos == 0)
        return true;
    if (m_rebobinadosPermitidos <= 0)
        return false;
    --m_rebobinadosPermitidos;
    m_leidos = 0;
    return true;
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
