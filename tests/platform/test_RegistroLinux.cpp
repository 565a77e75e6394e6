/*
 * Checks that RegistroLinux answers registry-style questions under HKEY_LOCAL_MACHINE, about Java
 * runtimes and a PDF viewer, from what it finds on a Linux machine. MaquinaFalsa builds that
 * machine in a QTemporaryDir: shell scripts posing as java that print their properties on stderr,
 * desktop entries and mimeapps.list files, plus the config and data folders that VisorPdf::buscar
 * and VisorPdf::orden search. Parameterised suites cover which desktop entry is chosen and how its
 * Exec line becomes an argument list. The RegistroLinux tests build it from a list of java paths
 * and those folders, then check the JavaSoft and Adobe keys, including after Releer and after
 * adelantar.
 */
#include "platform/JavaInstalado.h"
#include "platform/RegistroLinux.h"
#include "platform/VisorPdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr auto HKLM = ClaveRaiz::HKEY_LOCAL_MACHINE;

// A machine in a temporary folder: runtime programs, desktop entries and application choices.
class MaquinaFalsa
{
public:
    // An empty relative path gives the temporary folder itself, which is what the tests put in
    // place of "<m>".
    QString ruta(const QString &relativa) const { return m_carpeta.filePath(relativa); }

    void escribir(const QString &relativa, const QByteArray &contenido, bool ejecutable = false) const
    {
        const QString destino = ruta(relativa);
        // Parent folders are made first so nested paths such as "share/applications/x.desktop" can
        // be opened; an ASSERT_TRUE failure returns only from this method.
        QDir().mkpath(QFileInfo(destino).absolutePath());
        QFile fichero(destino);
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
        fichero.write(contenido);
        fichero.close();
        // The owner's execute bit is added after the file is closed, so the scripts can be run as
        // programs.
        if (ejecutable)
            fichero.setPermissions(fichero.permissions() | QFileDevice::ExeOwner);
    }

    // A runtime that lists its properties on its error output, as the real one does.
    QString java(const QString &carpeta, const QString &version, const QString &especificacion, bool compilador) const
    {
        // The script prints a "Property settings" block with java.home (%1),
        // java.specification.version (%2) and java.version (%3), then a version line. A bin/javac
        // is written beside it only when compilador is true, which the tests tie to the
        // Development Kit key. The return value is the path of bin/java.
        const QString home = ruta(carpeta);
        escribir(carpeta + QStringLiteral("/bin/java"),
                 QStringLiteral("#!/bin/sh\ncat >&2 <<FIN\nProperty settings:\n    file.encoding = UTF-8\n"
                                "    java.home = %1\n    java.specification.version = %2\n    java.version = %3\n\n"
                                "openjdk version \"%3\"\nFIN\n")
                     .arg(home, especificacion, version)
                     .toUtf8(),
                 true);
        if (compilador)
            escribir(carpeta + QStringLiteral("/bin/javac"), "#!/bin/sh\n", true);
        return home + QStringLiteral("/bin/java");
    }

    VisorPdf::Carpetas carpetas() const
    {
        // Two groups: the config folder, then the data folders local and share. The cases show a
        // mimeapps.list in config overriding the one in share.
        return {{ruta(QStringLiteral("config"))}, {ruta(QStringLiteral("local")), ruta(QStringLiteral("share"))}};
    }

private:
    QTemporaryDir m_carpeta;
};

struct CasoVisor {
    const char *caso;
    // Files relative to the machine folder; "<m>" stands for its path.
    std::vector<std::pair<QString, QString>> ficheros;
    QString esperado; // relative to the machine folder; empty for none
};

class BuscarVisorPdf : public testing::TestWithParam<CasoVisor> {};

TEST_P(BuscarVisorPdf, FindsTheDesktopsChoice)
{
    MaquinaFalsa maquina;
    // Three runnable programs that desktop entries can point at; bin/no-existe is never written,
    // so an entry naming it points at nothing.
    maquina.escribir(QStringLiteral("bin/lector"), "#!/bin/sh\n", true);
    maquina.escribir(QStringLiteral("bin/visor"), "#!/bin/sh\n", true);
    maquina.escribir(QStringLiteral("bin/otro"), "#!/bin/sh\n", true);
    for (const auto &[relativa, contenido] : GetParam().ficheros) {
        QString texto = contenido;
        // Each "<m>" becomes the machine folder's path, so Exec lines name programs inside it.
        maquina.escribir(relativa, texto.replace(QStringLiteral("<m>"), maquina.ruta(QString())).toUtf8());
    }
    // An empty expected value means buscar must return an empty string.
    const QString esperado = GetParam().esperado.isEmpty() ? QString() : maquina.ruta(GetParam().esperado);
    EXPECT_EQ(VisorPdf::buscar(maquina.carpetas()), esperado);
}

