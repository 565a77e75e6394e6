#include "SinProxySistema.h"

#include <QtGlobal>

namespace {

constexpr const char *kVariables[] = {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY",
                                      "all_proxy",  "ALL_PROXY",   "no_proxy",   "NO_PROXY"};

} // namespace

SinProxySistema::SinProxySistema()
{
    for (const char *nombre : kVariables) {
        m_guardadas.append({nombre, qgetenv(nombre)});
        qunsetenv(nombre);
    }
}

SinProxySistema::~SinProxySistema()
{
    for (const auto &[nombre, valor] : m_guardadas) {
        if (valor.isNull())
            qunsetenv(nombre);
        else
            qputenv(nombre, valor);
    }
}

void SinProxySistema::apartarProxyDelEscritorio()
{
    // The desktop's settings are read by the proxy library's desktop modules, chosen by the
    // session's variables when the library starts: without them, and without any module to load,
    // only the proxy variables are left.
    for (const char *nombre : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION",
                               "KDE_SESSION_VERSION"})
        qunsetenv(nombre);
    qputenv("PX_MODULE_PATH", "/nonexistent/proxy-modules");
}
