#pragma once

#include "pdf/TObjetoPDF.h"

// A reference read in a trailer before the table it points into is complete.
class TRefNoEn : public TObjetoPDF
{
public:
    TRefNoEn(qint32 numero, qint32 generacion) : m_numero(numero), m_generacion(generacion) {}

    qint32 numero() const { return m_numero; }
    qint32 generacion() const { return m_generacion; }

    void imprimir(QByteArray &salida) override;
    std::unique_ptr<TObjetoPDF> copiar(TTablaRefCru &tabla) const override;

private:
    qint32 m_numero;
    qint32 m_generacion;
};
