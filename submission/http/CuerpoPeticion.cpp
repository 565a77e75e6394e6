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
    // A body not read since is where it began; a second ask confirms the rewind.
    if (m_leidos == 0) {
        m_sinConfirmar = false;
        return true;
    }
    if (m_rebobinadosPermitidos <= 0)
        return false;
    --m_rebobinadosPermitidos;
    m_leidos = 0;
    m_sinConfirmar = true;
    return true;
}

qint64 CuerpoPeticion::readData(char *destino, qint64 maximo)
{
    // Read again after a single ask: a resend after a break gets nothing.
    const qint64 quedan = m_sinConfirmar ? 0 : m_datos.size() - m_leidos;
    // A sequential device says it has ended by failing to read.
    if (quedan == 0)
        return maximo > 0 ? -1 : 0;
    const qint64 cuantos = qMin(maximo, quedan);
    std::memcpy(destino, m_datos.constData() + m_leidos, size_t(cuantos));
    m_leidos += cuantos;
    return cuantos;
}
