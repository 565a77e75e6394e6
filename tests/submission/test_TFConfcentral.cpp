/*
 * Tests how the connection-check request is built from the configuration, and how the
 * configuration panel runs the outside checker on it. A parameterised suite assembles a plain
 * configuration from a proxy block and an optional mode element. It builds the request with
 * PeticionChequeo::Construir and compares the serialized root with the expected Movrel document. A
 * fixture writes the enciphered configuration into a temporary program folder, clicks the panel's
 * buttons, and reads the scripted prompt's messages and the files the fake checker leaves behind.
 * A last test checks that the main window's action is enabled only once the send windows are
 * installed, and that it opens the panel.
 */
#include "QStringPrinter.h"
#include "TempProgramFolder.h"
#include "core/Configuracion.h"
#include "core/FileIO.h"
#include "core/Procesos.h"
#include "core/TCrypto.h"
#include "core/xml/XmlDocument.h"
#include "fakes/ScriptedPrompt.h"
#include "shell/TFJava.h"
#include "shell/TFPrincipal.h"
#include "submission/PeticionChequeo.h"
#include "submission/TFConexionInternet.h"
#include "submission/TFConfcentral.h"
#include "submission/VentanasEnvio.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The proxy block and the mode element are spliced in verbatim, so an empty array leaves that
// element out altogether, as the NoProxyElementNoMode case does.
QByteArray configuracion(const QByteArray &proxy, const QByteArray &modo)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ini>" + proxy
        + "<servlet><servidor>tramits.prova</servidor><puerto>8443</puerto><obtener>/tavex/obtener</obtener>"
          "<procesar>/tavex/procesar</procesar><datosempresa>/tavex/empresa</datosempresa>"
        + modo + "</servlet><java><valor>/usr/bin/java</valor></java></ini>";
}

// The parsed password carries a literal ampersand, which serializes back as &amp; in the expected
// request.
const QByteArray kProxyConUsuario =
    "<proxy><activo>si</activo><server>proxy.empresa</server><pport>3128</pport><autentificacion>si</autentificacion>"
    "<user>jordi</user><pwd>p@ss&amp;1</pwd></proxy>";
// An active proxy without authentication still puts empty usuario and password elements into the
// request, whereas a direct connection puts only <proxy>N</proxy>.
const QByteArray kProxySinUsuario =
    "<proxy><activo>si</activo><server>proxy.empresa</server><pport>3128</pport><autentificacion>no</autentificacion>"
    "<user/><pwd/></proxy>";
// A direct connection that still holds an old proxy: none of it goes into the request.
const QByteArray kDirecto =
    "<proxy><activo>no</activo><server>antic.proxy</server><pport>8080</pport><autentificacion>no</autentificacion>"
    "<user>vell</user><pwd>vella</pwd></proxy>";

// Both servlet paths appear with the configured server and port. %1 is the ssl flag: S when the
// mode is False or missing, and N when it is True, as the four cases show.
QString urls(const QString &ssl)
{
    return QStringLiteral("<urls><url><servidor>tramits.prova</servidor><descripcion>Obtenir codi ORDAX</descripcion><port>8443</port>"
                          "<ssl>%1</ssl><ruta>/tavex/obtener</ruta><metodo>GET</metodo></url>"
                          "<url><servidor>tramits.prova</servidor><descripcion>Presentar Sol·licitud</descripcion><port>8443</port>"
                          "<ssl>%1</ssl><ruta>/tavex/procesar</ruta><metodo>GET</metodo></url></urls>")
        .arg(ssl);
}

// This is the fixed start of every expected request. Each case appends its own conf_internet and
// urls sections and the closing tag.
const QString kCabecera = QStringLiteral("<Movrel><idioma>cat</idioma><Acrobat><check>S</check><version>5.0</version></Acrobat>"
                                         "<Java><check>S</check><version>1.4</version></Java>");

