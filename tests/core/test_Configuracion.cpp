/*
 * Exercises Configuracion, which keeps the program settings as an XML document enciphered with
 * TCrypto in the file named by Configuracion::Ruta(). Each test sets up a TempProgramFolder, whose
 * folder ends up holding that file, and seeds it with TCrypto().EncriptarStreamAFichero or raw
 * bytes. The tests then call Leer to read the tree and Modificar to edit it through a callback,
 * and inspect the bytes on disk. They check five things: edits survive a round trip, reading never
 * writes, an edit that changes nothing leaves the file alone, damaged files raise a read error
 * without being altered, and the shipped file opens with the shipped passphrase.
 */
#include "core/AppError.h"
#include "core/Configuracion.h"
#include "core/Passphrase.h"
#include "core/TCrypto.h"
#include "TempProgramFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Uxmlini;

namespace {

// Plain document with every branch the tests read; the servlet values let the tests see that
// fields nobody edits survive a write.
const QByteArray kConfiguracion =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ini>"
    "<proxy><activo>no</activo><server/><pport/><autentificacion>no</autentificacion><user/><pwd/></proxy>"
    "<servlet><servidor>tramits.example</servidor><puerto>443</puerto><obtener>/codi</obtener>"
    "<procesar>/presentar</procesar><registrar>/registre</registrar><datosempresa>/empresa</datosempresa>"
    "<modo>False</modo></servlet>"
    "<acrobat><valor/></acrobat><java><valor/></java></ini>";

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// earlier read of the same missing file.
QByteArray leerBytes(const QString &ruta)
{
    QFile fichero(ruta);
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper only ends the helper, not the calling test.
void escribirBytes(const QString &ruta, const QByteArray &bytes)
{
    QFile fichero(ruta);
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.write(bytes);
}

// The callback gets a const tree, yet its setters reach the saved file. Afterwards the folder must
// hold only the enciphered file.
TEST(Configuracion, ReadChangedAndWrittenBackEnciphered)
{
    TempProgramFolder carpeta;
    TCrypto().EncriptarStreamAFichero(kConfiguracion, Configuracion::Ruta());

    Configuracion::Modificar([](const TXMLIniType &ini) {
        const TXMLProxyType proxy = ini.Get_proxy();
        proxy.Set_activo(QStringLiteral("si"));
        proxy.Set_server(QStringLiteral("proxy.empresa.cat"));
        proxy.Set_pport(QStringLiteral("3128"));
        proxy.Set_autentificacion(QStringLiteral("si"));
        // The non-ASCII user name and the password with & and < check that text and XML escaping
        // survive encipher, write and read.
        proxy.Set_user(QStringLiteral("usuària"));
        proxy.Set_pwd(QStringLiteral("clau secreta & <més>"));
        ini.Get_java().Set_valor(QStringLiteral("/usr/lib/jvm/java-17/bin/java"));
    });

    const TXMLIniType ini = Configuracion::Leer();
    EXPECT_EQ(ini.Get_proxy().Get_activo(), QStringLiteral("si"));
    EXPECT_EQ(ini.Get_proxy().Get_server(), QStringLiteral("proxy.empresa.cat"));
    EXPECT_EQ(ini.Get_proxy().Get_user(), QStringLiteral("usuària"));
    EXPECT_EQ(ini.Get_proxy().Get_pwd(), QStringLiteral("clau secreta & <més>"));
    EXPECT_EQ(ini.Get_java().Get_valor(), QStringLiteral("/usr/lib/jvm/java-17/bin/java"));
    // What the settings cannot change is carried over.
    EXPECT_EQ(ini.Get_servlet().Get_procesar(), QStringLiteral("/presentar"));
    EXPECT_EQ(ini.Get_servlet().Get_datosempresa(), QStringLiteral("/empresa"));
    EXPECT_EQ(ini.Get_servlet().Get_modo(), QStringLiteral("False"));

    // The folder holds the enciphered file alone: no plain or temporary copy, no password in clear.
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("conf.bd")});
    // Neither the root tag nor the password may appear in the raw bytes.
    const QByteArray enDisco = leerBytes(Configuracion::Ruta());
    EXPECT_FALSE(enDisco.contains("<ini"));
    EXPECT_FALSE(enDisco.contains("secreta"));
}

// The document lacks the proxy branch entirely; Leer must give empty strings for the missing
// leaves without adding them to the file.
TEST(Configuracion, ReadingWritesNothingEvenWhenLeavesAreMissing)
{
    TempProgramFolder carpeta;
    TCrypto().EncriptarStreamAFichero("<ini><servlet><modo>True</modo></servlet></ini>", Configuracion::Ruta());
    const QByteArray antes = leerBytes(Configuracion::Ruta());

    const TXMLIniType ini = Configuracion::Leer();
    EXPECT_EQ(ini.Get_proxy().Get_activo(), QString());
    EXPECT_EQ(ini.Get_servlet().Get_modo(), QStringLiteral("True"));

    EXPECT_EQ(leerBytes(Configuracion::Ruta()), antes);
}

