#pragma once

#include "pdf/TCanal.h"

// Reads a PDF held in memory; the bytes stay the caller's (shared, never copied).
class TCanalMemoria : public TCanal
{
public:
    explicit TCanalMemoria(const QByteArray &datos) : TCanal(datos) {}
};
