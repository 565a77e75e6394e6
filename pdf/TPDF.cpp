/*
 * Builds the document view over a parsed cross-reference table and trailer. The constructor
 * resolves the trailer's Root to the catalog, marks the form for appearance rebuilding and finds
 * the page-tree root. It then indexes form fields, image streams and free signature dictionaries,
 * and throws EErrorPDF when a required piece is missing. adjuntar merges deep copies of another
 * document into this one: table entries, page kids, Count, fields, form and collections. imprimir
 * writes the header and objects first, so that the cross-reference section written after them
 * carries the offsets recorded during output.
 */
#include "pdf/TPDF.h"

#include "pdf/EErrorPDF.h"
#include "pdf/LimitesPDF.h"
#include "pdf/TBooleano.h"
#include "pdf/TCadena.h"
#include "pdf/TDiccionario.h"
#include "pdf/TFlujo.h"
#include "pdf/TNombre.h"
#include "pdf/TNumero.h"
#include "pdf/TRef.h"
#include "pdf/TTablaRefCru.h"
#include "pdf/TTrailer.h"
#include "pdf/TVector.h"
#include "pdf/UtilPDF.h"

TPDF::TPDF(QByteArray cabecera, std::unique_ptr<TTablaRefCru> tabla, std::unique_ptr<TTrailer> trailer)
    : m_cabecera(std::move(cabecera))
    , m_tabla(std::move(tabla))
    , m_trailer(std::move(trailer))
    , m_campos(std::make_unique<TCamposPDF>())
    , m_imagenes(std::make_unique<TImagenesPDF>())
    , m_firmas(std::make_unique<TFirmasPDF>())
{
    // Root must be an indirect reference; destino then yields null when the referenced object is
    // not a dictionary, which is the second error.
    const TObjetoPDF *raiz = m_trailer->diccionario().obtener("Root");
    if (!dynamic_cast<const TRef *>(raiz))
        throw EErrorPDF(QStringLiteral("No se encuentra el objeto \"Root\"."));
    m_catalogo = TRef::destino<TDiccionario>(raiz);
    if (!m_catalogo)
        throw EErrorPDF(QStringLiteral("El objeto \"Root\" no es un diccionario."));
    // This must run before buscarCampos, which reads m_formulario to find the Fields array.
    prepararFormulario();
    m_raizPaginas = TRef::destino<TDiccionario>(m_catalogo->obtener("Pages"));
    if (!m_raizPaginas)
        throw EErrorPDF(QStringLiteral("Error: No hay paginas en el documento."));
    buscarCampos();
    buscarImagenes();
    buscarFirmas();
}

TPDF::~TPDF() = default;

void TPDF::prepararFormulario()
{
    // Only an interactive form given by reference counts; viewers are asked to rebuild the
    // appearances of the fields the system changes.
    m_formulario = TRef::destino<TDiccionario>(m_catalogo->obtener("AcroForm"));
    if (m_formulario)
        m_formulario->asignar("NeedAppearances", std::make_unique<TBooleano>(true));
}

