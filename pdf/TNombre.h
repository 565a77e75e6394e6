#pragma once

#include "pdf/TObjetoPDF.h"

// A name, stored without its "/" and exactly as read (a #xx escape stays undecoded).
class TNombre : public TObjetoPDF
{
public:
    explicit TNombre(QByteArray texto) : m_texto(std::move(texto)) {}

    const QByteArray &texto() const { return m_texto; }

    void imprimir(QByteArray &salida) override;
    std::unique_ptr<TObjetoPDF> copiar(TTablaRefCru &tabla) const override;

private:
    QByteArray m_texto;
};
