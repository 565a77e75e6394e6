/*
 * Declares the record for one image stream, with cached dimensions and a link to the stream it
 * edits.
 */
#pragma once

#include "pdf/ImagenRGB.h"
#include "pdf/TObjetoPDF.h"

class TFlujo;
class TReferencia;

// One image object of a document.
class TInfoImagenPDF : public TObjetoPDF
{
public:
    TInfoImagenPDF(QByteArray nombre, TFlujo *flujo, TReferencia *entrada);

    const QByteArray &nombre() const { return m_nombre; }
    void asignarNombre(const QByteArray &nombre) { m_nombre = nombre; }
    int ancho() const { return m_ancho; }
    int alto() const { return m_alto; }
    TFlujo *flujo() const { return m_flujo; }
    TReferencia *entrada() const { return m_entrada; }

    // Call this after the stream is set or its size changes, because asignarImagen does not
    // refresh the cache.
    void leerDimensiones();
    // Replaces the image by the picture as a baseline JPEG.
    void asignarImagen(const ImagenRGB &imagen, double calidad);

    void imprimir(QByteArray &salida) override;
    std::unique_ptr<TObjetoPDF> copiar(TTablaRefCru &tabla) const override;

private:
    QByteArray m_nombre;
    // Stays -1 until leerDimensiones reads a valid value.
    int m_ancho = -1;
    int m_alto = -1;
    TFlujo *m_flujo;
    TReferencia *m_entrada;
};
