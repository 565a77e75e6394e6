#pragma once

#include "pdf/TObjetoPDF.h"

// A string, kept as its token was read: delimiters included, escapes undecoded.
class TCadena : public TObjetoPDF
{
public:
    explicit TCadena(QByteArray token) : m_texto(std::move(token)) {}

    const QByteArray &texto() const { return m_texto; }

    void imprimir(QByteArray &salida) override;
    std::unique_ptr<TObjetoPDF> copiar(TTablaRefCru &tabla) const override;

private:
    QByteArray m_texto;
};
