#pragma once

#include "core/xml/UXMLDadesEmpreses.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <stop_token>

class TFSolicitud;

// The three conversations with the agency's server, each a form-encoded POST to a path of the
// configuration's `servlet`, run through the connection dialog and waited for, and the text of the
// last failure for whoever shows it. Failures of any kind end a call quietly: the caller reads the
// outcome (the result, the form's state) and shows UltimoError.

// Asks for the submission code of the application open in the form. A granted code is written
// into the application file (with a fresh integrity hash, the file replaced whole) and into the
// form's document; true then. The file stays as it was on every failure.
bool ObtenerCodigo(TFSolicitud &formulario);

// Sends the form's final printable document with the submitted data attached, under the code of
// the application file. On acceptance the form shows the code, locks, takes the state
// "Presentada" and saves itself; when that save fails the user is told the code and the reason,
// and the file stays as it was. Otherwise the form's state stays empty.
void EnviarSolicitud(TFSolicitud &formulario);

// The road of "Obtenir Codi ORDAX" after the user confirmed: the code, the form saved, the
// submission. When the application is still not presented afterwards its code is removed again,
// the form saved, and the dialog that shows the failure and offers printing without an online code
// opens.
void ObtenerCodigoYEnviar(TFSolicitud &formulario);

// The company's registered data for a tax identifier, or nothing (the reason in UltimoError). A
// stop requested on `parada` ends the wait at once, with nothing.
std::optional<UXMLDadesEmpreses::TXMLEmpresesType> ObtenerDatosEmpresa(const QString &nif, std::stop_token parada = {});

// The text of the last failure; empty after a call that reached the server and was understood.
QString UltimoError();

// The submission's payload: the final document with the data document attached as "xmlvorik.xml",
// composed and zlib-compressed in memory, in the submission's base64 alphabet, and the MD5 check
// value of the compressed bytes.
struct CargaEnvio
{
    QByteArray comprimido;
    QString xml;
    QString comprobacion;
};
CargaEnvio PrepararCarga(TFSolicitud &formulario, const QString &codigo);

// A code the server may grant: what can go unchanged into the pages, the XML documents, the
// converter's files and a Code 128 barcode.
bool CodigoValido(const QString &codigo);

// How long each call waits for the server's answer, in seconds. Tests shorten them.
struct LimitesRecepcion
{
    int codigo = 20;
    int envio = 1800;
    int empresa = 1800;
};
void FijarLimitesRecepcion(const LimitesRecepcion &limites);
