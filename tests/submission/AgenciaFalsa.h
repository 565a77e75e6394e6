#pragma once

#include "ServidorPrueba.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// A stand-in for the agency's server on the loopback interface: the code request ("/obtener"),
// the submission ("/procesar") and the company data ("/datosempresa"), answered as the real
// services answer. It checks everything it receives and lists what was wrong in `faltas`:
// the fields and their order, a code it issued, the check value against the payload, and the
// payload itself, which must inflate to a VEXDOC document whose last attachment is the data
// document "xmlvorik.xml".
//
// A test can replace the answer of a path (`respuesta`), keeping the checks.
class AgenciaFalsa
{
public:
    static inline const QByteArray kObtener = "/obtener";
    static inline const QByteArray kProcesar = "/procesar";
    static inline const QByteArray kDatosEmpresa = "/datosempresa";

    // A submission the server accepted or refused, as it decoded it.
    struct Envio
    {
        QString codigo;
        QByteArray comprimido;   // the payload's bytes
        QString vexdoc;          // the inflated document text
        int paginas = 0;
        QStringList anexos;      // attachment names in document order
        QString datos;           // the inflated "xmlvorik.xml" attachment
    };

    // Plain HTTP, or HTTPS with the certificate and key; on a free port unless one is given.
    explicit AgenciaFalsa(quint16 puerto = 0);
    AgenciaFalsa(const QSslCertificate &certificado, const QSslKey &clave, quint16 puerto = 0);

    QString puerto() const { return m_servidor->puerto(); }
    bool escuchando() const { return m_servidor->escuchando(); }
    ServidorPrueba &servidor() { return *m_servidor; }

    // Replaces the answer of a path; the request is still checked and recorded.
    void respuesta(const QByteArray &ruta, std::function<RespuestaPrueba(const PeticionRecibida &)> responder);
    void respuesta(const QByteArray &ruta, const QByteArray &cuerpo, int estado = 200);
    // How many of the next requests of a path are dropped without a reply, as a broken line
    // drops them, once they have been checked and recorded.
    QHash<QByteArray, int> cortes;
    // The company data document it answers with.
    QByteArray empresa = empresaDePrueba();

    // The codes it issues, in order; after the last the numbering goes on from it.
    QString siguienteCodigo = QStringLiteral("2019000123");
    QStringList codigosEmitidos;
    QList<Envio> envios;
    QStringList faltas;
    // Where each request's payload, document and data are written for looking at (none: not kept).
    QString carpetaVolcado;

    // Decoded "name=value" fields of a form body, in order (values in Windows-1252).
    static QList<QPair<QString, QString>> campos(const QByteArray &cuerpo);
    // A company with three shareholders and its economic data; numbers with a decimal point.
    static QByteArray empresaDePrueba();

private:
    void iniciar();
    RespuestaPrueba atender(const PeticionRecibida &peticion);
    RespuestaPrueba obtener(const QList<QPair<QString, QString>> &recibidos);
    RespuestaPrueba procesar(const QList<QPair<QString, QString>> &recibidos);
    bool comprobarCampos(const QByteArray &ruta, const QList<QPair<QString, QString>> &recibidos,
                         const QStringList &esperados);
    std::optional<Envio> decodificarEnvio(const QString &xml, const QString &comprobacion);

    std::unique_ptr<ServidorPrueba> m_servidor;
    QHash<QByteArray, std::function<RespuestaPrueba(const PeticionRecibida &)>> m_respuestas;
};
