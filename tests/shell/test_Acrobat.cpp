/*
 * Tests BuscarAcrobat and ComprobarAcrobat against a FakeRegistro that lives for the whole test
 * and is filled by ponerAcrobat and ponerReader. BuscarAcrobat cases check the path found and the
 * version left in its in/out argument. ComprobarAcrobat cases queue callbacks on a ScriptedPrompt;
 * each callback takes the dialog shown, leaves it by a button or Escape and returns its result.
 * Every queued callback must be used. Afterwards the returned code, the warning text and the
 * in/out path and version are checked against a fresh BuscarAcrobat.
 */
#include "fakes/FakeRegistro.h"
#include "fakes/ScriptedPrompt.h"
#include "shell/Acrobat.h"
#include "shell/TFAcrobat.h"
#include "shell/TFJava.h"
#include "TempProgramFolder.h"

#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

constexpr auto HKLM = ClaveRaiz::HKEY_LOCAL_MACHINE;
const QString kRutasAplicacion = QStringLiteral("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\AcroRd32.exe");
const QString kReader = QStringLiteral("\\SOFTWARE\\Adobe\\Acrobat Reader");

// The full product in the shape the machine's registry gives the desktop's PDF viewer.
void ponerAcrobat(FakeRegistro &registro, const QStringList &versiones, const QString &conCarpeta)
{
    // One key per version under Adobe\Acrobat, but only the conCarpeta version gets an InstallPath
    // default value. When it is found, the cases expect the path "acrobat" rather than this
    // folder.
    for (const QString &version : versiones)
        registro.CrearClave(HKLM, QStringLiteral("\\SOFTWARE\\Adobe\\Acrobat\\") + version);
    registro.PonerValor(HKLM, QStringLiteral("\\SOFTWARE\\Adobe\\Adobe Acrobat\\") + conCarpeta + QStringLiteral("\\InstallPath"),
                        QString(), QStringLiteral("/usr/bin"));
}

void ponerReader(FakeRegistro &registro, const QStringList &versiones, const QString &conCarpeta)
{
    for (const QString &version : versiones)
        registro.CrearClave(HKLM, kReader + QLatin1Char('\\') + version);
    // Only the conCarpeta version gets an Installer Path; BuscarAcrobat adds "Reader\AcroRd32.exe"
    // to it, giving "C:\Reader 7\Reader\AcroRd32.exe".
    registro.PonerValor(HKLM, kReader + QLatin1Char('\\') + conCarpeta + QStringLiteral("\\Installer"), QStringLiteral("Path"),
                        QStringLiteral("C:\\Reader 7\\"));
}

struct BuscarCase
{
    const char *what;
    std::function<void(FakeRegistro &)> instalar;
    // Given in version and, after the call, holds the version found; "0.0" when no versioned key
    // is used.
    const char *version; // in
    const char *ruta;
    const char *versionEncontrada;
};

class BuscarAcrobatCases : public testing::TestWithParam<BuscarCase>
{
};

TEST_P(BuscarAcrobatCases, FindsTheReaderAndItsVersion)
{
    FakeRegistro registro;
    GetParam().instalar(registro);
    QString version = QString::fromUtf8(GetParam().version);
    EXPECT_EQ(BuscarAcrobat(version), QString::fromUtf8(GetParam().ruta));
    EXPECT_EQ(version, QString::fromUtf8(GetParam().versionEncontrada));
}

