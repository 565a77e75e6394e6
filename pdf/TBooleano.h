/*
 * A PDF boolean object whose value is fixed at construction; it prints and copies itself.
 */
#pragma once

#include "pdf/TObjetoPDF.h"

class TBooleano : public TObjetoPDF
{
public:
    explicit TBooleano(bool valor) : m_valor(valor) {}

    bool valor() const { return m_valor; }

    void imprimir(QByteArray &salida) override;
    std::unique_ptr<TObjetoPDF> copiar(TTablaRefCru &tabla) const override;

private:
    bool m_valor;
};
