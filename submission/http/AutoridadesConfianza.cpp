#include "submission/http/AutoridadesConfianza.h"

#include "core/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSslConfiguration>

#include <openssl/x509.h>

namespace {

const QString kAutoridadesAdicionales = QStringLiteral("autoritats.pem");

QList<QSslCertificate> deFichero(const QString &ruta)
{
    return QFileInfo(ruta).isFile() ? QSslCertificate::fromPath(ruta, QSsl::Pem) : QList<QSslCertificate>();
}

// Where the machine's OpenSSL store lies: its own variable when set, else its built-in place.
QString lugarDelAlmacen(const char *variable, const char *predeterminado)
{
    return qEnvironmentVariable(variable, QString::fromLocal8Bit(predeterminado));
}

QList<QSslCertificate> delAlmacenOpenSSL()
{
    QList<QSslCertificate> autoridades =
        deFichero(lugarDelAlmacen(X509_get_default_cert_file_env(), X509_get_default_cert_file()));
    // OpenSSL reads only these names in a certificate folder: the subject's hash and a number.
    static const QRegularExpression kNombreConHash(QStringLiteral("^[0-9a-f]{8}\\.[0-9]+$"));
    const QString carpetas = lugarDelAlmacen(X509_get_default_cert_dir_env(), X509_get_default_cert_dir());
    for (const QString &carpeta : carpetas.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        const QFileInfoList entradas = QDir(carpeta).entryInfoList(QDir::Files);
        for (const QFileInfo &entrada : entradas) {
            if (kNombreConHash.match(entrada.fileName()).hasMatch())
                autoridades += deFichero(entrada.filePath());
        }
    }
    return autoridades;
}

} // namespace

QList<QSslCertificate> AutoridadesConfianza::Todas()
{
    const QList<QSslCertificate> listas[] = {QSslConfiguration::systemCaCertificates(), delAlmacenOpenSSL(),
                                             deFichero(ProgramFolder::file(kAutoridadesAdicionales))};
    QSet<QSslCertificate> vistas;
    QList<QSslCertificate> todas;
    for (const QList<QSslCertificate> &lista : listas) {
        for (const QSslCertificate &autoridad : lista) {
            if (!vistas.contains(autoridad)) {
                vistas.insert(autoridad);
                todas.append(autoridad);
            }
        }
    }
    return todas;
}