INSTANTIATE_TEST_SUITE_P(
    Registro, BuscarAcrobatCases,
    testing::Values(
        BuscarCase{"Nothing", [](FakeRegistro &) {}, "", "", "0.0"},
        BuscarCase{"ProgramPathKeepsTheVersion", [](FakeRegistro &r) {
            // The App Paths entry wins over the Reader key: the path is its folder plus
            // AcroRd32.exe, and the version stays "0.0".
            r.PonerValor(HKLM, kRutasAplicacion, QStringLiteral("Path"), QStringLiteral("C:\\Acro\\"));
            ponerReader(r, {QStringLiteral("9.0")}, QStringLiteral("9.0"));
        }, "", "C:\\Acro\\AcroRd32.exe", "0.0"},
        BuscarCase{"EmptyProgramPathGivesNothing", [](FakeRegistro &r) {
            // An empty App Paths value still ends the search: no path, although a Reader 9.0 with
            // a folder is installed.
            r.PonerValor(HKLM, kRutasAplicacion, QStringLiteral("Path"), QString());
            ponerReader(r, {QStringLiteral("9.0")}, QStringLiteral("9.0"));
        }, "", "", "0.0"},
        BuscarCase{"NewestReader", [](FakeRegistro &r) {
            // Versions are compared, not taken in listing order: 7.0 is the newest of 5.0, 7.0 and
            // 6.0.
            ponerReader(r, {QStringLiteral("5.0"), QStringLiteral("7.0"), QStringLiteral("6.0")}, QStringLiteral("7.0"));
        }, "", "C:\\Reader 7\\Reader\\AcroRd32.exe", "7.0"},
        BuscarCase{"ReaderBelowTheBoundIsNotTaken", [](FakeRegistro &r) {
            // "8.0" given in is not undercut by the older 5.0; the path comes from the Installer
            // folder under the 8.0 key, which ponerReader creates.
            ponerReader(r, {QStringLiteral("5.0")}, QStringLiteral("8.0"));
        }, "8.0", "C:\\Reader 7\\Reader\\AcroRd32.exe", "8.0"},
        BuscarCase{"ReaderWithoutFolder", [](FakeRegistro &r) {
            // The newest version, 7.0, has no Installer folder: the path is empty but the version
            // is still 7.0, and the 5.0 folder is not used.
            ponerReader(r, {QStringLiteral("5.0"), QStringLiteral("7.0")}, QStringLiteral("5.0"));
        }, "", "", "7.0"},
        BuscarCase{"FullProduct", [](FakeRegistro &r) {
            // The full product gives "acrobat" and its newest version, 6.0, whatever the order the
            // keys were made in.
            ponerAcrobat(r, {QStringLiteral("6.0"), QStringLiteral("5.0")}, QStringLiteral("6.0"));
        }, "", "acrobat", "6.0"},
        BuscarCase{"DesktopViewerStandsBelowEveryVersion", [](FakeRegistro &r) {
            // The "0.0" key the Linux registry gives the desktop viewer still counts as found.
            ponerAcrobat(r, {QStringLiteral("0.0")}, QStringLiteral("0.0"));
        }, "", "acrobat", "0.0"},
        BuscarCase{"FullProductWithoutFolder", [](FakeRegistro &r) {
            // The newest version, 7.0, has no InstallPath, so the path is empty; the 5.0 folder is
            // ignored.
            ponerAcrobat(r, {QStringLiteral("7.0")}, QStringLiteral("5.0"));
        }, "", "", "7.0"}),
    [](const testing::TestParamInfo<BuscarCase> &info) { return std::string(info.param.what); });

// How the scripted user leaves the warning.
enum class Salida { Seguir, Actualizar, Escape };

struct ComprobarCase
{
    const char *what;
    std::function<void(FakeRegistro &)> instalar;
    Salida salida;
    int resultado;
    const char *texto; // a line of the warning ("<carpeta>" stands for the program folder); nullptr: no warning shown
};

class ComprobarAcrobatCases : public testing::TestWithParam<ComprobarCase>
{
};

TEST_P(ComprobarAcrobatCases, WarnsOnlyWhenMissingOrVersionSix)
{
    const ComprobarCase &caso = GetParam();
    TempProgramFolder carpeta;
    FakeRegistro registro;
    caso.instalar(registro);
    ScriptedPrompt prompt;
    QString mostrado;
    // Only cases that expect a warning queue this callback. It checks the dialog is a TFAcrobat
    // titled "Avís: Acrobat ", keeps its help text, leaves by the case's way out and returns
    // dialog->result().
    if (caso.texto) {
        prompt.dialogs.push_back([&](QDialog *dialog) {
            EXPECT_TRUE(qobject_cast<TFAcrobat *>(dialog));
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Avís: Acrobat "));
            mostrado = dialog->findChild<QTextBrowser *>(QStringLiteral("ayuda"))->toPlainText();
            dialog->show();
            switch (caso.salida) {
            case Salida::Seguir:
                dialog->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
                break;
            case Salida::Actualizar:
                dialog->findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
                break;
            case Salida::Escape:
                QTest::keyClick(dialog, Qt::Key_Escape);
                break;
            }
            // Every way out, Escape included, must close the dialog.
            EXPECT_FALSE(dialog->isVisible());
            return dialog->result();
        });
    }
    // "Actualitzar Acrobat" opens the print settings with their download buttons.
    bool ajustesAbiertos = false;
    // "Actualitzar" queues a second callback for the dialog opened next; it records whether that
    // was a TFJava titled "Configuració" and rejects it.
    if (caso.salida == Salida::Actualizar) {
        prompt.dialogs.push_back([&](QDialog *dialog) {
            ajustesAbiertos = qobject_cast<TFJava *>(dialog) && dialog->windowTitle() == QStringLiteral("Configuració");
            return int(QDialog::Rejected);
        });
    }

    // Stale in/out values; afterwards they must equal what BuscarAcrobat gives for an empty
    // version, so ComprobarAcrobat overwrites both.
    QString ruta = QStringLiteral("old");
    QString version = QStringLiteral("9.9");
    EXPECT_EQ(ComprobarAcrobat(ruta, version), caso.resultado);
    // An empty queue shows each expected dialog was shown.
    EXPECT_TRUE(prompt.dialogs.empty());
    EXPECT_EQ(ajustesAbiertos, caso.salida == Salida::Actualizar);
    if (caso.texto) {
        // "<carpeta>" becomes the temporary program folder, and the check is "contains", so a case
        // may give only part of the text.
        const QString esperado = QString::fromUtf8(caso.texto).replace(QStringLiteral("<carpeta>"), carpeta.path());
        EXPECT_TRUE(mostrado.contains(esperado)) << mostrado.toStdString();
    }
    QString versionBuscada;
    EXPECT_EQ(ruta, BuscarAcrobat(versionBuscada));
    EXPECT_EQ(version, versionBuscada);
}

