/*
 * Names each added image after its place, reads its size and indexes it.
 */
#include "pdf/TImagenesPDF.h"

void TImagenesPDF::agregar(std::unique_ptr<TInfoImagenPDF> imagen)
{
    // The count before adding gives the name, so the first image is im0 and the third is im2.
    imagen->asignarNombre("im" + QByteArray::number(cantidad()));
    imagen->leerDimensiones();
    m_indice.agregar(imagen->nombre(), imagen.get());
    m_imagenes.agregar(std::move(imagen));
}

TInfoImagenPDF *TImagenesPDF::buscar(const QByteArray &nombre) const
{
    return static_cast<TInfoImagenPDF *>(m_indice.buscar(nombre));
}

TInfoImagenPDF *TImagenesPDF::imagen(qsizetype indice) const
{
    return static_cast<TInfoImagenPDF *>(m_imagenes.item(indice));
}

void TImagenesPDF::adjuntar(TImagenesPDF &otras)
{
    while (otras.m_imagenes.cantidad() > 0) {
        std::unique_ptr<TObjetoPDF> objeto = otras.m_imagenes.quitar(0);
        agregar(std::unique_ptr<TInfoImagenPDF>(static_cast<TInfoImagenPDF *>(objeto.release())));
    }
    // The other index still points at images that are now owned here, so it is cleared.
    otras.m_indice.vaciar();
}
