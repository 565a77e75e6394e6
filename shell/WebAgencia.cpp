#include "shell/WebAgencia.h"

#include "core/AppError.h"
#include "core/FileIO.h"
#include "core/ProgramFolder.h"

namespace WebAgencia {

QUrl direccion()
{
    const QByteArray content = FileIO::readAll(ProgramFolder::file(QStringLiteral("web.cfg")));
    const QString text = QString::fromUtf8(content).section(u'\n', 0, 0).trimmed();
    const QUrl url(text, QUrl::StrictMode);
    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (!url.isValid() || !web || url.host().isEmpty())
        throw EAppError(QStringLiteral("L'adreça del web d'ORDAX configurada no és vàlida: \"%1\".").arg(text));
    return url;
}

} // namespace WebAgencia
