#pragma once

#include "submission/http/tfConexion.h"

#include <QList>
#include <QString>

class IhttpGrafico;
class TPeticionHTTP;

// One address the checker tests: the request, its result code (empty: success; "PROXY": the
// program's proxy disagrees with the machine's; else the request's error code), the result's
// description and the name shown for it.
struct TURLObj
{
    tfConexion conexion;
    QString codigo;
    QString descripcion;
    QString nombre;
};

// Item 0 is the internet test, items 1.. the request's server addresses in document order.
using TListaURLObj = QList<TURLObj>;

// The network tests of one run: whether the program's proxy agrees with the machine's, internet
// access and each server address. Every request waits with the event loop running.
class TMovrel
{
public:
    // The public web site of the internet test, a plain HTTP site that answers GET "/": the
    // address on the first line of the setting "internet.cfg" in the program folder ("http://host/"
    // or "http://host:port/"). Throws EAppError when it is missing or no such address.
    struct Sitio {
        QString servidor;
        QString puerto;
    };
    static Sitio SitioInternet();

    explicit TMovrel(const QString &idioma);
    ~TMovrel();

    // The proxy agreement and the internet test (item 0); false when either fails.
    // A proxy port that is not a number throws EAppError.
    bool ComprobarConexion(const QString &proxyServidor, const QString &proxyPuerto, IhttpGrafico *grafico,
                           TListaURLObj &lista);
    // One server address: its result code and description.
    void ComprobarURL(IhttpGrafico *grafico, TURLObj &item);
    // Cancels the request under way.
    void Cancelar();

    // The run's language: an empty one becomes "es" when the first request is made.
    const QString &Idioma() const { return m_idioma; }
    // The request of the last test, after it ran.
    const QString &UltimoCodigo() const { return m_ultimoCodigo; }
    const QString &UltimoTexto() const { return m_ultimoTexto; }

private:
    bool ejecutar(IhttpGrafico *grafico, TURLObj &item, bool conservarProxy);
    bool espanol() const { return m_idioma == QStringLiteral("es"); }

    QString m_idioma;
    TPeticionHTTP *m_peticion = nullptr;
    QString m_ultimoCodigo;
    QString m_ultimoTexto;
};
