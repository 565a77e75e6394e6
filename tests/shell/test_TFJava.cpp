/*
 * Tests the Java settings dialog and how it finds a Java program from the JavaSoft registry keys,
 * using a temporary program folder, a fake registry and a scripted prompt that records messages. A
 * BuscarJava case builds only a registry and checks the path found. The fixture tests write an
 * enciphered configuration, register a runtime whose program file really exists, drive the
 * dialog's buttons, and read the configuration back to see what was stored. Other cases cover
 * startup registration, the main window's Action3, and the two download buttons, which take their
 * addresses from "descarregues.cfg".
 */
#include "core/AppError.h"
#include "core/Configuracion.h"
#include "core/TCrypto.h"
#include "fakes/FakeRegistro.h"
#include "fakes/ScriptedPrompt.h"
#include "fakes/UrlRecorder.h"
#include "shell/TFJava.h"
#include "shell/TFPrincipal.h"
#include "TempProgramFolder.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every registry key in these tests lives under this root.
constexpr auto HKLM = ClaveRaiz::HKEY_LOCAL_MACHINE;
// Each installed version is a subkey of these paths, and its JavaHome value names the install
// folder.
const QString kJre = QStringLiteral("\\SOFTWARE\\JavaSoft\\Java Runtime Environment");
const QString kJdk = QStringLiteral("\\SOFTWARE\\JavaSoft\\Java Development Kit");

// The settings dialog touches the Java path only.
const QByteArray kConfiguracion =
    "<ini><servlet><servidor>tramits.example</servidor></servlet><java><valor>/opt/antic/bin/java</valor></java></ini>";

// ASSERT_TRUE in a void helper returns from the helper only, so a failed open skips the write and
// the test goes on with a recorded failure.
void escribir(const QString &ruta, const QByteArray &bytes)
{
    QFile fichero(ruta);
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.write(bytes);
}

// A program folder with the configuration, a registry and the prompt of one test.
class JavaTest : public testing::Test
{
protected:
    // The XML is enciphered with TCrypto to the path Configuracion reads, so the dialog and
    // Configuracion::Leer see a real settings file; a test below writes plain bytes there to get a
    // damaged one.
    void escribirConfiguracion() { TCrypto().EncriptarStreamAFichero(kConfiguracion, Configuracion::Ruta()); }
    // Reads the file again each time, so a test sees what was actually stored rather than what the
    // dialog holds.
    QString javaConfigurada() const { return Configuracion::Leer().Get_java().Get_valor(); }

    // A runtime folder holding its program, registered under the product and version.
    QString instalarJava(const QString &producto, const QString &version)
    {
        // The program must exist on disk because Acceptar refuses a full path to a missing file.
        const QString carpeta = carpetaPrograma.makeFolder(QStringLiteral("jvm/") + version + QStringLiteral("/bin"));
        escribir(carpeta + QStringLiteral("/java"), "#!/bin/sh\n");
        // For version "17" this gives home <folder>/jvm/17 and a returned path of
        // <folder>/jvm/17/bin/java, which is what BuscarJava is expected to build from JavaHome.
        const QString home = carpetaPrograma.file(QStringLiteral("jvm/") + version);
        // producto is kJre or kJdk, so the key becomes e.g. \SOFTWARE\JavaSoft\Java Runtime
        // Environment\17.
        registro.PonerValor(HKLM, producto + QLatin1Char('\\') + version, QStringLiteral("JavaHome"), home);
        return home + QStringLiteral("/bin/java");
    }

    // Construction follows declaration order: folder first, then the registry and the prompt that
    // the code under test consults while they live.
    TempProgramFolder carpetaPrograma;
    FakeRegistro registro;
    ScriptedPrompt prompt;
};

struct RuntimeEntry
{
    const char *producto; // "jre" or "jdk"
    const char *version;
    const char *javaHome; // nullptr: the version has no JavaHome
};

struct BuscarCase
{
    const char *what;
    std::vector<RuntimeEntry> entradas;
    // Lets a case create the parent key with no product under it, to show that an empty JavaSoft
    // key finds nothing.
    bool javaSoft;       // the "\SOFTWARE\JavaSoft" key exists without any entry
    const char *expected; // JavaHome of the runtime found + "/bin/java"; nullptr: none
};

class BuscarJavaCases : public testing::TestWithParam<BuscarCase>
{
};

