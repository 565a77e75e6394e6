#pragma once

#include "pdf/ImagenRGB.h"
#include "pdf/THashObj.h"
#include "pdf/TInfoCampoPDF.h"
#include "pdf/TListaObj.h"

// The form fields of a document in document order, found by name (the first of a name wins).
// Operations by a name that is not there do nothing.
class TCamposPDF
{
public:
    void agregar(std::unique_ptr<TInfoCampoPDF> campo);
    TInfoCampoPDF *buscar(const QByteArray &nombre) const;
    qsizetype cantidad() const { return m_campos.cantidad(); }
    TInfoCampoPDF *campo(qsizetype indice) const;

    void asignarValor(const QByteArray &nombre, const QByteArray &valor);
    void ocultar(const QByteArray &nombre);
    void fondoColor(const QByteArray &nombre, double rojo, double verde, double azul);
    void asignarIcono(const ImagenRGB &imagen, const QByteArray &nombre, double calidad);
    // Takes every field of the other collection, renamed with the suffix after its name.
    void adjuntar(TCamposPDF &otros, const QByteArray &sufijo);

private:
    TListaObj m_campos;
    THashObj m_indice;
};