void TPDF::buscarCampos()
{
    // No form, or a form without a Fields array, just means no fields; it is not an error.
    const auto *lista = m_formulario ? dynamic_cast<const TVector *>(m_formulario->obtener("Fields")) : nullptr;
    if (!lista)
        return;
    // Every item of Fields must be a reference to a dictionary with a string T and a name FT;
    // otherwise the error carries the field's object number.
    for (qsizetype i = 0; i < lista->items().cantidad(); ++i) {
        const auto *ref = dynamic_cast<const TRef *>(lista->items().item(i));
        if (!ref)
            throw EErrorPDF(QStringLiteral("El campo no es una referencia."));
        auto *campo = TRef::destino<TDiccionario>(ref);
        if (!campo)
            throw EErrorPDF(QStringLiteral("Error en referencia: %1 %2No es una referencia a diccionario de campo.")
                                .arg(ref->entrada()->numero())
                                .arg(ref->entrada()->generacion()),
                            -1, ref->entrada()->numero());
        const auto *nombre = dynamic_cast<const TCadena *>(campo->obtener("T"));
        if (!nombre)
            throw EErrorPDF(QStringLiteral("El campo no tiene nombre \"T\""), -1, ref->entrada()->numero());
        const auto *tipo = dynamic_cast<const TNombre *>(campo->obtener("FT"));
        if (!tipo)
            throw EErrorPDF(QStringLiteral("El campo no tiene tipo \"FT\""), -1, ref->entrada()->numero());
        // The kids of a field are kept as its widgets, and each one must be a reference to a
        // dictionary.
        QList<TDiccionario *> widgets;
        if (const auto *hijos = dynamic_cast<const TVector *>(campo->obtener("Kids"))) {
            for (qsizetype k = 0; k < hijos->items().cantidad(); ++k) {
                const TObjetoPDF *hijo = hijos->items().item(k);
                if (!dynamic_cast<const TRef *>(hijo))
                    throw EErrorPDF(QStringLiteral("El hijo del campo no es una referencia."), -1, ref->entrada()->numero());
                auto *widget = TRef::destino<TDiccionario>(hijo);
                if (!widget)
                    throw EErrorPDF(QStringLiteral("El hijo del campo no es una referencia a diccionario."), -1,
                                    ref->entrada()->numero());
                widgets.append(widget);
            }
        }
        // The name is decoded from its PDF string form; the type stays as the raw name bytes.
        m_campos->agregar(std::make_unique<TInfoCampoPDF>(DecodificarCadenaPDF(nombre->texto()), tipo->texto(), campo,
                                                          std::move(widgets)));
    }
}

void TPDF::buscarImagenes()
{
    // Entry 0 is skipped because it is the entry a missing object links to.
    for (qsizetype i = 1; i < m_tabla->cantidad(); ++i) {
        TReferencia *entrada = m_tabla->entrada(i);
        auto *flujo = dynamic_cast<TFlujo *>(entrada->objeto());
        if (flujo && flujo->esImagen())
            m_imagenes->agregar(std::make_unique<TInfoImagenPDF>(QByteArray(), flujo, entrada));
    }
}

void TPDF::buscarFirmas()
{
    for (qsizetype i = 1; i < m_tabla->cantidad(); ++i) {
        TReferencia *entrada = m_tabla->entrada(i);
        auto *diccionario = dynamic_cast<TDiccionario *>(entrada->objeto());
        // Only dictionaries for which esNombre("Firma", "Libre") holds are taken; one whose name
        // comes out empty stops the whole setup.
        if (!diccionario || !diccionario->esNombre("Firma", "Libre"))
            continue;
        auto firma = std::make_unique<TInfoFirma>(diccionario, entrada);
        if (firma->nombre().isEmpty())
            throw EErrorPDF(QStringLiteral("Error en nombre de la firma. El nombre es vacio."), -1, entrada->numero());
        m_firmas->agregar(std::move(firma));
    }
}

void TPDF::adjuntar(const TPDF &otro, int copias, const QByteArray &base, bool alPrincipio)
{
    // Each copy is a fresh deep copy with suffix base_k, so base "X" with copias 2 gives "X_1" and
    // "X_2"; copias of zero or less appends nothing.
    for (int k = 1; k <= copias; ++k)
        adjuntarCopia(otro.copiarPDF(), base + "_" + QByteArray::number(k), alPrincipio);
}

