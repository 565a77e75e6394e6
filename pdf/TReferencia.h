#pragma once

#include "pdf/TObjetoPDF.h"

// One cross-reference entry and the indirect object it owns.
class TReferencia : public TObjetoPDF
{
public:
    TReferencia(qint64 desplazamiento, qint32 numero, qint32 generacion, char tipo);

    qint64 desplazamiento() const { return m_desplazamiento; }
    qint32 numero() const { return m_numero; }
    qint32 generacion() const { return m_generacion; }
    char tipo() const { return m_tipo; }
    bool esLibre() const { return m_tipo == 'f'; }
    TObjetoPDF *objeto() const { return m_objeto.get(); }
    void asignarObjeto(std::unique_ptr<TObjetoPDF> objeto) { m_objeto = std::move(objeto); }
    void renumerar(qint32 numero, qint32 generacion);

    // Records the output position as the entry's offset, then writes the indirect object.
    void imprimirObjeto(QByteArray &salida);

    // The 20-byte cross-reference line.
    void imprimir(QByteArray &salida) override;
    // Offset, number, generation and kind; not the object.
    std::unique_ptr<TObjetoPDF> copiar(TTablaRefCru &tabla) const override;

private:
    qint64 m_desplazamiento;
    qint32 m_numero;
    qint32 m_generacion;
    char m_tipo;
    std::unique_ptr<TObjetoPDF> m_objeto;
};
