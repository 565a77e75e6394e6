/*
 * Tests the configuration reader. GetIni wraps the root of a parsed configuration and refuses any
 * other root with EAppError, and its proxy, servlet, acrobat and java parts give their values as
 * text. Reading a complete configuration must leave the document unchanged, setting a value
 * changes only its own element, and a missing part reads as empty.
 */
#include "core/AppError.h"
#include "core/xml/Uxmlini.h"
#include "core/xml/XmlDocument.h"

#include <gtest/gtest.h>

using namespace Uxmlini;

namespace {

// Every element name of the document once, each with its own value: a misspelt name reads empty.
const QByteArray kConfiguration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ini>"
    "<proxy><activo>si</activo><server>proxy.local</server><pport>3128</pport>"
    "<autentificacion>si</autentificacion><user>usuari</user><pwd>clau</pwd></proxy>"
    "<servlet><servidor>tramits.example</servidor><puerto>443</puerto><obtener>/codi</obtener>"
    "<procesar>/presentar</procesar><registrar>/registre</registrar><datosempresa>/empresa</datosempresa>"
    "<modo>False</modo></servlet>"
    "<acrobat><valor>/usr/bin/lector</valor></acrobat><java><valor>/usr/bin/java</valor></java>"
    "</ini>";

TEST(Uxmlini, ReadsEveryLeafOfAConfiguration)
{
    const QDomDocument document = Xml::parse(kConfiguration, QStringLiteral("conf.bd"));
    const TXMLIniType ini = GetIni(document);
    const TXMLProxyType proxy = ini.Get_proxy();
    const TXMLServletType servlet = ini.Get_servlet();
    // Read in the order the names appear in the configuration, so each index pairs a getter with
    // its own distinct value.
    const QString read[] = {
        proxy.Get_activo(), proxy.Get_server(), proxy.Get_pport(), proxy.Get_autentificacion(), proxy.Get_user(), proxy.Get_pwd(),
        servlet.Get_servidor(), servlet.Get_puerto(), servlet.Get_obtener(), servlet.Get_procesar(), servlet.Get_registrar(),
        servlet.Get_datosempresa(), servlet.Get_modo(), ini.Get_acrobat().Get_valor(), ini.Get_java().Get_valor(),
    };
    const char *expected[] = {
        "si", "proxy.local", "3128", "si", "usuari", "clau",
        "tramits.example", "443", "/codi", "/presentar", "/registre", "/empresa", "False", "/usr/bin/lector", "/usr/bin/java",
    };
    // The message names the expected value, so a failure shows which getter read the wrong
    // element.
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(read[i], QString::fromLatin1(expected[i])) << expected[i];
    // Reading found everything: nothing was added.
    EXPECT_EQ(Xml::serialize(document), kConfiguration);
}

TEST(Uxmlini, SettingsWrittenWithoutAuthenticationKeepEmptyCredentials)
{
    const TXMLIniType ini = GetIni(Xml::parse(kConfiguration, QString()));
    const TXMLProxyType proxy = ini.Get_proxy();
    proxy.Set_autentificacion(QStringLiteral("no"));
    // Setting empty texts keeps the elements as empty ones instead of removing them.
    proxy.Set_user(QString());
    proxy.Set_pwd(QString());
    ini.Get_java().Set_valor(QStringLiteral("/opt/jre/bin/java"));
    const QString xml = ini.xml();
    EXPECT_TRUE(xml.contains(QStringLiteral("<proxy><activo>si</activo><server>proxy.local</server><pport>3128</pport>"
                                            "<autentificacion>no</autentificacion><user/><pwd/></proxy>")));
    // The java value is replaced in place after acrobat, and the untouched acrobat value is kept.
    EXPECT_TRUE(xml.contains(QStringLiteral("<acrobat><valor>/usr/bin/lector</valor></acrobat><java><valor>/opt/jre/bin/java</valor></java>")));
}

TEST(Uxmlini, MissingProxyReadsAsNoProxy)
{
    // With no proxy part, activo reads as empty, which the test name takes as no proxy. The
    // servlet value is still read.
    const TXMLIniType ini = GetIni(Xml::parse("<ini><servlet><modo>True</modo></servlet></ini>", QString()));
    EXPECT_EQ(ini.Get_proxy().Get_activo(), QString());
    EXPECT_EQ(ini.Get_servlet().Get_modo(), QStringLiteral("True"));
}

TEST(Uxmlini, OtherRootIsRefused)
{
    EXPECT_THROW(GetIni(Xml::parse("<Movrel/>", QString())), EAppError);
}

} // namespace