// kVisor quotes its program and puts an option before %U, and lists two MIME types; kLector uses
// %f and lists only application/pdf.
const QString kVisor = QStringLiteral("[Desktop Entry]\nName=Visor\nExec=\"<m>/bin/visor\" --nova %U\nMimeType=image/png;application/pdf;\n");
const QString kLector = QStringLiteral("[Desktop Entry]\nName=Lector\nExec=<m>/bin/lector %f\nMimeType=application/pdf;\n");

// UsersDefaultWins: config's default names falta.desktop, which has no entry, then lector.desktop,
// and this beats share's default and the Added Associations line; the text/plain default plays no
// part. SystemDefault: with no user default, share's default visor is found in local/applications.
// AnyPdf: with no default at all, the entry listing application/pdf is taken. Hidden: a is hidden
// and b names a missing program, so c's lector is taken. NoPdf: nothing matches, giving an empty
// string.
INSTANTIATE_TEST_SUITE_P(
    Casos, BuscarVisorPdf,
    testing::Values(
        CasoVisor{"UsersDefaultWins",
                  {{QStringLiteral("share/applications/visor.desktop"), kVisor},
                   {QStringLiteral("share/applications/lector.desktop"), kLector},
                   {QStringLiteral("share/applications/mimeapps.list"), QStringLiteral("[Default Applications]\napplication/pdf=visor.desktop\n")},
                   {QStringLiteral("config/mimeapps.list"),
                    QStringLiteral("[Added Associations]\napplication/pdf=visor.desktop\n[Default Applications]\n"
                                   "text/plain=visor.desktop\napplication/pdf=falta.desktop;lector.desktop;\n")}},
                  QStringLiteral("bin/lector")},
        CasoVisor{"SystemDefaultWhenTheUserNamesNone",
                  {{QStringLiteral("share/applications/lector.desktop"), kLector},
                   {QStringLiteral("local/applications/visor.desktop"), kVisor},
                   {QStringLiteral("share/applications/mimeapps.list"), QStringLiteral("[Default Applications]\napplication/pdf=visor.desktop\n")}},
                  QStringLiteral("bin/visor")},
        CasoVisor{"AnyPdfApplicationWithoutDefault",
                  {{QStringLiteral("share/applications/visor.desktop"), kVisor},
                   {QStringLiteral("share/applications/texto.desktop"),
                    QStringLiteral("[Desktop Entry]\nExec=<m>/bin/otro\nMimeType=text/plain;\n")}},
                  QStringLiteral("bin/visor")},
        CasoVisor{"HiddenOrMissingProgramsAreSkipped",
                  {{QStringLiteral("share/applications/a.desktop"),
                    QStringLiteral("[Desktop Entry]\nExec=<m>/bin/otro\nHidden=true\nMimeType=application/pdf;\n")},
                   {QStringLiteral("share/applications/b.desktop"),
                    QStringLiteral("[Desktop Entry]\nExec=<m>/bin/no-existe\nMimeType=application/pdf;\n")},
                   {QStringLiteral("share/applications/c.desktop"), kLector},
                   {QStringLiteral("config/mimeapps.list"), QStringLiteral("[Default Applications]\napplication/pdf=a.desktop;b.desktop\n")}},
                  QStringLiteral("bin/lector")},
        CasoVisor{"NoPdfApplication",
                  {{QStringLiteral("share/applications/texto.desktop"),
                    QStringLiteral("[Desktop Entry]\nExec=<m>/bin/otro\nMimeType=text/plain;\n")}},
                  QString()}),
    [](const testing::TestParamInfo<CasoVisor> &info) { return std::string(info.param.caso); });

struct CasoOrden {
    const char *caso;
    const char *exec; // "<m>" stands for the machine folder
    QStringList argumentos; // after the program; "<pdf>" stands for the file
};

class OrdenVisorPdf : public testing::TestWithParam<CasoOrden> {};

// The viewer is started as its desktop entry says, with the file in place of its field code.
TEST_P(OrdenVisorPdf, PutsTheFileWhereTheDesktopEntrySays)
{
    MaquinaFalsa maquina;
    maquina.escribir(QStringLiteral("bin/visor"), "#!/bin/sh\n", true);
    // The case's Exec line goes into the machine's only PDF entry, so orden must take its command
    // from it.
    QString entrada = QStringLiteral("[Desktop Entry]\nExec=") + QString::fromUtf8(GetParam().exec) + QStringLiteral("\nMimeType=application/pdf;\n");
    maquina.escribir(QStringLiteral("share/applications/visor.desktop"), entrada.replace(QStringLiteral("<m>"), maquina.ruta(QString())).toUtf8());
    // The path holds a space, so the expected list shows it passed as one argument, neither split
    // nor quoted.
    const QString pdf = QStringLiteral("/tmp/PDF/Esborrany_prova 1.pdf");
    // The program comes first, without the quotes some Exec lines put around it, then the case's
    // arguments with "<pdf>" replaced by the file.
    QStringList esperado{maquina.ruta(QStringLiteral("bin/visor"))};
    for (const QString &argumento : GetParam().argumentos)
        esperado.append(argumento == QLatin1String("<pdf>") ? pdf : argumento);
    EXPECT_EQ(VisorPdf::orden(maquina.carpetas(), pdf), esperado);
}

