/*
 * Declares the stream object, which pairs an owned dictionary that is never null with undecoded
 * bytes.
 */
#pragma once

#include "pdf/TDiccionario.h"
#include "pdf/TObjetoPDF.h"

// A stream: its dictionary and the raw bytes between "stream" and "endstream", never decoded.
class TFlujo : public TObjetoPDF
{
public:
    TFlujo(std::unique_ptr<TDiccionario> diccionario, QByteArray datos);

    TDiccionario &diccionario() { return *m_diccionario; }
    const TDiccionario &diccionario() const { return *m_diccionario; }
    const QByteArray &datos() const { return m_datos; }
    // Does not touch /Length; the caller writes it, as TInfoImagenPDF::asignarImagen does.
    void asignarDatos(QByteArray datos) { m_datos = std::move(datos); }

    bool esImagen() const;
    bool esFormulario() const;

    void imprimir(QByteArray &salida) override;
    std::unique_ptr<TObjetoPDF> copiar(TTablaRefCru &tabla) const override;

private:
    // Owned here; the constructor replaces a null one with an empty dictionary.
    std::unique_ptr<TDiccionario> m_diccionario;
    QByteArray m_datos;
};
