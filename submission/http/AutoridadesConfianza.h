#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>

// The certificate authorities an HTTPS request trusts. Verification itself is never switched
// off: a private or test authority is added through a file beside the program.
namespace AutoridadesConfianza {

// Every authority the machine trusts: those Qt lists as the system's, and every one of the
// machine's OpenSSL store, its bundle file and the links of its certificate folder named after
// the hash of the subject, the form in which OpenSSL looks them up (SSL_CERT_FILE and
// SSL_CERT_DIR name another store, as for OpenSSL itself); then those of "autoritats.pem" beside
// the program. Each one once. The machine's are read once in a run; the extra file, for each call.
QList<QSslCertificate> Todas();

// The same authorities as one PEM bundle, as libcurl takes them.
QByteArray Pem();

} // namespace AutoridadesConfianza