// %f and %U are replaced by the file; with no field code the file is added at the end; %i, %c and
// %k vanish and "%%" becomes one "%", while with %F the file still comes last.
INSTANTIATE_TEST_SUITE_P(
    Casos, OrdenVisorPdf,
    testing::Values(CasoOrden{"OneFile", "<m>/bin/visor %f", {QStringLiteral("<pdf>")}},
                    CasoOrden{"UrlsAfterOptions", "\"<m>/bin/visor\" --nova %U", {QStringLiteral("--nova"), QStringLiteral("<pdf>")}},
                    CasoOrden{"NoFieldCodeTakesTheFileAtTheEnd", "<m>/bin/visor --unica", {QStringLiteral("--unica"), QStringLiteral("<pdf>")}},
                    CasoOrden{"OtherCodesAreDroppedAndPercentKept", "<m>/bin/visor %i %c -z 100%% %k %F",
                              {QStringLiteral("-z"), QStringLiteral("100%"), QStringLiteral("<pdf>")}}),
    [](const testing::TestParamInfo<CasoOrden> &info) { return std::string(info.param.caso); });

TEST(OrdenVisorPdfSinVisor, IsEmptyWithoutAViewer)
{
    MaquinaFalsa maquina;
    // With no desktop entry at all the command is an empty list, not a list holding only the file.
    EXPECT_TRUE(VisorPdf::orden(maquina.carpetas(), QStringLiteral("/tmp/a.pdf")).isEmpty());
}

TEST(RegistroLinux, AnswersTheRuntimeAndViewerKeysFromTheMachine)
{
    MaquinaFalsa maquina;
    const QString java = maquina.java(QStringLiteral("jvm/java-17"), QStringLiteral("17.0.15"), QStringLiteral("17"), true);
    maquina.escribir(QStringLiteral("bin/visor"), "#!/bin/sh\n", true);
    maquina.escribir(QStringLiteral("share/applications/visor.desktop"),
                     QStringLiteral("[Desktop Entry]\nExec=%1 %U\nMimeType=application/pdf;\n").arg(maquina.ruta(QStringLiteral("bin/visor"))).toUtf8());
    // Looked at on the first question, or in the background before it: the same answers.
    for (const bool adelantado : {false, true}) {
        SCOPED_TRACE(adelantado ? "in the background" : "on the first question");
        // The runtime list tries a missing no-java path before the script; a new registry is built
        // on each pass, so both ways start from the same machine.
        const RegistroLinux registro({{maquina.ruta(QStringLiteral("no-java")), java}, maquina.carpetas()});
        if (adelantado)
            registro.adelantar();

        EXPECT_TRUE(registro.ExisteClave(HKLM, QStringLiteral("\\SOFTWARE\\JavaSoft")));
        for (const QString &producto : {QStringLiteral("Java Runtime Environment"), QStringLiteral("Java Development Kit")}) {
            const QString clave = QStringLiteral("\\SOFTWARE\\JavaSoft\\") + producto;
            QVariant version;
            EXPECT_TRUE(registro.LeerValorRegistro(HKLM, clave, QStringLiteral("CurrentVersion"), version));
            // CurrentVersion is the specification version "17", and the subkeys list it and then
            // the full version "17.0.15"; both products give the same answers because this runtime
            // has a javac.
            EXPECT_EQ(version, QStringLiteral("17"));
            EXPECT_EQ(registro.SubclavesRegistro(HKLM, clave), (QStringList{QStringLiteral("17"), QStringLiteral("17.0.15")}));
            QVariant home;
            // The trailing backslash on the key path is accepted, and JavaHome is the folder above
            // bin/java.
            EXPECT_TRUE(registro.LeerValorRegistro(HKLM, clave + QStringLiteral("\\17.0.15\\"), QStringLiteral("JavaHome"), home));
            EXPECT_EQ(home, maquina.ruta(QStringLiteral("jvm/java-17")));
        }

        // A viewer appears as the full Acrobat product with the single version key "0.0", never as
        // Reader; its InstallPath default value (empty value name) is the folder holding the
        // program, here bin.
        EXPECT_FALSE(registro.ExisteClave(HKLM, QStringLiteral("\\SOFTWARE\\Adobe\\Acrobat Reader")));
        EXPECT_EQ(registro.SubclavesRegistro(HKLM, QStringLiteral("\\SOFTWARE\\Adobe\\Acrobat")), QStringList{QStringLiteral("0.0")});
        QVariant carpeta;
        EXPECT_TRUE(registro.LeerValorRegistro(HKLM, QStringLiteral("\\SOFTWARE\\Adobe\\Adobe Acrobat\\0.0\\InstallPath\\"), QString(), carpeta));
        EXPECT_EQ(carpeta, maquina.ruta(QStringLiteral("bin")));
    }
}

