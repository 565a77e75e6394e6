/*
 * Hashes the serialised application after emptying the header's hash, so an earlier hash never
 * enters the new digest.
 */
#include "core/xml/FicheroDatos.h"

#include "core/TCrypto.h"

namespace FicheroDatos {

QString ActualizarHash(const TXMLSolicitudType &solicitud)
{
    const TXMLCabeceraType cabecera = solicitud.Get_cabecera();
    cabecera.Set_hash(QString());
    const QString hash = TCrypto::HashSHA256(solicitud.xml());
    cabecera.Set_hash(hash);
    return hash;
}

} // namespace FicheroDatos
