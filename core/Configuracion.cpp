/*
 * Reads and writes the enciphered configuration file through the Xml helpers. Modificar compares
 * the serialized document before and after the change to decide whether to write.
 */
#include "core/Configuracion.h"

#include "core/AppError.h"
#include "core/ProgramFolder.h"
#include "core/xml/XmlDocument.h"

#include <QFileInfo>

namespace Configuracion {

QString Ruta()
{
    return ProgramFolder::file(QStringLiteral("conf.bd"));
}

bool Existe()
{
    return QFileInfo(Ruta()).isFile();
}

Uxmlini::TXMLIniType Leer()
{
    try {
        return Uxmlini::GetIni(Xml::readEnciphered(Ruta()));
    } catch (const EAppError &error) {
        // Every read failure keeps its cause and gets the shared prefix, so all of them reach the
        // user in one form.
        throw EAppError(kErrorLectura + error.message());
    }
}

void Guardar(const Uxmlini::TXMLIniType &ini)
{
    Xml::writeEnciphered(ini.document(), Ruta());
}

void Modificar(const std::function<void(const Uxmlini::TXMLIniType &)> &cambio)
{
    // A failed read throws before cambio runs.
    const Uxmlini::TXMLIniType ini = Leer();
    const QByteArray antes = Xml::serialize(ini.document());
    cambio(ini);
    // The file is replaced only when its content changes (each write enciphers it anew).
    if (Xml::serialize(ini.document()) != antes)
        Guardar(ini);
}

} // namespace Configuracion