TEST_P(BuscarJavaCases, FindsTheGreatestVersionOfTheRuntimeElseOfTheKit)
{
    // BuscarJava is given no registry, so this test relies on the fake created here being the
    // registry it reads.
    FakeRegistro registro;
    if (GetParam().javaSoft)
        registro.CrearClave(HKLM, QStringLiteral("\\SOFTWARE\\JavaSoft"));
    for (const RuntimeEntry &entrada : GetParam().entradas) {
        // The product text picks the base key; any text other than "jre" goes under the kit.
        const QString clave = (QLatin1String(entrada.producto) == QLatin1String("jre") ? kJre : kJdk)
                              + QLatin1Char('\\') + QLatin1String(entrada.version);
        // A null JavaHome makes a version key with no value, so its product has a greatest version
        // but no home.
        if (entrada.javaHome)
            registro.PonerValor(HKLM, clave, QStringLiteral("JavaHome"), QString::fromUtf8(entrada.javaHome));
        else
            registro.CrearClave(HKLM, clave);
    }
    EXPECT_EQ(TFJava::BuscarJava(), GetParam().expected ? QString::fromUtf8(GetParam().expected) : QString());
}

// In NamesAreComparedAsText, "1.9" beats "1.10" because at the third character '9' sorts after
// '1'. RuntimeBeforeKit prefers jre 17 over jdk 21. In VersionWithoutHome the greatest runtime
// version lacks JavaHome and the result is empty although a kit with a home exists. EmptyHome
// gives no path instead of a bare "/bin/java".
INSTANTIATE_TEST_SUITE_P(
    Registro, BuscarJavaCases,
    testing::Values(
        BuscarCase{"NoJavaSoft", {}, false, nullptr},
        BuscarCase{"JavaSoftWithoutProducts", {}, true, nullptr},
        BuscarCase{"LaterUpdateOfTheRuntime", {{"jre", "1.6.0_20", "/jvm/a"}, {"jre", "1.6.0_31", "/jvm/b"}}, false, "/jvm/b/bin/java"},
        BuscarCase{"NamesAreComparedAsText", {{"jre", "1.10", "/jvm/diez"}, {"jre", "1.9", "/jvm/nueve"}}, false, "/jvm/nueve/bin/java"},
        BuscarCase{"KitWhenNoRuntime", {{"jdk", "17", "/usr/lib/jvm/kit"}}, false, "/usr/lib/jvm/kit/bin/java"},
        BuscarCase{"RuntimeBeforeKit", {{"jdk", "21", "/jvm/kit"}, {"jre", "17", "/jvm/jre"}}, false, "/jvm/jre/bin/java"},
        // A version without its home folder names no runtime, even when a kit is installed.
        BuscarCase{"VersionWithoutHome", {{"jre", "1.8", nullptr}, {"jdk", "17", "/jvm/kit"}}, false, nullptr},
        BuscarCase{"EmptyHome", {{"jre", "1.8", ""}}, false, nullptr}),
    [](const testing::TestParamInfo<BuscarCase> &info) { return std::string(info.param.what); });

// Case is ignored when comparing: "C" wins over "a" and "b". "x1" and "X1" are equal, and the
// first one listed is returned. An empty list gives an empty string.
TEST(SubclaveMayor, GreatestIgnoringCaseFirstOfEquals)
{
    EXPECT_EQ(TFJava::SubclaveMayor({}), QString());
    EXPECT_EQ(TFJava::SubclaveMayor({QStringLiteral("a"), QStringLiteral("C"), QStringLiteral("b")}), QStringLiteral("C"));
    EXPECT_EQ(TFJava::SubclaveMayor({QStringLiteral("x1"), QStringLiteral("X1"), QStringLiteral("w")}), QStringLiteral("x1"));
}

// The dialog reads the configuration while it is being built, so the field already holds the
// stored path.
TEST_F(JavaTest, OpensShowingTheConfiguredPath)
{
    escribirConfiguracion();
    TFJava dialog;
    EXPECT_EQ(dialog.Edit1()->text(), QStringLiteral("/opt/antic/bin/java"));
    // Captions keep their '&' mnemonic markers and accented Catalan text, hence fromUtf8.
    for (const auto &[name, caption] : {std::pair{"BitBtn1", "&Acceptar"}, {"BitBtn2", "&Cancel·lar"}, {"Badobe", "&Instal·lar Acrobat"},
                                        {"BJava", "Instal·lar &Java"}, {"Bbuscar", "Cercar &ruta de la màquina virtual Java"}})
        EXPECT_EQ(dialog.findChild<QPushButton *>(QString::fromLatin1(name))->text(), QString::fromUtf8(caption)) << name;
}

// With no configuration file the dialog still opens, with an empty field.
TEST_F(JavaTest, WithoutConfigurationTheFieldIsEmpty)
{
    TFJava dialog;
    EXPECT_TRUE(dialog.Edit1()->text().isEmpty());
}

