/*
 * Looks up Catalan message texts by numeric code in the message library; TextoDeError sends only
 * non-empty digit texts there.
 */
#include "core/Mensajes.h"

#include "core/ProgramFolder.h"
#include "core/Textos.h"
#include "core/Windows1252.h"
#include "messages/Fallix_ca.h"

#include <QFileInfo>

QString ObtenerMensaje(const QString &code, const QString &language)
{
    Q_UNUSED(language)
    if (!QFileInfo::exists(ProgramFolder::file(QString::fromLatin1(kMessageLibraryFile))))
        return QStringLiteral("No es troba la llibreria Fallix_ca.dll");
    bool ok = false;
    // This is checked after the library file, so without the library any text gets that message. A
    // digit text too large for toInt leaves ok false and comes back unchanged.
    const std::int32_t number = isDigitsOnly(code) ? code.toInt(&ok) : 0;
    if (!ok)
        return code;
    // The library owns the text: copy it at once.
    return Windows1252::decode(QByteArray(devuelvevalor_cat(number)));
}

QString TextoDeError(const QString &mensaje)
{
    return !mensaje.isEmpty() && isDigitsOnly(mensaje) ? ObtenerMensaje(mensaje, QStringLiteral("cat")) : mensaje;
}