// nombre becomes the gtest case name through the lambda closing the instantiation, so it must be a
// valid identifier and unique within the suite.
struct CasoPeticion
{
    const char *nombre;
    QByteArray proxy;
    QByteArray modo;
    QString esperado;
};

class ContenidoPeticion : public testing::TestWithParam<CasoPeticion>
{
};

TEST_P(ContenidoPeticion, FollowsTheConfiguration)
{
    // The configuration is parsed from plain XML here rather than from the enciphered file, so
    // only the mapping from settings to request is checked.
    const Uxmlini::TXMLIniType ini = Uxmlini::GetIni(Xml::parse(configuracion(GetParam().proxy, GetParam().modo), QStringLiteral("conf")));
    EXPECT_EQ(Xml::serialize(PeticionChequeo::Construir(ini).documentElement()), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ContenidoPeticion,
    testing::Values(
        CasoPeticion{"ProxyWithLoginOverHttps", kProxyConUsuario, "<modo>False</modo>",
                     kCabecera
                         + QStringLiteral("<conf_internet><proxy>S</proxy><servidor>proxy.empresa</servidor><port>3128</port>"
                                          "<usuario>jordi</usuario><password>p@ss&amp;1</password></conf_internet>")
                         + urls(QStringLiteral("S")) + QStringLiteral("</Movrel>")},
        CasoPeticion{"ProxyWithoutLoginOverHttp", kProxySinUsuario, "<modo>True</modo>",
                     kCabecera
                         + QStringLiteral("<conf_internet><proxy>S</proxy><servidor>proxy.empresa</servidor><port>3128</port>"
                                          "<usuario/><password/></conf_internet>")
                         + urls(QStringLiteral("N")) + QStringLiteral("</Movrel>")},
        CasoPeticion{"DirectOverHttps", kDirecto, "<modo>False</modo>",
                     kCabecera + QStringLiteral("<conf_internet><proxy>N</proxy></conf_internet>") + urls(QStringLiteral("S"))
                         + QStringLiteral("</Movrel>")},
        // Without a mode the calls use TLS, and so does the check.
        CasoPeticion{"NoProxyElementNoMode", QByteArray(), QByteArray(),
                     kCabecera + QStringLiteral("<conf_internet><proxy>N</proxy></conf_internet>") + urls(QStringLiteral("S"))
                         + QStringLiteral("</Movrel>")}),
    [](const testing::TestParamInfo<CasoPeticion> &info) { return std::string(info.param.nombre); });

class PanelConfiguracion : public testing::Test
{
protected:
    // This body runs after carpeta, prompt and panel are built, so the panel already exists when
    // the enciphered configuration is written. The unreadable-configuration test likewise
    // overwrites the file after construction and still gets the read error on the check.
    PanelConfiguracion()
    {
        TCrypto().EncriptarStreamAFichero(configuracion(kProxyConUsuario, "<modo>False</modo>"), Configuracion::Ruta());
    }
    // Tests that skip this exercise a checker that cannot start. An ASSERT inside a void helper
    // returns only from the helper, so the calling test goes on after a failed copy.
    void instalarMovrel() { ASSERT_TRUE(QFile::copy(QStringLiteral(TAVEX_FAKE_MOVREL), TFConfcentral::RutaMovrel())); }
    QPushButton *boton(const char *nombre) const { return panel.findChild<QPushButton *>(QString::fromLatin1(nombre)); }
    // Clicks "Comprovar configuració" and tells whether the panel was disabled while it waited.
    bool comprobar()
    {
        bool deshabilitado = false;
        // A zero-delay timer fires only when the event loop runs, which the click must do while it
        // waits on the checker. If the click returns without running the loop, the flag stays
        // false.
        QTimer::singleShot(0, &panel, [this, &deshabilitado] { deshabilitado = !panel.isEnabled(); });
        boton("Bcomprovar")->click();
        return deshabilitado;
    }

    // Members are built in declaration order, so the temporary folder and the prompt exist before
    // the panel and outlive it.
    TempProgramFolder carpeta;
    ScriptedPrompt prompt;
    TFConfcentral panel;
};

TEST_F(PanelConfiguracion, RunsTheCheckerOnTheEncipheredRequestAndDeletesIt)
{
    instalarMovrel();
    panel.show();

    EXPECT_TRUE(comprobar());

    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(u'|').toStdString();
    EXPECT_TRUE(panel.isEnabled());
    EXPECT_FALSE(QFile::exists(PeticionChequeo::Ruta()));
    // What the checker was given: the request's name alone, in the program folder, while the file
    // was there, readable by its owner only.
    const QStringList recibido = QString::fromUtf8(FileIO::readAll(carpeta.file(QStringLiteral("recibido.txt")))).split(u'\n');
    // The fake checker records five lines, compared below as it wrote them: 1, the bare name
    // check.xml, its working folder, existe, and 6000.
    ASSERT_EQ(recibido.size(), 5) << recibido.join(u'|').toStdString();
    EXPECT_EQ(recibido[0], QStringLiteral("1"));
    EXPECT_EQ(recibido[1], QStringLiteral("check.xml"));
    // Both sides are made canonical so that a temporary path reached through a symbolic link still
    // compares equal.
    EXPECT_EQ(QDir(recibido[2]).canonicalPath(), QDir(carpeta.path()).canonicalPath());
    EXPECT_EQ(recibido[3], QStringLiteral("existe"));
    EXPECT_EQ(recibido[4], QStringLiteral("6000"));
    // The fake checker copies the request bytes. The plain password must not appear in them, and
    // deciphering them must give exactly the request built from the fixture's configuration.
    const QByteArray copia = FileIO::readAll(carpeta.file(QStringLiteral("recibido.bin")));
    EXPECT_FALSE(copia.contains("p@ss"));
    const QDomDocument descifrado = Xml::parse(TCrypto().DesencriptarStream(copia), QStringLiteral("recibido.bin"));
    EXPECT_EQ(Xml::serialize(descifrado.documentElement()),
              kCabecera
                  + QStringLiteral("<conf_internet><proxy>S</proxy><servidor>proxy.empresa</servidor><port>3128</port>"
                                   "<usuario>jordi</usuario><password>p@ss&amp;1</password></conf_internet>")
                  + urls(QStringLiteral("S")) + QStringLiteral("</Movrel>"));
}

TEST_F(PanelConfiguracion, ACheckerThatCannotStartIsAnErrorAndTheRequestGoes)
{
    panel.show();

    // TAVEX_FAKE_MOVREL is not installed yet, so the checker cannot start. The expected outcome is
    // one error, the request removed anyway, and the panel enabled again.
    comprobar();

    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("Error:Error ejecutando comando.")});
    EXPECT_FALSE(QFile::exists(PeticionChequeo::Ruta()));
    EXPECT_TRUE(panel.isEnabled());
    // The panel stays usable: a second check after the checker is in place runs it.
    instalarMovrel();
    comprobar();
    // The message list still holds only the first error, so the successful second run added none.
    EXPECT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(QFile::exists(carpeta.file(QStringLiteral("recibido.txt"))));
    EXPECT_FALSE(QFile::exists(PeticionChequeo::Ruta()));
}

