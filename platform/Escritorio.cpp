/*
 * Opens a target through the opener a test installed, or else through the desktop. A target with
 * no URL scheme is taken as a file path and made absolute first.
 */
#include "platform/Escritorio.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace Escritorio {

namespace {

Apertura &instalada()
{
    static Apertura apertura;
    return apertura;
}

} // namespace

bool Abrir(const QString &destino)
{
    const QUrl direccion(destino);
    // "report.pdf" has no scheme, so it becomes a file URL of its absolute path; "mailto:x" keeps
    // its scheme and passes unchanged.
    const QUrl url = direccion.scheme().isEmpty() ? QUrl::fromLocalFile(QFileInfo(destino).absoluteFilePath())
                                                  : direccion;
    return instalada() ? instalada()(url) : QDesktopServices::openUrl(url);
}

void Instalar(Apertura apertura)
{
    instalada() = std::move(apertura);
}

} // namespace Escritorio