struct AcceptarCase
{
    const char *what;
    bool configuracion;
    // Full paths are checked on disk.
    const char *ruta; // nullptr: an installed runtime's program
    bool guardada;
    bool aviso;       // "Introduce una ruta completa correcta."
};

class AcceptarCases : public JavaTest, public testing::WithParamInterface<AcceptarCase>
{
};

TEST_P(AcceptarCases, StoresAnExistingProgramOrTheBareName)
{
    // Bare program names are stored as typed, with no disk check.
    const AcceptarCase &caso = GetParam();
    if (caso.configuracion)
        escribirConfiguracion();
    // A null ruta stands for an existing program, so only the disk check decides the cases that
    // give a path.
    const QString ruta = caso.ruta ? QString::fromUtf8(caso.ruta) : instalarJava(kJre, QStringLiteral("17"));
    TFJava dialog;
    dialog.Edit1()->setText(ruta);
    dialog.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();

    // The result is Accepted only when the path was stored.
    EXPECT_EQ(dialog.result(), caso.guardada ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(prompt.messages, caso.aviso ? QStringList{QStringLiteral("Introduce una ruta completa correcta.")} : QStringList());
    if (caso.configuracion) {
        // On refusal the old stored value remains.
        EXPECT_EQ(javaConfigurada(), caso.guardada ? ruta : QStringLiteral("/opt/antic/bin/java"));
        // Storing the Java path rewrites the file but keeps the other sections, here the servlet
        // server.
        EXPECT_EQ(Configuracion::Leer().Get_servlet().Get_servidor(), QStringLiteral("tramits.example"));
    } else {
        // With no configuration, accepting neither creates a file nor shows the warning, and the
        // dialog ends Rejected.
        EXPECT_FALSE(Configuracion::Existe());
    }
}

// "/usr" exists but is a folder, so it is refused like a missing program; an empty field is
// refused too.
INSTANTIATE_TEST_SUITE_P(
    Acceptar, AcceptarCases,
    testing::Values(
        AcceptarCase{"ExistingProgram", true, nullptr, true, false},
        AcceptarCase{"BareName", true, "java", true, false},
        AcceptarCase{"BareNameOfOlderSettings", true, "java.exe", true, false},
        AcceptarCase{"MissingProgram", true, "/no/hi/es/bin/java", false, true},
        AcceptarCase{"Folder", true, "/usr", false, true},
        AcceptarCase{"Empty", true, "", false, true},
        AcceptarCase{"NoConfigurationStoresNothing", false, nullptr, false, false}),
    [](const testing::TestParamInfo<AcceptarCase> &info) { return std::string(info.param.what); });

// Cancel leaves the stored path as it was, even though the field holds a valid program.
TEST_F(JavaTest, CancelStoresNothing)
{
    escribirConfiguracion();
    TFJava dialog;
    dialog.Edit1()->setText(instalarJava(kJre, QStringLiteral("17")));
    dialog.findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(javaConfigurada(), QStringLiteral("/opt/antic/bin/java"));
}

// No configuration is written here, so the search only fills the field and stores nothing.
TEST_F(JavaTest, SearchPutsTheRuntimeFoundIntoTheField)
{
    const QString java = instalarJava(kJre, QStringLiteral("1.8.0_91"));
    TFJava dialog;
    dialog.findChild<QPushButton *>(QStringLiteral("Bbuscar"))->click();
    EXPECT_EQ(dialog.Edit1()->text(), java);
    EXPECT_TRUE(prompt.messages.isEmpty());
}

// The field keeps what the user typed when nothing is found.
TEST_F(JavaTest, SearchWithoutRuntimeSaysSoAndKeepsTheField)
{
    TFJava dialog;
    dialog.Edit1()->setText(QStringLiteral("java"));
    dialog.findChild<QPushButton *>(QStringLiteral("Bbuscar"))->click();
    EXPECT_EQ(dialog.Edit1()->text(), QStringLiteral("java"));
    EXPECT_EQ(prompt.messages, QStringList{TFJava::kSinJava});
}

// With only a kit registered, startup stores the kit's program path.
TEST_F(JavaTest, StartStoresTheRuntimeFoundSilently)
{
    escribirConfiguracion();
    const QString java = instalarJava(kJdk, QStringLiteral("21"));
    TFJava::RegistrarAlArrancar(nullptr);
    EXPECT_EQ(javaConfigurada(), java);
    EXPECT_TRUE(prompt.messages.isEmpty());
}

// When nothing is found at startup, the kSinJava message is shown and the old configured path
// stays.
TEST_F(JavaTest, StartWithoutRuntimeSaysSoAndStoresNothing)
{
    escribirConfiguracion();
    TFJava::RegistrarAlArrancar(nullptr);
    EXPECT_EQ(prompt.messages, QStringList{TFJava::kSinJava});
    EXPECT_EQ(javaConfigurada(), QStringLiteral("/opt/antic/bin/java"));
}

// Plain bytes at the configuration path cannot be read back, and the action reports that instead
// of opening the dialog.
TEST_F(JavaTest, DamagedConfigurationIsReportedByTheAction)
{
    escribir(Configuracion::Ruta(), "not enciphered at all");
    TFPrincipal main;
    QAction *action = main.accion(QStringLiteral("Action3"));
    // Checks that the action is enabled so that trigger() really runs it; a disabled action would
    // ignore the trigger.
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages.first().startsWith(QStringLiteral("ERROR al leer el fichero de configuración:")));
}

