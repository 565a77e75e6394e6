/*
 * Reads web addresses from given lines of the settings files in the program folder and checks that
 * each is an http or https address with a host. It also hands addresses to the desktop to open.
 */
#include "shell/WebAgencia.h"

#include "core/AppError.h"
#include "core/FileIO.h"
#include "core/ProgramFolder.h"

#include <QDesktopServices>

namespace WebAgencia {

namespace {

// The web address on line `linea` (from 0) of the settings file; `nombre` says which in the error.
QUrl leerDireccion(const QString &fichero, int linea, const QString &nombre)
{
    const QByteArray content = FileIO::readAll(ProgramFolder::file(fichero));
    // section picks line `linea`, counted from 0. A file with fewer lines gives an empty text,
    // which fails the check below. Trimming also drops a carriage return left by CRLF line ends.
    const QString text = QString::fromUtf8(content).section(u'\n', linea, linea).trimmed();
    // StrictMode makes a text with characters not allowed in a URL invalid, rather than mending
    // it.
    const QUrl url(text, QUrl::StrictMode);
    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (!url.isValid() || !web || url.host().isEmpty())
        throw EAppError(QStringLiteral("L'adreça %1 configurada no és vàlida: \"%2\".").arg(nombre, text));
    return url;
}

} // namespace

QUrl direccion()
{
    return leerDireccion(QStringLiteral("web.cfg"), 0, QStringLiteral("del web d'ORDAX"));
}

QUrl direccionDescarga(Descarga descarga)
{
    if (descarga == Descarga::VisorPdf)
        return leerDireccion(QStringLiteral("descarregues.cfg"), 0, QStringLiteral("de descàrrega del visor PDF"));
    return leerDireccion(QStringLiteral("descarregues.cfg"), 1, QStringLiteral("de descàrrega de Java"));
}

void abrir(const QUrl &url)
{
    if (!QDesktopServices::openUrl(url))
        throw EAppError(QStringLiteral("No s'ha pogut obrir el web %1.").arg(url.toString()));
}

} // namespace WebAgencia
