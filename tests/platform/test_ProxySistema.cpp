/*
 * Checks how a proxy list string is read into a host and port for one scheme, and how the
 * machine's proxy variables become such a list. The parameterised cases give Proxy::ProxyDeLista a
 * list, a scheme and out-parameters preset to stale values, so each case also shows what the
 * outputs become when nothing matches. The fixture tests set or leave http_proxy and https_proxy,
 * then read them back through ProxySistema and ObtenerProxySistema.
 */
#include "platform/ProxySistema.h"

#include "SinProxySistema.h"

#include <QByteArray>
#include <QList>

#include <gtest/gtest.h>

namespace {

struct CasoProxy {
    const char *caso;
    QString lista;
    QString esquema;
    QString host;
    int puerto;
};

class ProxyDeLista : public testing::TestWithParam<CasoProxy> {};

TEST_P(ProxyDeLista, FindsTheSchemesProxy)
{
    // Stale values on purpose: cases that expect an empty host and port 0 show the function
    // overwrites both instead of leaving them as they were.
    QString host = QStringLiteral("previo");
    int puerto = -1;
    Proxy::ProxyDeLista(GetParam().lista, GetParam().esquema, host, puerto);
    EXPECT_EQ(host, GetParam().host);
    EXPECT_EQ(puerto, GetParam().puerto);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ProxyDeLista,
    testing::Values(
        CasoProxy{"OneProxyForAll", QStringLiteral("proxy.local:8080"), QStringLiteral("http"), QStringLiteral("proxy.local"), 8080},
        CasoProxy{"SchemeEntryFirst", QStringLiteral("http=a:3128;https=b:443"), QStringLiteral("http"), QStringLiteral("a"), 3128},
        CasoProxy{"SchemeEntryLast", QStringLiteral("http=a:3128;https=b:443"), QStringLiteral("https"), QStringLiteral("b"), 443},
        CasoProxy{"OnlyOtherSchemesGoDirect", QStringLiteral("https=b:443"), QStringLiteral("http"), QString(), 0},
        CasoProxy{"HostWithoutPort", QStringLiteral("proxy.local"), QStringLiteral("http"), QString(), 0},
        CasoProxy{"PortNotANumber", QStringLiteral("proxy.local:x"), QStringLiteral("http"), QStringLiteral("proxy.local"), 0},
        CasoProxy{"EmptyList", QString(), QStringLiteral("http"), QString(), 0}),
    [](const testing::TestParamInfo<CasoProxy> &info) { return std::string(info.param.caso); });

// The machine's proxy as the tests set it in the proxy variables.
class ProxyDelEntorno : public testing::Test
{
protected:
    // Held for the whole of each test of the fixture, so it is built before the test body runs and
    // destroyed after it.
    SinProxySistema sinProxy;
};

TEST_F(ProxyDelEntorno, NamedProxiesBecomeSchemeEntries)
{
    qputenv("http_proxy", "http://proxy.empresa.cat:3128");
    qputenv("https_proxy", "http://segur.empresa.cat:8443");
    EXPECT_EQ(Proxy::ProxySistema(), QStringLiteral("http=proxy.empresa.cat:3128;https=segur.empresa.cat:8443"));

    QString host;
    int puerto = 0;
    Proxy::ObtenerProxySistema(host, puerto);
    EXPECT_EQ(host, QStringLiteral("proxy.empresa.cat"));
    EXPECT_EQ(puerto, 3128);
}

TEST_F(ProxyDelEntorno, NoProxyGivesAnEmptyList)
{
    // Expects an empty list, and the preset "previo" and 1 replaced by an empty host and port 0.
    EXPECT_EQ(Proxy::ProxySistema(), QString());
    QString host = QStringLiteral("previo");
    int puerto = 1;
    Proxy::ObtenerProxySistema(host, puerto);
    EXPECT_EQ(host, QString());
    EXPECT_EQ(puerto, 0);
}

} // namespace
