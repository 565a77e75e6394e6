/*
 * Edits one form field through its own dictionary and its widgets' dictionaries. clasificar sorts
 * the field from its type and /Ff flags, and asignarValor relies on that result for buttons, so
 * clasificar must run first. Looks are changed on the widgets, or on the field itself when it has
 * none.
 */
#include "pdf/TInfoCampoPDF.h"

#include "pdf/EErrorPDF.h"
#include "pdf/TCadena.h"
#include "pdf/TDiccionario.h"
#include "pdf/TFlujo.h"
#include "pdf/TInfoImagenPDF.h"
#include "pdf/TNombre.h"
#include "pdf/TNumero.h"
#include "pdf/TRef.h"
#include "pdf/TVector.h"
#include "pdf/UtilPDF.h"

namespace {

// Field flag bits, counted from 1.
constexpr int kBitMultilinea = 13;
constexpr int kBitRadio = 16;
constexpr int kBitPulsador = 17;
constexpr int kBitCombo = 18;
constexpr int kBitMultiSeleccion = 22;
// Annotation flag bits.
constexpr int kBitOculto = 2;
constexpr int kBitImprimir = 3;

} // namespace

TInfoCampoPDF::TInfoCampoPDF(QByteArray nombre, QByteArray tipoCampo, TDiccionario *campo, QList<TDiccionario *> widgets)
    : m_nombre(std::move(nombre))
    , m_tipoCampo(std::move(tipoCampo))
    , m_campo(campo)
    , m_widgets(std::move(widgets))
{
}

QList<TDiccionario *> TInfoCampoPDF::apariencias() const
{
    return m_widgets.isEmpty() ? QList<TDiccionario *>{m_campo} : m_widgets;
}

void TInfoCampoPDF::clasificar()
{
    // A missing or unreadable /Ff gives 0, which makes a Btn a Check, a Ch a Lista and a Tx a
    // Texto.
    const quint32 ff = m_campo->banderas("Ff");
    if (m_tipoCampo == "Btn") {
        // Pushbutton is tested before radio, so a field with both bit 16 and bit 17 set counts as
        // a button.
        if (BitPDF(ff, kBitPulsador))
            m_clase = esSoloIcono() ? "BotonSoloIcono" : "Boton";
        else
            m_clase = BitPDF(ff, kBitRadio) ? "Radio" : "Check";
    } else if (m_tipoCampo == "Ch") {
        m_clase = BitPDF(ff, kBitCombo) ? "Combo" : "Lista";
    } else if (m_tipoCampo == "Tx") {
        m_clase = BitPDF(ff, kBitMultilinea) ? "Memo" : "Texto";
    } else if (m_tipoCampo == "Sig") {
        m_clase = "Firma";
    } else {
        m_clase.clear();
    }
}

void TInfoCampoPDF::asignarValor(const QByteArray &valor)
{
    if (m_tipoCampo == "Tx" || m_tipoCampo == "Ch") {
        m_campo->asignar("V", std::make_unique<TCadena>(CadenaPDF(valor)));
        if (m_tipoCampo == "Ch") {
            m_campo->asignar("DV", std::make_unique<TCadena>(CadenaPDF(valor)));
            m_campo->eliminar("I");
            m_campo->eliminar("TI");
            m_campo->asignar("Ff", std::make_unique<TNumero>(PonerBitPDF(m_campo->banderas("Ff"), kBitMultiSeleccion, false)));
        }
        // The old appearance streams are removed because they still show the previous value.
        quitarApariencias();
        return;
    }
    // Pushbuttons, signatures and unknown types are left unchanged.
    if (m_clase != "Radio" && m_clase != "Check")
        return;
    QByteArray estado = "Off";
    // With /Opt the state is the index of the option: for Opt [(A) (B)] and the value B, the state
    // is 1 if buscarCadena finds B there, and no match leaves the state Off.
    if (m_campo->existe("Opt")) {
        const TObjetoPDF *opciones = m_campo->obtener("Opt");
        qsizetype indice = -1;
        if (const auto *unica = dynamic_cast<const TCadena *>(opciones))
            indice = unica->texto() == CadenaPDF(valor) ? 0 : -1;
        else if (const auto *lista = dynamic_cast<const TVector *>(opciones))
            indice = lista->buscarCadena(valor);
        if (indice >= 0)
            estado = QByteArray::number(indice);
    } else if (!valor.isEmpty()) {
        // Without /Opt the value itself becomes the state name, and an empty value turns the box
        // Off.
        estado = NombrePDF(valor);
    }
    m_campo->asignar("V", std::make_unique<TNombre>(estado));
}

