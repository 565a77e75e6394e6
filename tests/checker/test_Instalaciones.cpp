/*
 * Tests how ObtenerRutaJava and ObtenerRutaAcrobat find an installed program in the registry. Each
 * parameterised case fills a FakeRegistro with the keys of its installation, passes the required
 * version in, and checks the version and path the function writes back through its two reference
 * arguments. A last test builds a RegistroIlegible and deciphers the log to find the failure
 * recorded there.
 */
#include "checker/Instalaciones.h"
#include "checker/Log.h"
#include "core/TCrypto.h"
#include "fakes/FakeRegistro.h"
#include "fakes/RegistroIlegible.h"
#include "QStringPrinter.h"
#include "TempProgramFolder.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

constexpr auto HKLM = ClaveRaiz::HKEY_LOCAL_MACHINE;
const QString kRuntime = QStringLiteral("\\SOFTWARE\\JavaSoft\\Java Runtime Environment");
const QString kKit = QStringLiteral("SOFTWARE\\JavaSoft\\Java Development Kit\\");

struct InstalacionJava {
    const char *version; // "CurrentVersion"; nullptr: the key is absent
    const char *home;    // "JavaHome" of that version; nullptr: none
};

struct CasoJava {
    const char *caso;
    InstalacionJava runtime;
    InstalacionJava kit;
    const char *requerida;
    const char *version;
    const char *ruta;
};

// Writes CurrentVersion under the product key and, when a home is given, JavaHome under product
// plus version; a null version writes nothing, so the product is absent.
void instalar(FakeRegistro &registro, const QString &producto, const InstalacionJava &java)
{
    if (!java.version)
        return;
    registro.PonerValor(HKLM, producto, QStringLiteral("CurrentVersion"), QString::fromUtf8(java.version));
    if (java.home)
        registro.PonerValor(HKLM, producto + QLatin1Char('\\') + QString::fromUtf8(java.version),
                            QStringLiteral("JavaHome"), QString::fromUtf8(java.home));
}

class ObtenerRutaJavaTest : public testing::TestWithParam<CasoJava> {};

TEST_P(ObtenerRutaJavaTest, RuntimeFirstThenKitOnlyWhenTheRuntimeIsTooOld)
{
    const CasoJava &caso = GetParam();
    FakeRegistro registro;
    instalar(registro, kRuntime, caso.runtime);
    instalar(registro, kKit, caso.kit);

    // version works both ways: the required version goes in and the found version comes out.
    QString version = QString::fromUtf8(caso.requerida);
    // ruta starts non-empty, so a case expecting "" proves the function clears it.
    QString ruta = QStringLiteral("left over");
    ObtenerRutaJava(version, ruta);

    EXPECT_EQ(version, QString::fromUtf8(caso.version));
    EXPECT_EQ(ruta, QString::fromUtf8(caso.ruta));
}

// Each case gives the runtime, the kit, the required version, and then the expected version and
// path. The path is JavaHome plus "/bin/java", and the kit is read only when a runtime key exists
// and is too old. Versions are compared as text: "17" beats "1.4" because '7' sorts above '.', but
// "1.10" loses because '1' sorts below '4'. When nothing qualifies, the version can be left as the
// kit's ("1.2") or emptied.
INSTANTIATE_TEST_SUITE_P(
    Casos, ObtenerRutaJavaTest,
    testing::Values(
        CasoJava{"RuntimeNewEnough", {"1.6", "/opt/jre16"}, {nullptr, nullptr}, "1.4", "1.6", "/opt/jre16/bin/java"},
        CasoJava{"RuntimeTooOldKitNewEnough", {"1.3", "/opt/jre13"}, {"1.5", "/opt/jdk15"}, "1.4", "1.5", "/opt/jdk15/bin/java"},
        CasoJava{"KitWithoutRuntimeIsNotConsulted", {nullptr, nullptr}, {"1.5", "/opt/jdk15"}, "1.4", "", ""},
        CasoJava{"RuntimeTooOldNoKit", {"1.3", "/opt/jre13"}, {nullptr, nullptr}, "1.4", "", ""},
        CasoJava{"RuntimeAndKitTooOld", {"1.3", "/opt/jre13"}, {"1.2", "/opt/jdk12"}, "1.4", "1.2", ""},
        CasoJava{"RuntimeWithoutHome", {"1.6", nullptr}, {"1.6", "/opt/jdk16"}, "1.4", "1.6", ""},
        CasoJava{"ModernNumberingAboveOld", {"17", "/usr/lib/jvm/java-17"}, {nullptr, nullptr}, "1.4", "17", "/usr/lib/jvm/java-17/bin/java"},
        // Texts compared character by character: "1.10" sorts below "1.4".
        CasoJava{"ComparedAsText", {"1.10", "/opt/jre110"}, {nullptr, nullptr}, "1.4", "", ""},
        CasoJava{"EqualVersionIsEnough", {"1.4", "/opt/jre14"}, {nullptr, nullptr}, "1.4", "1.4", "/opt/jre14/bin/java"}),
    [](const testing::TestParamInfo<CasoJava> &info) { return std::string(info.param.caso); });