TEST_F(PanelConfiguracion, TheCheckerStaysOpenAsLongAsTheUserReadsItWhateverTheToolsLimit)
{
    instalarMovrel();
    // The outside tools may run for a second; the user keeps the checker open for longer.
    FileIO::writeAtomically(carpeta.file(QString::fromLatin1(Procesos::kFicheroLimite)), QByteArray("1\n"));
    FileIO::writeAtomically(carpeta.file(QStringLiteral("espera_ms.txt")), QByteArray("2500"));
    panel.show();
    bool cerrado = true;
    // At 1500 ms the tool limit has passed but the checker is still open. cerrado starts true, so
    // a timer that never fires also fails the expectation below.
    QTimer::singleShot(1500, &panel, [this, &cerrado] { cerrado = panel.close(); });

    EXPECT_TRUE(comprobar());

    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(u'|').toStdString();
    // Meanwhile the panel could not be closed; now it is usable again.
    EXPECT_FALSE(cerrado);
    EXPECT_TRUE(panel.isEnabled());
    EXPECT_TRUE(QFile::exists(carpeta.file(QStringLiteral("recibido.txt"))));
    EXPECT_FALSE(QFile::exists(PeticionChequeo::Ruta()));
}

TEST_F(PanelConfiguracion, AnUnreadableConfigurationIsAnErrorAndNoRequestIsWritten)
{
    instalarMovrel();
    // A short plain file replaces the enciphered configuration before the click.
    FileIO::writeAtomically(Configuracion::Ruta(), QByteArray("short"));

    comprobar();

    ASSERT_EQ(prompt.messages.size(), 1);
    // Only the prefix is fixed; the reason after the newline comes from the reading code.
    EXPECT_TRUE(prompt.messages[0].startsWith(QStringLiteral("Error:ERROR al leer el fichero de configuración:\n")));
    EXPECT_FALSE(QFile::exists(PeticionChequeo::Ruta()));
    // No recibido.txt shows that the checker never ran.
    EXPECT_FALSE(QFile::exists(carpeta.file(QStringLiteral("recibido.txt"))));
}