void TInfoCampoPDF::ocultar()
{
    for (TDiccionario *diccionario : apariencias()) {
        quint32 f = diccionario->banderas("F");
        // Sets the hidden flag (bit 2) and clears the print flag (bit 3), keeping the other flags.
        f = PonerBitPDF(PonerBitPDF(f, kBitOculto, true), kBitImprimir, false);
        diccionario->asignar("F", std::make_unique<TNumero>(f));
    }
}

void TInfoCampoPDF::fondoColor(double rojo, double verde, double azul)
{
    for (TDiccionario *diccionario : apariencias()) {
        auto color = std::make_unique<TVector>();
        for (double componente : {rojo, verde, azul})
            color->items().agregar(std::make_unique<TNumero>(componente));
        if (auto *mk = dynamic_cast<TDiccionario *>(diccionario->obtener("MK"))) {
            mk->asignar("BG", std::move(color));
        } else {
            auto nuevo = std::make_unique<TDiccionario>();
            nuevo->asignar("BG", std::move(color));
            diccionario->asignar("MK", std::move(nuevo));
        }
    }
}

void TInfoCampoPDF::asignarNombre(const QByteArray &nombre)
{
    m_nombre = nombre;
    m_campo->asignar("T", std::make_unique<TCadena>(CadenaPDF(nombre)));
}

void TInfoCampoPDF::quitarApariencias()
{
    for (TDiccionario *diccionario : apariencias())
        diccionario->eliminar("AP");
}

bool TInfoCampoPDF::esSoloIcono() const
{
    const auto *mk = dynamic_cast<const TDiccionario *>(m_campo->obtener("MK"));
    const auto *icono = mk ? TRef::destino<TFlujo>(mk->obtener("I")) : nullptr;
    return icono && icono->esFormulario();
}

void TInfoCampoPDF::asignarIcono(const ImagenRGB &imagen, double calidad)
{
    const auto *mk = dynamic_cast<const TDiccionario *>(m_campo->obtener("MK"));
    auto *icono = mk ? TRef::destino<TFlujo>(mk->obtener("I")) : nullptr;
    // A missing link anywhere in the chain MK, I, form, Resources, XObject, image ends the call
    // without any change.
    if (!icono || !icono->esFormulario())
        return;
    const auto *recursos = dynamic_cast<const TDiccionario *>(icono->diccionario().obtener("Resources"));
    const auto *xobjetos = recursos ? dynamic_cast<const TDiccionario *>(recursos->obtener("XObject")) : nullptr;
    auto *dibujo = xobjetos ? TRef::destino<TFlujo>(xobjetos->valor(0)) : nullptr;
    if (!dibujo || !dibujo->esImagen())
        return;
    // Only the first XObject entry is used; a temporary unnamed wrapper rewrites that image stream
    // in place.
    TInfoImagenPDF(QByteArray(), dibujo, nullptr).asignarImagen(imagen, calidad);
}

void TInfoCampoPDF::imprimir(QByteArray &)
{
    // A field record is not meant to be written out: printing, like copying below, always throws.
    throw EErrorPDF(QStringLiteral("Error: imprimiendo un infoCampoPDF."));
}

std::unique_ptr<TObjetoPDF> TInfoCampoPDF::copiar(TTablaRefCru &) const
{
    throw EErrorPDF(QStringLiteral("Error: copiar de TInfoCampoPDF prohibido."));
}
