/*
 * Wraps an image stream that may be absent. leerDimensiones caches Width and Height from the
 * stream's dictionary, and asignarImagen replaces both the bytes and the whole dictionary with a
 * JPEG version of a picture.
 */
#include "pdf/TInfoImagenPDF.h"

#include "pdf/EErrorPDF.h"
#include "pdf/TFlujo.h"
#include "pdf/TNombre.h"
#include "pdf/TNumero.h"
#include "pdf/UtilPDF.h"

TInfoImagenPDF::TInfoImagenPDF(QByteArray nombre, TFlujo *flujo, TReferencia *entrada)
    : m_nombre(std::move(nombre))
    , m_flujo(flujo)
    , m_entrada(entrada)
{
}

void TInfoImagenPDF::leerDimensiones()
{
    if (!m_flujo)
        return;
    const auto lado = [this](const char *clave, int actual) {
        const auto *numero = dynamic_cast<const TNumero *>(m_flujo->diccionario().obtener(clave));
        // A missing, non-numeric or out-of-int value keeps the current one, so an image without
        // /Width keeps -1.
        return numero ? int(TruncarEntero(numero->valor(), -2147483648LL, 2147483647LL).value_or(actual)) : actual;
    };
    m_ancho = lado("Width", m_ancho);
    m_alto = lado("Height", m_alto);
}

void TInfoImagenPDF::asignarImagen(const ImagenRGB &imagen, double calidad)
{
    if (!m_flujo)
        throw EErrorPDF(QStringLiteral("Imagen ") + QString::fromLatin1(m_nombre) + QStringLiteral(" no existe."));
    QByteArray jpeg = GraficoAJPEG(imagen, calidad);
    const qsizetype longitud = jpeg.size();
    m_flujo->asignarDatos(std::move(jpeg));
    TDiccionario &diccionario = m_flujo->diccionario();
    // The dictionary is emptied first so that no old entry, such as another filter or color space,
    // survives next to the JPEG.
    diccionario.vaciar();
    diccionario.asignar("Type", std::make_unique<TNombre>("XObject"));
    diccionario.asignar("Subtype", std::make_unique<TNombre>("Image"));
    diccionario.asignar("Name", std::make_unique<TNombre>(m_nombre));
    // m_ancho and m_alto are not updated here; leerDimensiones must run again to see the new size.
    diccionario.asignar("Width", std::make_unique<TNumero>(imagen.ancho));
    diccionario.asignar("Height", std::make_unique<TNumero>(imagen.alto));
    diccionario.asignar("Filter", std::make_unique<TNombre>("DCTDecode"));
    diccionario.asignar("BitsPerComponent", std::make_unique<TNumero>(8));
    diccionario.asignar("ColorSpace", std::make_unique<TNombre>("DeviceRGB"));
    // /Length is the JPEG size, since TFlujo prints its bytes and dictionary as they stand.
    diccionario.asignar("Length", std::make_unique<TNumero>(double(longitud)));
}

void TInfoImagenPDF::imprimir(QByteArray &)
{
    throw EErrorPDF(QStringLiteral("Error: imprimiendo un infoImagenPDF."));
}

std::unique_ptr<TObjetoPDF> TInfoImagenPDF::copiar(TTablaRefCru &) const
{
    throw EErrorPDF(QStringLiteral("Error: copiar de TInfoImagenPDF prohibido."));
}
