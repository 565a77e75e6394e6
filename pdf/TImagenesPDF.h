#pragma once

#include "pdf/THashObj.h"
#include "pdf/TInfoImagenPDF.h"
#include "pdf/TListaObj.h"

// The image objects of a document, named im0, im1, ... after their place.
class TImagenesPDF
{
public:
    void agregar(std::unique_ptr<TInfoImagenPDF> imagen);
    TInfoImagenPDF *buscar(const QByteArray &nombre) const;
    qsizetype cantidad() const { return m_imagenes.cantidad(); }
    TInfoImagenPDF *imagen(qsizetype indice) const;
    // Takes every image of the other collection, named after its new place.
    void adjuntar(TImagenesPDF &otras);

private:
    TListaObj m_imagenes;
    THashObj m_indice;
};