// Every write enciphers the file anew (new salt): a change that leaves the content as it was does
// not touch the file, so that a start-up that finds the same Java runtime writes nothing.
TEST(Configuracion, ChangeToTheSameContentWritesNothing)
{
    TempProgramFolder carpeta;
    TCrypto().EncriptarStreamAFichero(kConfiguracion, Configuracion::Ruta());
    Configuracion::Modificar([](const TXMLIniType &ini) { ini.Get_java().Set_valor(QStringLiteral("/usr/bin/java")); });
    const QByteArray escrita = leerBytes(Configuracion::Ruta());

    Configuracion::Modificar([](const TXMLIniType &ini) { ini.Get_java().Set_valor(QStringLiteral("/usr/bin/java")); });
    EXPECT_EQ(leerBytes(Configuracion::Ruta()), escrita);

    // A real change must be written and read back.
    Configuracion::Modificar([](const TXMLIniType &ini) { ini.Get_java().Set_valor(QStringLiteral("/opt/java/bin/java")); });
    EXPECT_NE(leerBytes(Configuracion::Ruta()), escrita);
    EXPECT_EQ(Configuracion::Leer().Get_java().Get_valor(), QStringLiteral("/opt/java/bin/java"));
}

// One damaged-file case; when `existe` is false no file is created at all.
struct Danada {
    const char *caso;
    bool existe;
    QByteArray bytes;     // written as they are
    QByteArray enclaro;   // enciphered when `bytes` is empty
};

class ConfiguracionDanada : public testing::TestWithParam<Danada> {};

// Leer must throw with the fixed header followed by a cause. Modificar must throw without running
// its callback, Existe must still report what was set up, and the file bytes must stay as they
// were.
TEST_P(ConfiguracionDanada, GivesTheReadErrorAndKeepsTheFile)
{
    TempProgramFolder carpeta;
    const Danada &caso = GetParam();
    if (caso.existe) {
        if (caso.bytes.isEmpty())
            TCrypto().EncriptarStreamAFichero(caso.enclaro, Configuracion::Ruta());
        else
            escribirBytes(Configuracion::Ruta(), caso.bytes);
    }
    // For the missing case both reads give an empty array.
    const QByteArray antes = leerBytes(Configuracion::Ruta());
    const QString cabecera = QStringLiteral("ERROR al leer el fichero de configuración:\n");

    try {
        Configuracion::Leer();
        FAIL() << "no error";
    } catch (const EAppError &error) {
        EXPECT_TRUE(error.message().startsWith(cabecera)) << error.message().toStdString();
        EXPECT_GT(error.message().size(), cabecera.size()) << "the cause is missing";
    }

    bool cambiada = false;
    EXPECT_THROW(Configuracion::Modificar([&](const TXMLIniType &) { cambiada = true; }), EAppError);
    EXPECT_FALSE(cambiada);
    EXPECT_EQ(Configuracion::Existe(), caso.existe);
    EXPECT_EQ(leerBytes(Configuracion::Ruta()), antes);
}

// The cases are: no file; 10 bytes, too short for a header; plain XML that was never enciphered;
// an enciphered document cut in half; and a well-formed enciphered document with another root.
INSTANTIATE_TEST_SUITE_P(
    Casos, ConfiguracionDanada,
    testing::Values(Danada{"Missing", false, {}, {}},
                    Danada{"ShorterThanItsHeader", true, QByteArray(10, 'x'), {}},
                    Danada{"PlainText", true, kConfiguracion, {}},
                    Danada{"CutShort", true, {}, kConfiguracion.left(kConfiguracion.size() / 2)},
                    Danada{"AnotherDocument", true, {}, "<Movrel><java/></Movrel>"}),
    [](const testing::TestParamInfo<Danada> &info) { return std::string(info.param.caso); });

// The configuration shipped with the program reaches the agency's server over HTTPS, directly.
TEST(Configuracion, ShippedFileIsReadable)
{
    // Uses the shipped conf.bd and its passphrase. The failure inside the try block is ADD_FAILURE
    // rather than FAIL, so the passphrase is always restored before an ASSERT can leave the test
    // and affect later tests.
    TempProgramFolder carpeta;
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVEX_DIST_DIR "/conf.bd"), Configuracion::Ruta()));
    // Keeps the passphrase the other tests encipher with.
    const QByteArray pruebas = Passphrase::current();
    Passphrase::setCurrent(Passphrase::load(QStringLiteral(TAVEX_DIST_DIR "/passphrase.cfg")));
    std::optional<TXMLIniType> ini;
    try {
        ini = Configuracion::Leer();
    } catch (const EAppError &error) {
        ADD_FAILURE() << error.message().toStdString();
    }
    Passphrase::setCurrent(pruebas);
    ASSERT_TRUE(ini.has_value());

    EXPECT_EQ(ini->Get_proxy().Get_activo(), QStringLiteral("no"));
    EXPECT_EQ(ini->Get_servlet().Get_modo(), QStringLiteral("False"));
    EXPECT_EQ(ini->Get_servlet().Get_puerto(), QStringLiteral("443"));
    // Only presence is required of the endpoint values.
    for (const QString &valor : {ini->Get_servlet().Get_servidor(), ini->Get_servlet().Get_obtener(),
                                 ini->Get_servlet().Get_procesar(), ini->Get_servlet().Get_datosempresa()})
        EXPECT_FALSE(valor.isEmpty());
}

} // namespace