TEST_F(PanelConfiguracion, OpensTheConnectionAndPrintSettings)
{
    QStringList abiertos;
    // Each handler records the kind of dialog it gets and rejects it. Two are queued, one per
    // button, and an unexpected dialog type records nothing, which leaves the list short.
    const auto registrar = [&abiertos](QDialog *dialogo) {
        if (qobject_cast<TFConexionInternet *>(dialogo))
            abiertos.append(QStringLiteral("internet"));
        else if (qobject_cast<TFJava *>(dialogo))
            abiertos.append(QStringLiteral("java:") + dialogo->windowTitle());
        return int(QDialog::Rejected);
    };
    prompt.dialogs.push_back(registrar);
    prompt.dialogs.push_back(registrar);

    boton("BConfInt")->click();
    boton("BConfImp")->click();

    // The print-settings button opens the Java dialog, titled Configuració.
    EXPECT_EQ(abiertos, (QStringList{QStringLiteral("internet"), QStringLiteral("java:Configuració")}));
}

TEST_F(PanelConfiguracion, SortirAndEscapeClose)
{
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Panell de configuració"));
    panel.show();
    boton("BCancelar")->click();
    EXPECT_FALSE(panel.isVisible());
    panel.show();
    // Escape must hide the panel just as the Sortir button did.
    QTest::keyClick(&panel, Qt::Key_Escape);
    EXPECT_FALSE(panel.isVisible());
}

TEST(VentanasEnvio, TheMainWindowsConfiguracioOpensThePanel)
{
    TempProgramFolder carpeta;
    ScriptedPrompt prompt;
    TFPrincipal principal;
    QAction *accion = principal.accion(QStringLiteral("ConfigCentral"));
    // The action stays disabled until InstalarVentanasEnvio wires it to the panel.
    EXPECT_FALSE(accion->isEnabled());
    InstalarVentanasEnvio(principal);
    EXPECT_TRUE(accion->isEnabled());
    bool abierto = false;
    // The handler checks only the dialog's type and rejects it, so the panel is never run.
    prompt.dialogs.push_back([&abierto](QDialog *dialogo) {
        abierto = qobject_cast<TFConfcentral *>(dialogo) != nullptr;
        return int(QDialog::Rejected);
    });
    accion->trigger();
    EXPECT_TRUE(abierto);
}

} // namespace