TEST(RegistroLinux, AViewerInstalledWhileTheProgramRunsIsFoundWhenTheMachineIsReadAgain)
{
    MaquinaFalsa maquina;
    // An empty runtime list and no desktop entries: no Adobe key at first. Releer, callable on a
    // const object, makes the later question see the entry written afterwards.
    const RegistroLinux registro({{}, maquina.carpetas()});
    EXPECT_FALSE(registro.ExisteClave(HKLM, QStringLiteral("\\SOFTWARE\\Adobe")));

    maquina.escribir(QStringLiteral("bin/visor"), "#!/bin/sh\n", true);
    maquina.escribir(QStringLiteral("share/applications/visor.desktop"),
                     QStringLiteral("[Desktop Entry]\nExec=%1 %U\nMimeType=application/pdf;\n").arg(maquina.ruta(QStringLiteral("bin/visor"))).toUtf8());
    registro.Releer();
    QVariant carpeta;
    EXPECT_TRUE(registro.LeerValorRegistro(HKLM, QStringLiteral("\\SOFTWARE\\Adobe\\Adobe Acrobat\\0.0\\InstallPath\\"), QString(), carpeta));
    EXPECT_EQ(carpeta, maquina.ruta(QStringLiteral("bin")));
}

TEST(RegistroLinux, RuntimeWithoutCompilerAndNoViewerGiveOnlyTheRuntimeKey)
{
    MaquinaFalsa maquina;
    const QString java = maquina.java(QStringLiteral("jvm/java-8"), QStringLiteral("1.8.0_402"), QStringLiteral("1.8"), false);
    // Without a javac only the Runtime Environment key exists; with no desktop entry there is no
    // Adobe key either.
    const RegistroLinux registro({{java}, maquina.carpetas()});

    EXPECT_EQ(registro.SubclavesRegistro(HKLM, QStringLiteral("\\SOFTWARE\\JavaSoft")), QStringList{QStringLiteral("Java Runtime Environment")});
    EXPECT_EQ(registro.SubclavesRegistro(HKLM, QStringLiteral("\\SOFTWARE\\JavaSoft\\Java Runtime Environment")),
              (QStringList{QStringLiteral("1.8"), QStringLiteral("1.8.0_402")}));
    EXPECT_FALSE(registro.ExisteClave(HKLM, QStringLiteral("\\SOFTWARE\\Adobe")));
}

TEST(RegistroLinux, NoRuntimeGivesNoJavaKey)
{
    MaquinaFalsa maquina;
    // A program that is not a runtime answers nothing useful.
    maquina.escribir(QStringLiteral("bin/java"), "#!/bin/sh\necho hola >&2\n", true);
    // One path runs but prints no property block, the other does not exist; neither gives a
    // JavaSoft key.
    const RegistroLinux registro({{maquina.ruta(QStringLiteral("bin/java")), maquina.ruta(QStringLiteral("falta/java"))}, maquina.carpetas()});
    EXPECT_FALSE(registro.ExisteClave(HKLM, QStringLiteral("\\SOFTWARE\\JavaSoft")));
}

// The machine's own runtime, which the build itself needs, is found and points at a real program.
TEST(RegistroLinux, FindsThisMachinesRuntime)
{
    // Default-constructed, so it searches the real machine; ASSERT_TRUE stops the test when no
    // version is found, since the JavaHome key is built from that version.
    const RegistroLinux registro;
    const QString clave = QStringLiteral("\\SOFTWARE\\JavaSoft\\Java Runtime Environment");
    QVariant version;
    ASSERT_TRUE(registro.LeerValorRegistro(HKLM, clave, QStringLiteral("CurrentVersion"), version));
    QVariant home;
    ASSERT_TRUE(registro.LeerValorRegistro(HKLM, clave + QLatin1Char('\\') + version.toString(), QStringLiteral("JavaHome"), home));
    // The home path is streamed into the failure message to show which folder lacked a runnable
    // bin/java.
    EXPECT_TRUE(QFileInfo(home.toString() + QStringLiteral("/bin/java")).isExecutable()) << home.toString().toStdString();
}

} // namespace