// A Reader 6.0 with a folder, shared by the cases that warn about version six.
void reader6(FakeRegistro &r) { ponerReader(r, {QStringLiteral("6.0")}, QStringLiteral("6.0")); }

// The code is 0 when no warning is shown, mrOk after Seguir, mrAbort after Actualitzar and
// mrCancel after Escape. The full product at "6.0.1" also warns, naming "Adobe Acrobat" and the
// full version.
INSTANTIATE_TEST_SUITE_P(
    Aviso, ComprobarAcrobatCases,
    testing::Values(
        ComprobarCase{"NewReaderNoWarning", [](FakeRegistro &r) { ponerReader(r, {QStringLiteral("7.0")}, QStringLiteral("7.0")); },
                      Salida::Seguir, 0, nullptr},
        ComprobarCase{"DesktopViewerNoWarning", [](FakeRegistro &r) { ponerAcrobat(r, {QStringLiteral("0.0")}, QStringLiteral("0.0")); },
                      Salida::Seguir, 0, nullptr},
        ComprobarCase{"ReaderSixFollowOn", reader6, Salida::Seguir, TFAcrobat::mrOk,
                      "Vostè disposa de la versió 6.0 de l'Adobe Acrobat Reader ©, Seria recomanable que l'actualitzés a l'última versió "
                      "de l'Adobe Acrobat Reader ©, doncs pot ser que apareguin camps en blanc en el PDF. Cal prémer el botó "
                      "\"Actualitzar Acrobat\" que trobaran a l'aplicació\n\nPremi \"Seguir\" per a imprimir el formulari.\n"
                      "Premi \"Actualitzar Acrobat\", per a instal·lar-se l'última versió."},
        ComprobarCase{"FullProductSix", [](FakeRegistro &r) { ponerAcrobat(r, {QStringLiteral("6.0.1")}, QStringLiteral("6.0.1")); },
                      Salida::Seguir, TFAcrobat::mrOk, "Vostè disposa de la versió 6.0.1 de l'Adobe Acrobat ©, Seria recomanable"},
        ComprobarCase{"ReaderSixUpdate", reader6, Salida::Actualizar, TFAcrobat::mrAbort, "Premi \"Seguir\" per a imprimir el formulari."},
        // Without a viewer the PDF is still made and kept: the warning says so, and where.
        ComprobarCase{"NoReaderFollowOn", [](FakeRegistro &) {}, Salida::Seguir, TFAcrobat::mrOk,
                      "Vostè no disposa de cap visor de PDF, com l'Adobe Acrobat Reader ©, per poder visualitzar aquests formularis. "
                      "L'aplicació generarà igualment el formulari i el desarà a la carpeta <carpeta>/PDF, però no el podrà mostrar. "
                      "Per veure'l, cal instal·lar un visor de PDF prement el botó \"Actualitzar Acrobat\".\n\nPremi \"Seguir\" per a "
                      "generar el formulari i desar-lo a la carpeta PDF.\nPremi \"Actualitzar Acrobat\", per a instal·lar-se un visor de PDF."},
        ComprobarCase{"NoReaderUpdate", [](FakeRegistro &) {}, Salida::Actualizar, TFAcrobat::mrAbort, "Vostè no disposa"},
        // Neither button: never taken for "no warning" (0) nor for "Seguir".
        ComprobarCase{"EscapeIsCancel", reader6, Salida::Escape, TFAcrobat::mrCancel, "Vostè disposa"}),
    [](const testing::TestParamInfo<ComprobarCase> &info) { return std::string(info.param.what); });

} // namespace
