/*
 * Runs the checker's network tests on top of TPeticionHTTP. ComprobarConexion compares the
 * request's proxy with the machine's proxy and records any disagreement on item 0 with the code
 * "PROXY". Unless the two name different proxies, it then runs the internet test. ComprobarURL
 * tests one server address. Both go through ejecutar, which creates one request per call and
 * points m_peticion at it so Cancelar can reach it. ejecutar also records the last code and text
 * and writes each result into the item.
 */
#include "checker/TMovrel.h"

#include "checker/TPeticionHTTP.h"
#include "core/AppError.h"
#include "core/FileIO.h"
#include "core/ProgramFolder.h"
#include "framework/Prompt.h"
#include "platform/ProxySistema.h"

#include <QScopedValueRollback>
#include <QUrl>

namespace {

const QString kProxy = QStringLiteral("PROXY");
const QString kFicheroSitio = QStringLiteral("internet.cfg");
constexpr int kTimeoutURL = 15;

} // namespace

TMovrel::Sitio TMovrel::SitioInternet()
{
    // Only the first line of "internet.cfg" is used, trimmed.
    const QString texto = QString::fromUtf8(FileIO::readAll(ProgramFolder::file(kFicheroSitio))).section(u'\n', 0, 0).trimmed();
    const QUrl url(texto, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("http") || url.host().isEmpty())
        throw EAppError(QStringLiteral("L'adreça de la prova d'internet configurada a %1 no és vàlida: \"%2\".").arg(kFicheroSitio, texto));
    return {url.host(), QString::number(url.port(80))};
}

TMovrel::TMovrel(const QString &idioma)
    : m_idioma(idioma)
{
}

TMovrel::~TMovrel() = default;

bool TMovrel::ComprobarConexion(const QString &proxyServidor, const QString &proxyPuerto, IhttpGrafico *grafico,
                                TListaURLObj &lista)
{
    const bool propio = !proxyServidor.isEmpty();
    bool numero = true;
    // An empty port means 80. "3128" gives 3128; a non-number sets `numero` false and throws
    // below.
    const int puertoPropio = proxyPuerto.isEmpty() ? 80 : proxyPuerto.toInt(&numero);
    if (!numero)
        throw EAppError(QStringLiteral("'%1' is not a valid integer value").arg(proxyPuerto));
    QString hostMaquina;
    int puertoMaquina = 0;
    Proxy::ObtenerProxySistema(hostMaquina, puertoMaquina);

    // Cuts the list to item 0, so the server addresses are not tested, and marks that item "PROXY"
    // with the message.
    const auto desacuerdo = [&](const QString &mensaje) {
        lista.resize(1);
        lista[0].codigo = kProxy;
        lista[0].descripcion = mensaje;
    };
    const QString maquina = QString::number(puertoMaquina);
    const QString aplicacion = QString::number(puertoPropio);
    if (!hostMaquina.isEmpty()) {
        // The machine has a proxy and the request none: the disagreement is recorded, but the
        // internet test still runs.
        if (!propio) {
            desacuerdo(espanol()
                ? QStringLiteral("La aplicación no se ha configurado para utilizar ningún Proxy y sin embargo su ordenador si que dispone de una configuración a través de un Proxy (Servidor: %1 Puerto: %2).").arg(hostMaquina, maquina)
                : QStringLiteral("L'aplicació no està configurada per a utilitzar servidor Proxy i no obstant això el seu ordinador si que disposa d'una configuració a través de Proxy (Servidor: %1 Port: %2).").arg(hostMaquina, maquina));
        } else if (proxyServidor != hostMaquina || puertoPropio != puertoMaquina) {
            // Both name a proxy, but they differ (for example "p:8080" against "p:3128"): false
            // with no request made, and the last code and text are cleared.
            desacuerdo(espanol()
                ? QStringLiteral("Los datos de Proxy con los que ha configurado la aplicación (Servidor: %1 Puerto: %2) no coinciden con la configuración Proxy de su ordenador (Servidor: %3 Puerto: %4).").arg(proxyServidor, aplicacion, hostMaquina, maquina)
                : QStringLiteral("Les dades de Proxy configurades a l'aplicació (Servidor: %1 Port: %2) no coincideixen amb la configuració Proxy del seu ordinador (Servidor: %3 Port: %4).").arg(proxyServidor, aplicacion, hostMaquina, maquina));
            m_ultimoCodigo.clear();
            m_ultimoTexto.clear();
            return false;
        }
    } else if (propio) {
        // The request names a proxy and the machine has none: the disagreement is recorded and the
        // test still runs.
        desacuerdo(espanol()
            ? QStringLiteral("La aplicación se ha configurado para utilizar un Proxy (Servidor: %1 Puerto: %2) y sin embargo su ordenador no dispone de una configuración a traves de un Proxy.").arg(proxyServidor, aplicacion)
            : QStringLiteral("L'aplicació està configurada per a utilitzar servidor Proxy (Servidor: %1 Port: %2) i no obstant això el seu ordinador no disposa d'una configuració a través de Proxy.").arg(proxyServidor, aplicacion));
    }
    // The "PROXY" code survives only a failed test; on success ejecutar clears the code.
    return ejecutar(grafico, lista[0], true);
}

void TMovrel::ComprobarURL(IhttpGrafico *grafico, TURLObj &item)
{
    // Sets the receive timeout to 15 for server addresses; the internet test keeps its
    // connection's own setting.
    item.conexion.timeoutRecepcion = kTimeoutURL;
    ejecutar(grafico, item, false);
}

// Runs the item's request; true when it succeeded. A result code "PROXY" is kept when asked.
bool TMovrel::ejecutar(IhttpGrafico *grafico, TURLObj &item, bool conservarProxy)
{
    // An empty language becomes "es" for this request and all later ones.
    if (m_idioma.isEmpty())
        m_idioma = QStringLiteral("es");
    TPeticionHTTP peticion(m_idioma);
    // m_peticion points at the local request for this call only and is reset when the function
    // returns.
    const QScopedValueRollback<TPeticionHTTP *> enCurso(m_peticion, &peticion);
    peticion.AsignarConexion(&item.conexion);
    peticion.AsignarGrafico(grafico);
    m_ultimoCodigo.clear();
    m_ultimoTexto.clear();
    // A request that cannot start or run shows its error text in a message box. Its item is marked
    // "Error" unless a kept "PROXY" code is there.
    if (!peticion.iniciar() || !peticion.Ejecutar()) {
        Prompt::information(nullptr, QStringLiteral("Error:\n\r") + peticion.textoError);
        // A request that could not run is no success.
        if (!(conservarProxy && item.codigo == kProxy)) {
            item.codigo = QStringLiteral("Error");
            item.descripcion = peticion.textoError;
        }
        return false;
    }
    // The last code and text are recorded only for a request that ran.
    m_ultimoCodigo = peticion.codigoError;
    m_ultimoTexto = peticion.textoError;
    // An empty error code means success; the description becomes "Correcto" or "Correcte".
    if (peticion.codigoError.isEmpty()) {
        item.codigo.clear();
        item.descripcion = espanol() ? QStringLiteral("Correcto") : QStringLiteral("Correcte");
        return true;
    }
    // A failure overwrites the item's code and description unless a kept "PROXY" code is there.
    if (!(conservarProxy && item.codigo == kProxy)) {
        item.codigo = peticion.codigoError;
        item.descripcion = peticion.textoError;
    }
    return false;
}

void TMovrel::Cancelar()
{
    // With no request under way, nothing happens.
    if (m_peticion)
        m_peticion->Cancelar();
}
