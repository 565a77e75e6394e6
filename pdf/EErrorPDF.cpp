/*
 * Carries where a PDF failure happened beside its message. situarEnObjeto fills in the object only
 * while it is still unknown (negative), detalle appends only the known places, and conPrefijo
 * keeps both places.
 */
#include "pdf/EErrorPDF.h"

EErrorPDF::EErrorPDF(const QString &mensaje, qint64 desplazamiento, qint64 objeto)
    : EAppError(mensaje)
    , m_desplazamiento(desplazamiento)
    , m_objeto(objeto)
{
}

void EErrorPDF::situarEnObjeto(qint64 objeto)
{
    if (m_objeto < 0)
        m_objeto = objeto;
}

QString EErrorPDF::detalle() const
{
    QString texto = message();
    if (m_objeto >= 0)
        texto += QStringLiteral(" [objeto %1]").arg(m_objeto);
    if (m_desplazamiento >= 0)
        texto += QStringLiteral(" [desplazamiento %1]").arg(m_desplazamiento);
    return texto;
}

EErrorPDF EErrorPDF::conPrefijo(const QString &prefijo) const
{
    return EErrorPDF(prefijo + message(), m_desplazamiento, m_objeto);
}
