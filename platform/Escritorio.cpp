#include "platform/Escritorio.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace Escritorio {

bool Abrir(const QString &destino)
{
    const QUrl direccion(destino);
    const QUrl url = direccion.scheme().isEmpty() ? QUrl::fromLocalFile(QFileInfo(destino).absoluteFilePath())
                                                  : direccion;
    return QDesktopServices::openUrl(url);
}

} // namespace Escritorio
