/*
 * Asks GSS-API for Kerberos credentials that can start a login, for the default principal, and
 * releases whatever handle it got. The answer is yes only when the call reported no error and the
 * credentials still have lifetime left.
 */
#include "submission/http/CredencialesKerberos.h"

#include <gssapi/gssapi.h>
#include <gssapi/gssapi_krb5.h>

namespace CredencialesKerberos {

bool Disponibles()
{
    OM_uint32 menor = 0;
    gss_OID_desc kerberos = *gss_mech_krb5;
    gss_OID_set_desc mecanismos{1, &kerberos};
    gss_cred_id_t credencial = GSS_C_NO_CREDENTIAL;
    OM_uint32 vigencia = 0;
    const OM_uint32 mayor = gss_acquire_cred(&menor, GSS_C_NO_NAME, GSS_C_INDEFINITE, &mecanismos, GSS_C_INITIATE,
                                             &credencial, nullptr, &vigencia);
    if (credencial != GSS_C_NO_CREDENTIAL)
        gss_release_cred(&menor, &credencial);
    return !GSS_ERROR(mayor) && vigencia > 0;
}

} // namespace CredencialesKerberos
