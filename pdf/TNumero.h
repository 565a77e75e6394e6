/*
 * A PDF number value held as one double, whatever its written form, and copied without consulting
 * any reference table.
 */
#pragma once

#include "pdf/TObjetoPDF.h"

// Every number, integer or real.
class TNumero : public TObjetoPDF
{
public:
    explicit TNumero(double valor) : m_valor(valor) {}

    double valor() const { return m_valor; }

    void imprimir(QByteArray &salida) override;
    std::unique_ptr<TObjetoPDF> copiar(TTablaRefCru &tabla) const override;

private:
    double m_valor;
};
