/*
 * Reads the custom Nombre and Contenido entries of a signature slot's dictionary. An absent entry
 * gives an empty text, a value that is not a string fails with the caller's message, and a string
 * comes back decoded. Printing and copying always throw.
 */
#include "pdf/TInfoFirma.h"

#include "pdf/EErrorPDF.h"
#include "pdf/TCadena.h"
#include "pdf/TDiccionario.h"
#include "pdf/UtilPDF.h"

TInfoFirma::TInfoFirma(TDiccionario *diccionario, TReferencia *entrada)
    : m_diccionario(diccionario)
    , m_entrada(entrada)
{
}

QByteArray TInfoFirma::textoDe(const char *clave, const QString &error) const
{
    const TObjetoPDF *valor = m_diccionario->obtener(clave);
    // Absence is not an error, so a slot with no Nombre takes the empty name.
    if (!valor)
        return QByteArray();
    const auto *cadena = dynamic_cast<const TCadena *>(valor);
    if (!cadena)
        throw EErrorPDF(error);
    return DecodificarCadenaPDF(cadena->texto());
}

QByteArray TInfoFirma::nombre() const
{
    return textoDe("Nombre", QStringLiteral("Error en nombre de firma."));
}

QByteArray TInfoFirma::contenido() const
{
    return textoDe("Contenido", QStringLiteral("Error en contenido de firma."));
}

void TInfoFirma::imprimir(QByteArray &)
{
    throw EErrorPDF(QStringLiteral("Imprimir de TInfoFirma prohibido."));
}

std::unique_ptr<TObjetoPDF> TInfoFirma::copiar(TTablaRefCru &) const
{
    throw EErrorPDF(QStringLiteral("Copiar de TInfoFirma prohibido."));
}
