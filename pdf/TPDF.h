#pragma once

#include "pdf/TCamposPDF.h"
#include "pdf/TFirmasPDF.h"
#include "pdf/TImagenesPDF.h"
#include "pdf/TObjetoPDF.h"

#include <memory>

class TDiccionario;
class TTablaRefCru;
class TTrailer;

// A parsed document: its catalog, interactive form and page tree, its form fields, image objects
// and free signature slots. Set up over a parsed table and trailer; a document that cannot be
// set up is never made.
class TPDF : public TObjetoPDF
{
public:
    TPDF(QByteArray cabecera, std::unique_ptr<TTablaRefCru> tabla, std::unique_ptr<TTrailer> trailer);
    ~TPDF() override;

    const QByteArray &cabecera() const { return m_cabecera; }
    TTablaRefCru &tabla() const { return *m_tabla; }
    TTrailer &trailer() const { return *m_trailer; }
    TDiccionario &catalogo() const { return *m_catalogo; }
    TDiccionario *formulario() const { return m_formulario; }
    TDiccionario &raizPaginas() const { return *m_raizPaginas; }
    TCamposPDF &campos() const { return *m_campos; }
    TImagenesPDF &imagenes() const { return *m_imagenes; }
    TFirmasPDF &firmas() const { return *m_firmas; }

    // Appends copies of the other document's pages, fields, images and free signature slots,
    // in front of this document's pages or after them.
    void adjuntar(const TPDF &otro, int copias, const QByteArray &base, bool alPrincipio);

    // The whole file: header, every object, one cross-reference section and the trailer.
    void imprimir(QByteArray &salida) override;
    std::unique_ptr<TObjetoPDF> copiar(TTablaRefCru &tabla) const override;
    std::unique_ptr<TPDF> copiarPDF() const;

private:
    void prepararFormulario();
    void buscarCampos();
    void buscarImagenes();
    void buscarFirmas();
    void adjuntarCopia(std::unique_ptr<TPDF> copia, const QByteArray &sufijo, bool alPrincipio);

    QByteArray m_cabecera;
    std::unique_ptr<TTablaRefCru> m_tabla;
    std::unique_ptr<TTrailer> m_trailer;
    TDiccionario *m_catalogo = nullptr;
    TDiccionario *m_formulario = nullptr;
    TDiccionario *m_raizPaginas = nullptr;
    std::unique_ptr<TCamposPDF> m_campos;
    std::unique_ptr<TImagenesPDF> m_imagenes;
    std::unique_ptr<TFirmasPDF> m_firmas;
};