// reader pairs create "Acrobat Reader" version keys with an optional Installer Path; acrobat pairs
// create "Acrobat" version keys, while their InstallPath goes under the separate "Adobe Acrobat"
// key.
struct CasoAcrobat {
    const char *caso;
    std::vector<std::pair<const char *, const char *>> reader;  // version sub-key, Installer "Path"
    std::vector<std::pair<const char *, const char *>> acrobat; // version sub-key, InstallPath default
    const char *requerida;
    const char *version;
    const char *ruta;
};

class ObtenerRutaAcrobatTest : public testing::TestWithParam<CasoAcrobat> {};

TEST_P(ObtenerRutaAcrobatTest, NewestVersionAboveTheRequiredOne)
{
    const CasoAcrobat &caso = GetParam();
    FakeRegistro registro;
    for (const auto &[version, ruta] : caso.reader) {
        const QString clave = QStringLiteral("\\SOFTWARE\\Adobe\\Acrobat Reader\\") + QString::fromUtf8(version);
        // CrearClave makes the version sub-key exist even without a path, so a null path gives a
        // version found without installer data.
        registro.CrearClave(HKLM, clave);
        if (ruta)
            registro.PonerValor(HKLM, clave + QStringLiteral("\\Installer"), QStringLiteral("Path"), QString::fromUtf8(ruta));
    }
    for (const auto &[version, ruta] : caso.acrobat) {
        registro.CrearClave(HKLM, QStringLiteral("\\SOFTWARE\\Adobe\\Acrobat\\") + QString::fromUtf8(version));
        if (ruta)
            registro.PonerValor(HKLM, QStringLiteral("\\SOFTWARE\\Adobe\\Adobe Acrobat\\") + QString::fromUtf8(version) + QStringLiteral("\\InstallPath"),
                                QString(), QString::fromUtf8(ruta));
    }

    QString version = QString::fromUtf8(caso.requerida);
    QString ruta;
    ObtenerRutaAcrobat(version, ruta);

    EXPECT_EQ(version, QString::fromUtf8(caso.version));
    EXPECT_EQ(ruta, QString::fromUtf8(caso.ruta));
}

// Reader paths are Installer Path plus "Reader/AcroRd32.exe", and full-product paths are
// InstallPath plus "/Acrobat.exe". The newest sub-key above the required version wins: 7.0 among
// 6.0, 7.0 and 5.0. With none above, the required version's own key is read, so 5.0 gives /r5/;
// without that key the version stays as required and the path is empty.
INSTANTIATE_TEST_SUITE_P(
    Casos, ObtenerRutaAcrobatTest,
    testing::Values(
        CasoAcrobat{"ReaderNewestSubKey", {{"6.0", "/r6/"}, {"7.0", "/r7/"}, {"5.0", "/r5/"}}, {}, "5.0", "7.0", "/r7/Reader/AcroRd32.exe"},
        CasoAcrobat{"ReaderNoneAboveReadsTheRequiredKey", {{"4.0", "/r4/"}, {"5.0", "/r5/"}}, {}, "5.0", "5.0", "/r5/Reader/AcroRd32.exe"},
        CasoAcrobat{"ReaderNoneAboveAndNoRequiredKey", {{"4.0", "/r4/"}}, {}, "5.0", "5.0", ""},
        CasoAcrobat{"ReaderWithoutInstallerPath", {{"7.0", nullptr}}, {}, "5.0", "7.0", ""},
        CasoAcrobat{"EmptyRequiredMeansAnyVersion", {{"7.0", "/r7/"}}, {}, "", "7.0", "/r7/Reader/AcroRd32.exe"},
        // The reader key alone decides: the full product is looked at only without it.
        CasoAcrobat{"ReaderKeyHidesTheFullProduct", {{"4.0", "/r4/"}}, {{"8.0", "/a8"}}, "5.0", "5.0", ""},
        CasoAcrobat{"FullProduct", {}, {{"8.0", "/a8"}, {"9.0", "/a9"}}, "5.0", "9.0", "/a9/Acrobat.exe"},
        CasoAcrobat{"FullProductTooOld", {}, {{"4.0", "/a4"}}, "5.0", "5.0", ""},
        CasoAcrobat{"NothingInstalled", {}, {}, "5.0", "5.0", ""}),
    [](const testing::TestParamInfo<CasoAcrobat> &info) { return std::string(info.param.caso); });

TEST(ObtenerRutaAcrobat, RegistryErrorGivesNoPathAndALogEntry)
{
    // The folder gives the log a place to live, at log/log.bd inside it.
    TempProgramFolder carpeta;
    RegistroIlegible registro;
    QString version = QStringLiteral("5.0");
    QString ruta = QStringLiteral("left over");

    ObtenerRutaAcrobat(version, ruta);

    EXPECT_TRUE(ruta.isEmpty());
    const QByteArray log = TCrypto().DesencriptarFicheroStream(carpeta.file(QStringLiteral("log/log.bd")));
    // Each entry starts with a timestamp, so only the ending is compared.
    EXPECT_TRUE(log.endsWith(": Error en ObtenerRutaAcrobat: registre il\xB7legible")) << log.constData();
}

} // namespace
