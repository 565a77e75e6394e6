/*
 * Keeps form fields in two structures: m_campos owns them in insertion order and m_indice maps
 * each name to the same object. The setters look a field up by name and do nothing when no field
 * matches. adjuntar moves every field of another collection here, renamed with a suffix.
 */
#include "pdf/TCamposPDF.h"

void TCamposPDF::agregar(std::unique_ptr<TInfoCampoPDF> campo)
{
    // The field is classified before indexing, and its name at that moment becomes the index key.
    campo->clasificar();
    m_indice.agregar(campo->nombre(), campo.get());
    m_campos.agregar(std::move(campo));
}

TInfoCampoPDF *TCamposPDF::buscar(const QByteArray &nombre) const
{
    return static_cast<TInfoCampoPDF *>(m_indice.buscar(nombre));
}

TInfoCampoPDF *TCamposPDF::campo(qsizetype indice) const
{
    return static_cast<TInfoCampoPDF *>(m_campos.item(indice));
}

void TCamposPDF::asignarValor(const QByteArray &nombre, const QByteArray &valor)
{
    if (TInfoCampoPDF *campo = buscar(nombre))
        campo->asignarValor(valor);
}

void TCamposPDF::ocultar(const QByteArray &nombre)
{
    if (TInfoCampoPDF *campo = buscar(nombre))
        campo->ocultar();
}

void TCamposPDF::fondoColor(const QByteArray &nombre, double rojo, double verde, double azul)
{
    if (TInfoCampoPDF *campo = buscar(nombre))
        campo->fondoColor(rojo, verde, azul);
}

void TCamposPDF::asignarIcono(const ImagenRGB &imagen, const QByteArray &nombre, double calidad)
{
    if (TInfoCampoPDF *campo = buscar(nombre))
        campo->asignarIcono(imagen, calidad);
}

void TCamposPDF::adjuntar(TCamposPDF &otros, const QByteArray &sufijo)
{
    while (otros.m_campos.cantidad() > 0) {
        std::unique_ptr<TObjetoPDF> objeto = otros.m_campos.quitar(0);
        std::unique_ptr<TInfoCampoPDF> campo(static_cast<TInfoCampoPDF *>(objeto.release()));
        // The field is renamed before agregar so the index key carries the suffix; for example,
        // "total" with suffix "_2" is indexed as "total_2".
        campo->asignarNombre(campo->nombre() + sufijo);
        agregar(std::move(campo));
    }
    // All of the other collection's fields have been moved out, so its index would otherwise point
    // at objects it no longer owns.
    otros.m_indice.vaciar();
}
