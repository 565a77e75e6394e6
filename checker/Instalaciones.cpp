/*
 * Finds, from the machine's registry, the Java runtime and the PDF reader the check asks for, and
 * reports each through two out-parameters: the version read and the program's path. The Java probe
 * reads "CurrentVersion" under the runtime key and turns to the development kit only when the
 * runtime is older than wanted. The Acrobat probe prefers the Reader key and otherwise uses the
 * Acrobat keys. VisorSinVersion runs the Acrobat probe with VisorPdf::kVersionDesconocida as the
 * wanted version. Each probe catches its own exceptions and logs them to kFicheroLog through
 * registrarFallo.
 */
#include "checker/Instalaciones.h"

#include "checker/Log.h"
#include "platform/LecturasRegistro.h"
#include "platform/VisorPdf.h"

#include <exception>

namespace {

constexpr auto kMaquina = ClaveRaiz::HKEY_LOCAL_MACHINE;
// Key paths under HKEY_LOCAL_MACHINE. The Java ones end in a backslash, so a version is appended
// directly (kRuntime + "1.8"). The Adobe ones get their separator added where they are used.
const QString kRuntime = QStringLiteral("\\SOFTWARE\\JavaSoft\\Java Runtime Environment\\");
const QString kKit = QStringLiteral("\\SOFTWARE\\JavaSoft\\Java Development Kit\\");
const QString kReader = QStringLiteral("\\SOFTWARE\\Adobe\\Acrobat Reader");
const QString kAcrobatVersiones = QStringLiteral("\\SOFTWARE\\Adobe\\Acrobat");
const QString kAcrobat = QStringLiteral("\\SOFTWARE\\Adobe\\Adobe Acrobat");
// Appended to JavaHome as it stands: a JavaHome of "C:\jre" gives "C:\jre/bin/java".
const QString kProgramaJava = QStringLiteral("/bin/java");

// The java program under the product key's "JavaHome" for the version; empty when it has none.
QString programaJava(const QString &producto, const QString &version)
{
    QString carpeta;
    if (!LeerCadenaRegistro(kMaquina, producto + version, QStringLiteral("JavaHome"), carpeta) || carpeta.isEmpty())
        return {};
    return carpeta + kProgramaJava;
}

// A probe's failure: its log entry; the probe then gives no path.
void registrarFallo(const QString &sonda, const std::exception &error)
{
    EscribirLog(QStringLiteral("Error en %1: %2").arg(sonda, QString::fromUtf8(error.what())), kFicheroLog);
}

} // namespace

void ObtenerRutaJava(QString &version, QString &ruta)
{
    ruta.clear();
    // Kept because the registry read below overwrites `version`, the in/out parameter.
    const QString requerida = version;
    try {
        // A failed read leaves `ruta` empty; the kit is not tried.
        if (!LeerCadenaRegistro(kMaquina, kRuntime, QStringLiteral("CurrentVersion"), version))
            return;
        // Plain text comparison: "1.8" against a wanted "1.6" passes, because '8' > '6'.
        if (version.compare(requerida) >= 0) {
            ruta = programaJava(kRuntime, version);
            return;
        }
        // Reached only when the runtime's version is lower than wanted; the kit's own
        // "CurrentVersion" must pass the same comparison.
        if (LeerCadenaRegistro(kMaquina, kKit, QStringLiteral("CurrentVersion"), version)
            && version.compare(requerida) >= 0)
            ruta = programaJava(kKit, version);
    } catch (const std::exception &error) {
        // The exception may come after `ruta` was set, so it is cleared again.
        ruta.clear();
        registrarFallo(QStringLiteral("ObtenerRutaJava"), error);
    }
}

void ObtenerRutaAcrobat(QString &version, QString &ruta)
{
    // An empty wanted version becomes "0.0", which installed versions are then measured against.
    if (version.isEmpty())
        version = QStringLiteral("0.0");
    ruta.clear();
    try {
        const Registro &registro = Registro::actual();
        QString carpeta;
        if (registro.ExisteClave(kMaquina, kReader)) {
            // The version returned here names the subkey whose "Installer" path is read next.
            version = VersionMasNueva(kMaquina, kReader, version);
            LeerCadenaRegistro(kMaquina, kReader + QLatin1Char('\\') + version + QStringLiteral("\\Installer\\"),
                               QStringLiteral("Path"), carpeta);
            // The program name is appended with no separator, so the stored "Path" is used as the
            // folder prefix exactly as read.
            if (!carpeta.isEmpty())
                ruta = carpeta + QStringLiteral("Reader/AcroRd32.exe");
            // Once the Reader key exists, the Acrobat keys are not consulted, even when no path
            // was found.
            return;
        }
        // Either Acrobat key is enough to go on.
        if (!registro.ExisteClave(kMaquina, kAcrobatVersiones) && !registro.ExisteClave(kMaquina, kAcrobat))
            return;
        // The version is chosen from the "Acrobat" key's versions, but the path is read under
        // "Adobe Acrobat\<version>\InstallPath".
        version = VersionMasNueva(kMaquina, kAcrobatVersiones, version);
        // An empty value name reads the key's default value.
        LeerCadenaRegistro(kMaquina, kAcrobat + QLatin1Char('\\') + version + QStringLiteral("\\InstallPath\\"),
                           QString(), carpeta);
        if (!carpeta.isEmpty())
            ruta = carpeta + QStringLiteral("/Acrobat.exe");
    } catch (const std::exception &error) {
        ruta.clear();
        registrarFallo(QStringLiteral("ObtenerRutaAcrobat"), error);
    }
}

bool VisorSinVersion()
{
    // The probe starts from the unknown-version marker. The result is true only when a path is
    // found and the probe hands the marker back unchanged.
    QString version = VisorPdf::kVersionDesconocida;
    QString ruta;
    ObtenerRutaAcrobat(version, ruta);
    return !ruta.isEmpty() && version == VisorPdf::kVersionDesconocida;
}
