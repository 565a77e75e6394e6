/*
 * Appends one timestamped entry to an enciphered log in the program folder's "log" directory. The
 * whole file is deciphered, the entry is added, and the whole content is enciphered back. The
 * overload without a time stamps the entry with the current time. Any exception or folder failure
 * gives false.
 */
#include "checker/Log.h"

#include "core/ProgramFolder.h"
#include "core/TCrypto.h"
#include "core/Windows1252.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

bool EscribirLog(const QString &texto, const QString &nombre)
{
    return EscribirLog(texto, nombre, QDateTime::currentDateTime());
}

bool EscribirLog(const QString &texto, const QString &nombre, const QDateTime &momento)
{
    try {
        const QString carpeta = ProgramFolder::file(QStringLiteral("log"));
        // Without the folder nothing is written and the result is false.
        if (!QDir().mkpath(carpeta))
            return false;
        const QString ruta = QDir(carpeta).filePath(nombre);
        const TCrypto crypto;
        QByteArray contenido;
        // A file that does not exist yet starts an empty log.
        if (QFileInfo::exists(ruta))
            contenido = crypto.DesencriptarFicheroStream(ruta);
        // Past the limit, earlier entries are dropped, and the rewritten file holds only the new
        // entry.
        if (contenido.size() > kLongitudMaximaLog)
            contenido.clear();
        // The date separator is always "/", whatever the machine's settings.
        const QByteArray entrada = Windows1252::encode(momento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral(": ") + texto);
        // Entries are joined by CR LF, with no line end after the last one.
        contenido = contenido.isEmpty() ? entrada : contenido + "\r\n" + entrada;
        crypto.EncriptarStreamAFichero(contenido, ruta);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}
