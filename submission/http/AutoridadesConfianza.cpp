#include "submission/http/AutoridadesConfianza.h"

#include "core/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QSslConfiguration>

#include <openssl/x509.h>

#include <optional>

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

QList<QSslCertificate> deCarpetas(const QString &carpetas)
{
    // OpenSSL reads only these names in a certificate folder: the subject's hash and a number.
    static const QRegularExpression kNombreConHash(QStringLiteral("^[0-9a-f]{8}\\.[0-9]+$"));
    QList<QSslCertificate> autoridades;
    for (const QString &carpeta : carpetas.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        const QFileInfoList entradas = QDir(carpeta).entryInfoList(QDir::Files);
        for (const QFileInfo &entrada : entradas) {
            if (kNombreConHash.match(entrada.fileName()).hasMatch())
                autoridades += deFichero(entrada.filePath());
        }
    }
    return autoridades;
}

QList<QSslCertificate> sinRepetir(std::initializer_list<QList<QSslCertificate>> listas)
{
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

// Reading every authority of the machine takes a while, so it is done once in a run for the
// place the store lies in (fixed for a run; only a test points it elsewhere).
QList<QSslCertificate> deLaMaquina()
{
    struct Almacen
    {
        QString fichero;
        QString carpetas;
        QList<QSslCertificate> autoridades;
    };
    static QMutex cerrojo;
    static std::optional<Almacen> leido;

    const QString fichero = lugarDelAlmacen(X509_get_default_cert_file_env(), X509_get_default_cert_file());
    const QString carpetas = lugarDelAlmacen(X509_get_default_cert_dir_env(), X509_get_default_cert_dir());
    const QMutexLocker bloqueo(&cerrojo);
    if (!leido || leido->fichero != fichero || leido->carpetas != carpetas) {
        leido = Almacen{fichero, carpetas,
                        sinRepetir({QSslConfiguration::systemCaCertificates(), deFichero(fichero), deCarpetas(carpetas)})};
    }
    return leido->autoridades;
}

} // namespace

QList<QSslCertificate> AutoridadesConfianza::Todas()
{
    // The extra file is small and read for each request, as it stands then.
    QList<QSslCertificate> todas = deLaMaquina();
    for (const QSslCertificate &autoridad : deFichero(ProgramFolder::file(kAutoridadesAdicionales))) {
        if (!todas.contains(autoridad))
            todas.append(autoridad);
    }
    return todas;
}

QByteArray AutoridadesConfianza::Pem()
{
    QByteArray pem;
    for (const QSslCertificate &autoridad : Todas())
        pem += autoridad.toPem();
    return pem;
}