TEST_F(JavaTest, ActionOpensTheSettingsModallyAndStoresWhatIsAccepted)
{
    escribirConfiguracion();
    const QString java = instalarJava(kJre, QStringLiteral("17"));
    TFPrincipal main;
    // The queued callback runs in place of the modal loop: it searches, accepts and returns the
    // dialog's result as the exec result.
    prompt.dialogs.push_back([](QDialog *dialog) {
        EXPECT_TRUE(qobject_cast<TFJava *>(dialog));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Configuració"));
        dialog->findChild<QPushButton *>(QStringLiteral("Bbuscar"))->click();
        dialog->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
        return dialog->result();
    });
    main.accion(QStringLiteral("Action3"))->trigger();
    // An empty queue shows the action went through the prompt's modal path and used the callback.
    EXPECT_TRUE(prompt.dialogs.empty());
    EXPECT_EQ(javaConfigurada(), java);
}

struct DescargaCase
{
    const char *boton;
    const char *configuracion; // "descarregues.cfg"; nullptr: none
    const char *abre;          // nullptr: refused with a message
    const char *rebutjada;     // the refused address as the message quotes it; nullptr: no setting file
};

class DescargaCases : public JavaTest, public testing::WithParamInterface<DescargaCase>
{
};

// The first line of descarregues.cfg is the PDF viewer address (Badobe) and the second is the Java
// address (BJava).
TEST_P(DescargaCases, OpensTheConfiguredWebPageOnly)
{
    if (GetParam().configuracion)
        escribir(carpetaPrograma.file(QStringLiteral("descarregues.cfg")), GetParam().configuracion);
    UrlRecorder recorder;
    TFJava dialog;
    dialog.findChild<QPushButton *>(QString::fromLatin1(GetParam().boton))->click();
    if (GetParam().abre) {
        EXPECT_EQ(recorder.opened, QList<QUrl>{QUrl(QString::fromLatin1(GetParam().abre))});
        EXPECT_TRUE(prompt.messages.isEmpty());
    } else {
        EXPECT_TRUE(recorder.opened.isEmpty());
        // The refusal message names which address was rejected, according to the button.
        const QString quina = QString::fromLatin1(GetParam().boton) == QLatin1String("BJava") ? QStringLiteral("de descàrrega de Java")
                                                                                               : QStringLiteral("de descàrrega del visor PDF");
        // A file that exists but has a bad or missing line is quoted as configured (an absent
        // second line quotes ""); a missing file gives the cannot-open message.
        const QString missatge = GetParam().rebutjada
                                     ? QStringLiteral("L'adreça %1 configurada no és vàlida: \"%2\".").arg(quina, QString::fromUtf8(GetParam().rebutjada))
                                     : cannotOpenMessage(carpetaPrograma.file(QStringLiteral("descarregues.cfg")));
        EXPECT_EQ(prompt.messages, QStringList{missatge});
    }
}

// Line endings are dropped, whether LF or CRLF. A file: address is refused and not opened. No name
// generator is given, so the cases are numbered.
INSTANTIATE_TEST_SUITE_P(
    Descargas, DescargaCases,
    testing::Values(
        DescargaCase{"Badobe", "https://visor.example/pdf\nhttps://java.example/\n", "https://visor.example/pdf"},
        DescargaCase{"BJava", "https://visor.example/pdf\r\nhttps://java.example/baixada\r\n", "https://java.example/baixada"},
        DescargaCase{"BJava", "https://visor.example/pdf\n", nullptr, ""},
        DescargaCase{"Badobe", "file:///usr/bin/xterm\nhttps://java.example/\n", nullptr, "file:///usr/bin/xterm"},
        DescargaCase{"Badobe", nullptr, nullptr, nullptr}));

} // namespace
