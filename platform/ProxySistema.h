#pragma once

#include <QString>

// The proxy that the machine's network settings name, as a proxy list text:
// "host:port" for one proxy for every scheme, or entries "scheme=host:port" separated by ";".
namespace Proxy {

// The list of the machine's HTTP proxies for "http" and "https"; empty when none is named.
QString ProxySistema();

// The host and port of the list's proxy for the scheme: the "scheme=" entry when there is one;
// the whole list when it has no "=" entries; otherwise none. No proxy gives empty host and port 0;
// a port that is not a number gives 0.
void ProxyDeLista(const QString &lista, const QString &esquema, QString &host, int &puerto);

// ProxyDeLista on the machine's list.
void ProxyDeProtocolo(const QString &esquema, QString &host, int &puerto);

// The machine's proxy for "http".
void ObtenerProxySistema(QString &host, int &puerto);

} // namespace Proxy
