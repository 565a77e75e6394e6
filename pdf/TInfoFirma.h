#pragma once

#include "pdf/TObjetoPDF.h"

class TDiccionario;
class TReferencia;

// A free signature slot: a dictionary with the custom entry Firma /Libre.
class TInfoFirma : public TObjetoPDF
{
public:
    TInfoFirma(TDiccionario *diccionario, TReferencia *entrada);

    // The decoded texts of the custom entries Nombre and Contenido (empty when absent).
    QByteArray nombre() const;
    QByteArray contenido() const;
    TDiccionario *diccionario() const { return m_diccionario; }
    TReferencia *entrada() const { return m_entrada; }

    void imprimir(QByteArray &salida) override;
    std::unique_ptr<TObjetoPDF> copiar(TTablaRefCru &tabla) const override;

private:
    QByteArray textoDe(const char *clave, const QString &error) const;

    TDiccionario *m_diccionario;
    TReferencia *m_entrada;
};
