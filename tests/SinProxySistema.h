#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// Takes the machine's proxy variables out of the environment for one test (and puts them back), so
// that requests to the loopback servers go direct unless the test names a proxy itself.
class SinProxySistema
{
public:
    SinProxySistema();
    ~SinProxySistema();

    SinProxySistema(const SinProxySistema &) = delete;
    SinProxySistema &operator=(const SinProxySistema &) = delete;

    // Once, before anything asks for the system proxy: the desktop's own proxy settings are never
    // read in the tests (the system proxy library reads only the proxy variables then).
    static void apartarProxyDelEscritorio();

private:
    QList<QPair<const char *, QByteArray>> m_guardadas;
};