void TPDF::adjuntarCopia(std::unique_ptr<TPDF> copia, const QByteArray &sufijo, bool alPrincipio)
{
    // The copy's entries join this table before its pages are linked in, so the Parent references
    // set below are made against this table.
    m_tabla->adjuntar(*copia->m_tabla);

    auto *hijosCopia = dynamic_cast<TVector *>(copia->m_raizPaginas->obtener("Kids"));
    if (!hijosCopia)
        throw EErrorPDF(QStringLiteral("Error adjuntando PDF: no existe Kids."));
    auto *hijos = dynamic_cast<TVector *>(m_raizPaginas->obtener("Kids"));
    if (!hijos)
        throw EErrorPDF(QStringLiteral("Error adjuntando PDF: no existe Kids en pdf anfitrión."));

    // The Parent for the appended pages normally comes from the host's first kid's own Parent
    // reference; an empty host Kids array leaves it null and throws.
    const TObjetoPDF *padre = dynamic_cast<const TRef *>(hijos->items().item(0));
    if (const auto *primera = TRef::destino<TDiccionario>(padre)) {
        if (const auto *suPadre = dynamic_cast<const TRef *>(primera->obtener("Parent")))
            padre = suPadre;
    }
    if (!padre)
        throw EErrorPDF(QStringLiteral("No hay referencia padre de páginas."));
    hijosCopia->asignarEnDiccionarios("Parent", *padre, *m_tabla);
    // Both calls move the kids out, so the copy's Kids array ends empty.
    if (alPrincipio)
        hijos->anteponer(*hijosCopia);
    else
        hijos->adjuntar(*hijosCopia);

    // Count must be a number that truncates into ±kMaxEntero, or the matching error is thrown. For
    // example, host 3 plus copy 2 stores Count 5.
    const auto cuenta = [](const TDiccionario &raiz, const char *error) {
        const auto *numero = dynamic_cast<const TNumero *>(raiz.obtener("Count"));
        const std::optional<qint64> valor =
            numero ? TruncarEntero(numero->valor(), -LimitesPDF::kMaxEntero, LimitesPDF::kMaxEntero) : std::nullopt;
        if (!valor)
            throw EErrorPDF(QString::fromUtf8(error));
        return *valor;
    };
    const qint64 paginasCopia = cuenta(*copia->m_raizPaginas, "Error adjuntando PDF: no existe Count.");
    const qint64 paginas = cuenta(*m_raizPaginas, "Error adjuntando PDF: no existe Count en pdf anfitrión.");
    m_raizPaginas->asignar("Count", std::make_unique<TNumero>(double(paginas + paginasCopia)));

    m_campos->adjuntar(*copia->m_campos, sufijo);

    // When the host has no form, the copy's AcroForm entry moves into the host catalog. The copy's
    // pointer is cleared, so the next block does not append the Fields array to itself.
    if (!m_formulario && copia->m_formulario) {
        m_catalogo->asignar("AcroForm", copia->m_catalogo->quitar("AcroForm"));
        m_formulario = copia->m_formulario;
        copia->m_formulario = nullptr;
    }
    // When both documents have a form, the copy's field references join the host's Fields; if
    // either array is missing, the step is silently skipped.
    if (copia->m_formulario && m_formulario) {
        auto *camposCopia = dynamic_cast<TVector *>(copia->m_formulario->obtener("Fields"));
        auto *camposPropios = dynamic_cast<TVector *>(m_formulario->obtener("Fields"));
        if (camposCopia && camposPropios)
            camposPropios->adjuntar(*camposCopia);
    }

    m_imagenes->adjuntar(*copia->m_imagenes);
    m_firmas->adjuntarVacias(*copia->m_firmas);
}

void TPDF::imprimir(QByteArray &salida)
{
    salida += m_cabecera;
    // A comment line of high bytes after the header, the usual mark that the file holds binary
    // data.
    salida += "\n%\xE2\xE3\xCF\xD3\n";
    // Writing the objects records each entry's offset, which the cross-reference lines below
    // depend on.
    m_tabla->imprimirObjetos(salida);
    // The startxref value is the output size just before the table is written.
    m_trailer->asignarInicio(salida.size());
    TDiccionario &diccionario = m_trailer->diccionario();
    // Only one cross-reference section is written, so Size is the table count and any Prev is
    // removed.
    diccionario.asignar("Size", std::make_unique<TNumero>(double(m_tabla->cantidad())));
    diccionario.eliminar("Prev");
    diccionario.eliminar("ID");
    m_tabla->imprimir(salida);
    m_trailer->imprimir(salida);
}

// The target table is ignored; the result is a whole independent document.
std::unique_ptr<TObjetoPDF> TPDF::copiar(TTablaRefCru &) const
{
    return copiarPDF();
}

std::unique_ptr<TPDF> TPDF::copiarPDF() const
{
    // The trailer is relinked into the copied table, and the constructor re-runs every check and
    // rebuilds the indexes on the copy.
    std::unique_ptr<TTablaRefCru> tabla = m_tabla->copiarTabla();
    std::unique_ptr<TTrailer> trailer = m_trailer->copiarTrailer(*tabla);
    return std::make_unique<TPDF>(m_cabecera, std::move(tabla), std::move(trailer));
}
