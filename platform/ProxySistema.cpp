/*
 * Builds a proxy list text from the system proxy Qt reports for "http" and "https" URLs, and reads
 * a scheme's host and port back out of such a text. Each machine lookup runs ProxySistema again
 * and parses its result.
 */
#include "platform/ProxySistema.h"

#include <QNetworkProxyFactory>
#include <QStringList>
#include <QUrl>

namespace Proxy {

namespace {

QString entradaDeEsquema(const QString &esquema)
{
    const QList<QNetworkProxy> proxies =
        QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(QUrl(esquema + QStringLiteral("://"))));
    for (const QNetworkProxy &proxy : proxies) {
        // Only the first HTTP proxy with a host counts: host p with port 8080 gives "http=p:8080".
        if (proxy.type() == QNetworkProxy::HttpProxy && !proxy.hostName().isEmpty())
            return QStringLiteral("%1=%2:%3").arg(esquema, proxy.hostName()).arg(proxy.port());
    }
    return {};
}

} // namespace

QString ProxySistema()
{
    QStringList entradas;
    for (const QString &esquema : {QStringLiteral("http"), QStringLiteral("https")}) {
        const QString entrada = entradaDeEsquema(esquema);
        if (!entrada.isEmpty())
            entradas.append(entrada);
    }
    // With both schemes found, this gives "http=p:8080;https=p:8443"; with neither it gives the
    // empty text, which ProxyDeLista reads as no proxy.
    return entradas.join(QLatin1Char(';'));
}

void ProxyDeLista(const QString &lista, const QString &esquema, QString &host, int &puerto)
{
    host.clear();
    puerto = 0;
    if (lista.isEmpty())
        return;

    QString entrada = lista;
    const QString clave = esquema + QLatin1Char('=');
    // In "http=a:80;https=b:443", the key "https=" is found at 10, leaving "b:443"; the key
    // "http=" does not match inside "https=".
    const qsizetype posicion = lista.indexOf(clave);
    if (posicion >= 0) {
        entrada = lista.mid(posicion + clave.size());
        const qsizetype fin = entrada.indexOf(QLatin1Char(';'));
        if (fin >= 0)
            entrada.truncate(fin);
    } else if (lista.contains(QLatin1Char('='))) {
        // Entries for other schemes only: this scheme goes direct.
        return;
    }

    const qsizetype dosPuntos = entrada.indexOf(QLatin1Char(':'));
    if (dosPuntos < 0)
        return;
    host = entrada.left(dosPuntos);
    bool esNumero = false;
    // A port such as "80x" is not a number, so it gives 0 while the host is still set.
    const int numero = entrada.mid(dosPuntos + 1).toInt(&esNumero);
    puerto = esNumero ? numero : 0;
}

void ProxyDeProtocolo(const QString &esquema, QString &host, int &puerto)
{
    ProxyDeLista(ProxySistema(), esquema, host, puerto);
}

void ObtenerProxySistema(QString &host, int &puerto)
{
    ProxyDeProtocolo(QStringLiteral("http"), host, puerto);
}

} // namespace Proxy
