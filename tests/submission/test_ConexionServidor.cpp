/*
 * Checks how ConexionServidor, the check request and the connection settings dialog read the
 * servlet's mode and the proxy block of an ini document. Every case builds its document with
 * ini(), which wraps an optional proxy fragment and an optional mode fragment around a fixed
 * servlet, so only the parameter changes between cases. The mode tests also save the
 * configuration, build the check request and open TFConexionInternet, and expect all three to
 * agree on TLS. The proxy tests compare only the four proxy fields of the resulting tfConexion.
 */
#include "QStringPrinter.h"
#include "TempProgramFolder.h"
#include "core/Configuracion.h"
#include "core/xml/checkxml.h"
#include "fakes/ScriptedPrompt.h"
#include "submission/ConexionServidor.h"
#include "submission/PeticionChequeo.h"
#include "submission/TFConexionInternet.h"

#include <QCheckBox>
#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

// Both fragments go in as raw XML text through arg, so an empty QString leaves the element out
// altogether. The proxy sits beside the servlet and the mode sits inside it, after obtener.
// Example: ini(QString(), "<modo/>") gives a servlet whose modo element is empty.
Uxmlini::TXMLIniType ini(const QString &proxy, const QString &modo)
{
    QDomDocument documento;
    documento.setContent(QStringLiteral("<ini>%1<servlet><servidor>tramits.prova</servidor><puerto>8443</puerto>"
                                        "<obtener>/obtener</obtener>%2</servlet></ini>").arg(proxy, modo));
    return Uxmlini::GetIni(documento);
}

// One mode case: the instance name gtest shows, the modo fragment, and whether TLS is expected.
struct CasoModo
{
    const char *nombre;
    QString modo;
    bool ssl;
};

// gtest builds a new fixture for every parameter case, so each case gets its own carpeta and
// prompt.
class ModoDelServidor : public testing::TestWithParam<CasoModo>
{
protected:
    TempProgramFolder carpeta;
    ScriptedPrompt prompt;
};

TEST_P(ModoDelServidor, OnlyAnExplicitTrueGoesWithoutTls)
{
    // The path passed in comes back as ruta. Host and port come from the servlet element, and the
    // method is expected to be POST in every mode.
    const tfConexion conexion = ConexionServidor(ini(QString(), GetParam().modo), QStringLiteral("/obtener"));

    EXPECT_EQ(conexion.ssl, GetParam().ssl);
    EXPECT_EQ(conexion.servidor, QStringLiteral("tramits.prova"));
    EXPECT_EQ(conexion.puerto, QStringLiteral("8443"));
    EXPECT_EQ(conexion.ruta, QStringLiteral("/obtener"));
    EXPECT_EQ(conexion.metodo, QStringLiteral("POST"));
}

// The checker tests the services the way the calls reach them, and the connection settings show
// the mode the calls use.
TEST_P(ModoDelServidor, TheCheckRequestAndTheSettingsFollowTheCalls)
{
    const Uxmlini::TXMLIniType configuracion = ini(QString(), GetParam().modo);
    // The dialog below takes no arguments, so saving first is what lets it show this case's mode.
    Configuracion::Guardar(configuracion);
    // The check request writes the mode as the letter S or N, not as a bool.
    const QString ssl = GetParam().ssl ? QStringLiteral("S") : QStringLiteral("N");

    const QDomDocument peticion = PeticionChequeo::Construir(configuracion);
    const checkxml::TXMLUrlsType urls = checkxml::GetMovrel(peticion).Get_urls();
    // Exactly two urls are expected, and both must carry the same letter.
    ASSERT_EQ(urls.Count(), 2);
    EXPECT_EQ(urls.Get_url(0).Get_ssl(), ssl);
    EXPECT_EQ(urls.Get_url(1).Get_ssl(), ssl);

    TFConexionInternet dialogo;
    // The two boxes are expected to be opposite: segur is ticked for TLS and estandard for plain
    // HTTP.
    EXPECT_EQ(dialogo.findChild<QCheckBox *>(QStringLiteral("segur"))->isChecked(), GetParam().ssl);
    EXPECT_NE(dialogo.findChild<QCheckBox *>(QStringLiteral("estandard"))->isChecked(), GetParam().ssl);
    // Any message shown while the request or the dialog is built fails the case; the joined text
    // says which messages appeared.
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(u'|').toStdString();
}

// Only the exact text True selects plain HTTP; the lower-case, empty and missing cases all expect
// TLS. The lambda names each instance after nombre, so that name must be a valid gtest identifier.
INSTANTIATE_TEST_SUITE_P(
    Modos, ModoDelServidor,
    testing::Values(CasoModo{"PlainHttpChosen", QStringLiteral("<modo>True</modo>"), false},
                    CasoModo{"HttpsChosen", QStringLiteral("<modo>False</modo>"), true},
                    // A setting the settings dialog never writes keeps TLS.
                    CasoModo{"LowerCase", QStringLiteral("<modo>false</modo>"), true},
                    CasoModo{"Empty", QStringLiteral("<modo/>"), true},
                    CasoModo{"Missing", QString(), true}),
    [](const testing::TestParamInfo<CasoModo> &info) { return std::string(info.param.nombre); });

// Expected proxy fields for one proxy fragment; empty strings mean no proxy or no login.
struct CasoProxy
{
    const char *nombre;
    QString proxy;
    QString servidor;
    QString puerto;
    QString usuario;
    QString password;
};

class ProxyDeLaConfiguracion : public testing::TestWithParam<CasoProxy>
{};

TEST_P(ProxyDeLaConfiguracion, ProxyAndLoginAsConfigured)
{
    // No mode fragment here, so only the proxy part varies.
    const tfConexion conexion = ConexionServidor(ini(GetParam().proxy, QString()), QStringLiteral("/obtener"));

    EXPECT_EQ(conexion.proxyServidor, GetParam().servidor);
    EXPECT_EQ(conexion.proxyPuerto, GetParam().puerto);
    EXPECT_EQ(conexion.proxyUsuario, GetParam().usuario);
    EXPECT_EQ(conexion.proxyPassword, GetParam().password);
}

// activo must be si for any field to be copied. An empty user is expected to drop the password as
// well, as the NoUserNoLogin case shows.
INSTANTIATE_TEST_SUITE_P(
    Proxies, ProxyDeLaConfiguracion,
    testing::Values(
        CasoProxy{"WithLogin",
                  QStringLiteral("<proxy><activo>si</activo><server>proxy.empresa</server><pport>3128</pport>"
                                 "<user>joan</user><pwd>s3cret</pwd></proxy>"),
                  QStringLiteral("proxy.empresa"), QStringLiteral("3128"), QStringLiteral("joan"), QStringLiteral("s3cret")},
        CasoProxy{"NoUserNoLogin",
                  QStringLiteral("<proxy><activo>si</activo><server>proxy.empresa</server><pport>3128</pport>"
                                 "<user></user><pwd>sobrant</pwd></proxy>"),
                  QStringLiteral("proxy.empresa"), QStringLiteral("3128"), QString(), QString()},
        CasoProxy{"SwitchedOff",
                  QStringLiteral("<proxy><activo>no</activo><server>proxy.empresa</server><pport>3128</pport>"
                                 "<user>joan</user><pwd>s3cret</pwd></proxy>"),
                  QString(), QString(), QString(), QString()},
        CasoProxy{"Missing", QString(), QString(), QString(), QString(), QString()}),
    [](const testing::TestParamInfo<CasoProxy> &info) { return std::string(info.param.nombre); });

} // namespace
