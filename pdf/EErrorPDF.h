#pragma once

#include "core/AppError.h"

#include <QtGlobal>

// A failure of the PDF engine. The message is the engine's own text; where the failure happened
// (byte offset in the input, object number) travels beside it, -1 when not known.
class EErrorPDF : public EAppError
{
public:
    explicit EErrorPDF(const QString &mensaje, qint64 desplazamiento = -1, qint64 objeto = -1);

    qint64 desplazamiento() const { return m_desplazamiento; }
    qint64 objeto() const { return m_objeto; }
    void situarEnObjeto(qint64 objeto);

    // The message followed by the place, for logs and diagnostics.
    QString detalle() const;

    // The same failure with a text put in front of its message.
    EErrorPDF conPrefijo(const QString &prefijo) const;

private:
    qint64 m_desplazamiento;
    qint64 m_objeto;
};
