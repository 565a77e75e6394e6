/*
 * The PDF null value, written as the keyword null.
 */
#pragma once

#include "pdf/TObjetoPDF.h"

class TNull : public TObjetoPDF
{
public:
    TNull() = default;

    void imprimir(QByteArray &salida) override;
    std::unique_ptr<TObjetoPDF> copiar(TTablaRefCru &tabla) const override;
};
