#pragma once

#include <QtGlobal>

// A saved lexer position, to come back to after a jump.
struct TEstadoAlexPDF
{
    qint64 desplazamiento = 0;
    bool reusar = false;
    char byteActual = ' ';
};
