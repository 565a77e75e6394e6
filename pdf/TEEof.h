#pragma once

#include "pdf/EErrorPDF.h"

// The end of the input reached inside the lexer.
class TEEof : public EErrorPDF
{
public:
    explicit TEEof(const QString &mensaje = QStringLiteral("Fin de fichero alcanzado."), qint64 desplazamiento = -1)
        : EErrorPDF(mensaje, desplazamiento)
    {
    }
};
