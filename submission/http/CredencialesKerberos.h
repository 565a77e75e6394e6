#pragma once

// Whether the user holds Kerberos credentials (a ticket in the session's credential cache) that
// a Negotiate login to a proxy can use. libcurl does not fall back to NTLM when a Negotiate login
// cannot even start, so Negotiate is offered only when it can.
namespace CredencialesKerberos {

bool Disponibles();

} // namespace CredencialesKerberos
