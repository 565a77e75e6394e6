/*
 * Finds a PDF reader through the registry in use by trying three places in turn. It shows a modal
 * warning when none is found or the version found begins with "6". RegistroLinux fills only the
 * third place, so a desktop viewer comes back as the word "acrobat" with version "0.0".
 */
#include "shell/Acrobat.h"

#include "core/ProgramFolder.h"
#include "framework/Prompt.h"
#include "platform/LecturasRegistro.h"
#include "shell/TFAcrobat.h"

#include <QDir>
#include <QStringList>

namespace {

constexpr auto kMaquina = ClaveRaiz::HKEY_LOCAL_MACHINE;
const QString kRutasAplicacion = QStringLiteral("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\AcroRd32.exe");
const QString kReader = QStringLiteral("\\SOFTWARE\\Adobe\\Acrobat Reader");
const QString kAcrobatVersiones = QStringLiteral("\\SOFTWARE\\Adobe\\Acrobat");
const QString kAcrobat = QStringLiteral("\\SOFTWARE\\Adobe\\Adobe Acrobat");
const QString kPalabraAcrobat = QStringLiteral("acrobat");

// A text value, or the empty text when the key or value is missing or holds no text.
QString leerTexto(const QString &clave, const QString &nombre)
{
    QString texto;
    LeerCadenaRegistro(kMaquina, clave, nombre, texto);
    return texto;
}

} // namespace

QString BuscarAcrobat(QString &version)
{
    if (version.isEmpty())
        version = QStringLiteral("0.0");
    const Registro &registro = Registro::actual();
    // A reader installed while the program runs is found on the next attempt.
    registro.Releer();
    if (registro.ExisteClave(kMaquina, kRutasAplicacion)) {
        const QString carpeta = leerTexto(kRutasAplicacion, QStringLiteral("Path"));
        // The "Path" text is joined directly to the program name, so the stored folder must end
        // with a separator.
        return carpeta.isEmpty() ? QString() : carpeta + QStringLiteral("AcroRd32.exe");
    }
    if (registro.ExisteClave(kMaquina, kReader)) {
        // The version becomes the newest sub-key above it, or stays as given; that version's
        // Installer key holds the folder.
        version = VersionMasNueva(kMaquina, kReader, version);
        const QString carpeta = leerTexto(kReader + QLatin1Char('\\') + version + QStringLiteral("\\Installer\\"), QStringLiteral("Path"));
        return carpeta.isEmpty() ? QString() : carpeta + QStringLiteral("Reader\\AcroRd32.exe");
    }
    if (registro.ExisteClave(kMaquina, kAcrobatVersiones) && registro.ExisteClave(kMaquina, kAcrobat)) {
        version = VersionMasNueva(kMaquina, kAcrobatVersiones, version);
        // With RegistroLinux's tree and version "0.0", the only sub-key "0.0" is not newer, so the
        // version stays "0.0". The default value of "...\0.0\InstallPath\" (the trailing separator
        // is ignored) holds the viewer's folder, which gives "acrobat".
        if (!leerTexto(kAcrobat + QLatin1Char('\\') + version + QStringLiteral("\\InstallPath\\"), QString()).isEmpty())
            return kPalabraAcrobat;
    }
    return {};
}

int ComprobarAcrobat(QString &ruta, QString &version, QWidget *parent)
{
    version.clear();
    ruta = BuscarAcrobat(version);
    // The cleared version makes BuscarAcrobat start from "0.0". A found "6.0" leads to the
    // warning, while "11.0" and "0.0" return 0 at once.
    if (!ruta.isEmpty() && !version.startsWith(QLatin1Char('6')))
        return 0;

    QStringList lineas;
    // There are two texts: one for an old reader, naming its version and its product from the
    // result, and one for no reader, naming the PDF folder where the form is kept.
    if (!ruta.isEmpty()) {
        const QString producto = ruta == kPalabraAcrobat ? QStringLiteral(" de l'Adobe Acrobat ©, ")
                                                         : QStringLiteral(" de l'Adobe Acrobat Reader ©, ");
        lineas = {QString(),
                  QStringLiteral("Vostè disposa de la versió ") + version + producto
                      + QStringLiteral("Seria recomanable que l'actualitzés a l'última versió de l'Adobe Acrobat Reader ©, "
                                       "doncs pot ser que apareguin camps en blanc en el PDF. Cal prémer el botó \"Actualitzar Acrobat\" "
                                       "que trobaran a l'aplicació"),
                  QString(),
                  QStringLiteral("Premi \"Seguir\" per a imprimir el formulari."),
                  QStringLiteral("Premi \"Actualitzar Acrobat\", per a instal·lar-se l'última versió."),
                  QString()};
    } else {
        // Without a viewer the PDF is still made: the warning says where it is kept.
        lineas = {QString(),
                  QStringLiteral("Vostè no disposa de cap visor de PDF, com l'Adobe Acrobat Reader ©, per poder visualitzar aquests formularis. "
                                 "L'aplicació generarà igualment el formulari i el desarà a la carpeta ")
                      + QDir::toNativeSeparators(ProgramFolder::file(QStringLiteral("PDF")))
                      + QStringLiteral(", però no el podrà mostrar. Per veure'l, cal instal·lar un visor de PDF prement el botó "
                                       "\"Actualitzar Acrobat\"."),
                  QString(),
                  QStringLiteral("Premi \"Seguir\" per a generar el formulari i desar-lo a la carpeta PDF."),
                  QStringLiteral("Premi \"Actualitzar Acrobat\", per a instal·lar-se un visor de PDF."),
                  QString()};
    }
    TFAcrobat aviso(parent);
    aviso.SetMensaje(lineas);
    // The dialog's result goes back unchanged.
    return Prompt::exec(&aviso);
}
