/*
 * Carries one application through the agency's servlets and reports the outcome. ObtenerCodigo
 * asks for a code and stores it, EnviarSolicitud builds the compressed payload and submits it,
 * ObtenerCodigoYEnviar chains the two and clears the code when the form ends with no state, and
 * ObtenerDatosEmpresa fetches company data with no window shown. Each builds a request record with
 * conexionPara, runs it through TFSocket and reads the reply's keyword. Failed exchanges and
 * caught errors are kept in a shared last-error text that UltimoError returns, and
 * FijarLimitesRecepcion sets each service's receive timeout.
 */
#include "submission/UEnvioDatos.h"

#include "core/AppError.h"
#include "core/Configuracion.h"
#include "core/Numeros.h"
#include "core/PayloadEncoding.h"
#include "core/ProgramConstants.h"
#include "core/ProgramFolder.h"
#include "core/TCrypto.h"
#include "core/Windows1252.h"
#include "core/xml/FicheroDatos.h"
#include "core/xml/XmlDocument.h"
#include "form/TFMRQTCoop.h"
#include "framework/Prompt.h"
#include "framework/TFSolicitud.h"
#include "output/TXMLVEXDOC.h"
#include "shell/WebAgencia.h"
#include "submission/ConexionServidor.h"
#include "submission/GenerarXML.h"
#include "submission/TFSocket.h"

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringDecoder>

using namespace FicheroDatos;

namespace {

// Not "es", so every TFSocket run here shows and translates its texts in Catalan.
const QString kIdioma = QStringLiteral("cat");
const QString kPresentada = QStringLiteral("Presentada");
const QString kAnexoDatos = QStringLiteral("xmlvorik.xml");
const QString kCrLf = QStringLiteral("\r\n");

const QString kErrorGenerico = QStringLiteral("S'ha produït el següent error:.");
const QString kSinAcceso = QStringLiteral("Vostè no està autoritzat per a usar aquest servei. Vostè ha de posar-se en contacte amb "
                                          "l'administrador, perquè li doni permís d'accés");
const QString kCodigoNoValido = QStringLiteral("El servidor no ha retornat un codi ORDAX vàlid.");
const QString kCodigoMassaLlarg = QStringLiteral(
    "El codi ORDAX que ha retornat el servidor (%1) és massa llarg per imprimir-ne el codi de barres a la sol·licitud.");
const QString kComprobacionFallida = QStringLiteral("Error al comprovar les dades amb el servidor, hi ha hagut una fallada quan "
                                                    "s'estaven enviant les dades, per favor, torni a internar-lo més tard.");
const QString kErrorEnvio = QStringLiteral("Error al contactar amb el servidor, si us plau intenteu-ho més tard. Error: ");
const QString kEnviada = QStringLiteral("Sol·licitud enviada amb èxit, ara pot generar la sol·licitud.");
// %1 is the granted code and %2 the reason the save failed.
const QString kEnviadaSinGuardar = QStringLiteral("L'agència ha acceptat la sol·licitud amb el codi %1, però no s'ha pogut desar al "
                                                  "fitxer de la sol·licitud: %2\nAnoti aquest codi. El fitxer es conserva tal com "
                                                  "era abans de l'enviament.");
const QString kEmpresaSinAcceso = QStringLiteral("Vosté no està autoritzat per a usar aquest servei.");
const QString kEmpresaSinServicio = QStringLiteral("No s'ha pogut contactar amb el servei de càrrega de dades.");
const QString kErrorServicioEmpresa = QStringLiteral("wserror:");

QString &ultimoError()
{
    // One text shared by every call in this file: respondio clears it when the server answers, the
    // keyword branches and catches set it, and UltimoError returns a copy.
    static QString texto;
    return texto;
}

LimitesRecepcion &limites()
{
    // Overwritten whole by FijarLimitesRecepcion; its codigo, envio and empresa fields become the
    // receive timeout of the matching request, where zero or less leaves the http default.
    static LimitesRecepcion valores;
    return valores;
}

// The version message names where the current program is found: the agency's web site.
QString textoVersion()
{
    QString direccion;
    try {
        // If the address cannot be had, the message still goes out and simply ends after "trobarà
        // a ".
        direccion = WebAgencia::direccion().toString();
    } catch (const EAppError &) {
    }
    return QStringLiteral("Vostè té instal·lada la versió ") + ProgramConstants::GetVersion()
        + QStringLiteral(" és necessari que es descarregui la darrera versió que trobarà a ") + direccion;
}

// Blanks and control characters removed from both ends.
QString recortar(const QString &texto)
{
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    // Everything at or below U+0020 counts, that is spaces, tabs, CR, LF and other control
    // characters. Example: "\r\nOK\r\nAB12\r\n" becomes "OK\r\nAB12".
    while (inicio < fin && texto[inicio].unicode() <= 0x20)
        ++inicio;
    while (fin > inicio && texto[fin - 1].unicode() <= 0x20)
        --fin;
    return texto.mid(inicio, fin - inicio);
}

// Servers answer in UTF-8 or in the single-byte code page; either reads right.
QString textoRespuesta(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8(bytes);
    // Any invalid UTF-8 sequence, such as a lone 0xE9 byte, sends the whole reply through the
    // Windows-1252 decoder instead.
    return utf8.hasError() ? Windows1252::decode(bytes) : texto;
}

// The request record of one service with the program's constant fields first.
tfConexion conexionPara(QString (Uxmlini::TXMLServletType::*ruta)() const, int limiteRecepcion)
{
    // The configuration is read afresh for each request; the member pointer picks which of its
    // servlet paths is used.
    const Uxmlini::TXMLIniType ini = Configuracion::Leer();
    tfConexion conexion = ConexionServidor(ini, (ini.Get_servlet().*ruta)());
    // Replaces any earlier parameters; callers append their own after these three.
    conexion.parametros = {QStringLiteral("proyecto=") + ProgramConstants::GetProyecto(),
                           QStringLiteral("aplicacion=") + ProgramConstants::GetVersionForm(),
                           QStringLiteral("version=") + ProgramConstants::GetVersion()};
    conexion.timeoutRecepcion = limiteRecepcion;
    return conexion;
}

// recibida false means the exchange failed and the last error is already set; clave is the first
// line of the trimmed body.
struct Respuesta
{
    bool recibida = false;
    QString cuerpo;
    QString clave;
};

// True when the server answered; a failed exchange leaves its text and code as the last failure.
bool respondio(const tfConexion &conexion)
{
    // Example: a run that ended with code "0" leaves the translated text followed by " (0)" as the
    // last error.
    if (!conexion.codigoError.isEmpty() || !conexion.respuesta) {
        ultimoError() = conexion.textoError + QStringLiteral(" (") + conexion.codigoError + u')';
        return false;
    }
    ultimoError().clear();
    return true;
}

// The reply of the code request and of the submission: its first line is the keyword.
Respuesta leerRespuesta(const tfConexion &conexion)
{
    Respuesta respuesta;
    if (!respondio(conexion))
        return respuesta;
    respuesta.recibida = true;
    respuesta.cuerpo = recortar(textoRespuesta(*conexion.respuesta));
    // Text before the first CR LF, or the whole body when there is none: "OK\r\nAB12" gives "OK".
    respuesta.clave = respuesta.cuerpo.section(kCrLf, 0, 0);
    return respuesta;
}

QString textoDe(const TFSolicitud &formulario, const QString &nombre)
{
    const auto *campo = formulario.findChild<QLineEdit *>(nombre);
    return campo ? campo->text() : QString();
}

// The text of an error raised inside a call.
QString textoExcepcion(const std::exception &error)
{
    const auto *propio = dynamic_cast<const EAppError *>(&error);
    // Application errors keep their message; any other exception's what() is read in the local
    // 8-bit encoding.
    return propio ? propio->message() : QString::fromLocal8Bit(error.what());
}

// The same, kept as the reason of the call's failure.
void anotarExcepcion(const std::exception &error)
{
    ultimoError() = textoExcepcion(error);
}

// Writes the granted code into the application file, replacing it whole, and then into the form.
void guardarCodigo(TFSolicitud &formulario, const QString &codigo)
{
    // File first: if writing it throws, the in-memory header is left untouched and the caller's
    // catch records the error.
    formulario.GuardarCabecera([&codigo](TXMLCabeceraType cabecera) { cabecera.Set_codigoVORIK(codigo); });
    formulario.Solicitud().Get_cabecera().Set_codigoVORIK(codigo);
}

} // namespace

bool CodigoValido(const QString &codigo)
{
    // Upper case for the barcode's character set; nothing markup, a path or a line could take
    // for its own.
    static const QRegularExpression kCodigo(QStringLiteral("^[A-Z0-9][A-Z0-9/-]{0,39}$"));
    return kCodigo.match(codigo).hasMatch();
}

void FijarLimitesRecepcion(const LimitesRecepcion &valores)
{
    limites() = valores;
}

QString UltimoError()
{
    return ultimoError();
}

bool ObtenerCodigo(TFSolicitud &formulario)
{
    try {
        QFile::remove(ProgramFolder::file(QStringLiteral("resultado.htm")));
        // The file must be readable before anything is asked of the server.
        Xml::readEnciphered(formulario.RutaFichero());
        tfConexion conexion = conexionPara(&Uxmlini::TXMLServletType::Get_obtener, limites().codigo);
        conexion.parametros << QStringLiteral("origen=") + RellenaCeros(textoDe(formulario, QStringLiteral("solnif")), 9);
        TFSocket::EjecutarModal(conexion, kIdioma);

        // When the server did not answer, leerRespuesta has already set the last error.
        const Respuesta respuesta = leerRespuesta(conexion);
        if (!respuesta.recibida)
            return false;
        if (respuesta.clave == QLatin1String("version")) {
            ultimoError() = textoVersion();
        } else if (respuesta.clave == QLatin1String("acceso")) {
            ultimoError() = kSinAcceso;
        } else if (respuesta.clave == QLatin1String("OK")) {
            const qsizetype salto = respuesta.cuerpo.indexOf(kCrLf);
            // Everything after the first CR LF: "OK\r\nAB12" gives "AB12"; a bare "OK" gives an
            // empty code, and a body with a third line keeps a CR LF. Both of these fail
            // CodigoValido.
            const QString codigo = salto < 0 ? QString() : respuesta.cuerpo.mid(salto + kCrLf.size());
            // A code that is missing or could not be carried into the pages and the barcode is no
            // code: the application must not go on as if it had one.
            if (!CodigoValido(codigo)) {
                ultimoError() = kCodigoNoValido;
                return false;
            }
            // Refused before it is stored: a code without its barcode cannot be sent or printed.
            if (!CodigoBarrasCabe(codigo)) {
                ultimoError() = kCodigoMassaLlarg.arg(codigo);
                return false;
            }
            guardarCodigo(formulario, codigo);
            return true;
        } else {
            ultimoError() = kErrorGenerico + respuesta.cuerpo;
        }
    } catch (const std::exception &error) {
        anotarExcepcion(error);
    }
    // Every path other than a stored code ends here, with the last error set.
    return false;
}

CargaEnvio PrepararCarga(TFSolicitud &formulario, const QString &codigo)
{
    // Only a TFMRQTCoop form can be sent; any other form, or one that yields no document, is
    // refused with an exception.
    const auto *solicitud = qobject_cast<const TFMRQTCoop *>(&formulario);
    if (!solicitud)
        throw EAppError(QStringLiteral("La sol·licitud oberta no es pot enviar."));
    const std::shared_ptr<TXMLVEXDOC> documento = formulario.GenerarVEXDOC(false, codigo);
    if (!documento)
        throw EAppError(QStringLiteral("La sol·licitud oberta no es pot enviar."));
    // The application's XML, as UTF-8, travels as one attachment passed through ComprimirBase64
    // and tagged ZLIB_B64.
    documento->agregarAnexo(kAnexoDatos, ComprimirBase64(GenerarXML(*solicitud, codigo).toUtf8()), TAnexo::ZLIB_B64);
    CargaEnvio carga;
    carga.comprimido = documento->codificarXML(TXMLVEXDOC::Zlib);
    // The MD5 is taken over the compressed bytes before the web Base64 step, so it covers the same
    // bytes the xml parameter carries in encoded form.
    carga.comprobacion = TCrypto::HashMD5(carga.comprimido);
    carga.xml = CodificarBase64Web(carga.comprimido);
    return carga;
}

void EnviarSolicitud(TFSolicitud &formulario)
{
    try {
        tfConexion conexion;
        QString codigo;
        {
            formulario.MostrarEspera(QStringLiteral("Processant abans de l'enviament"));
            // Hides the wait message when the block ends, whether preparation finished or threw,
            // so it is gone before the connection dialog opens.
            const auto ocultar = qScopeGuard([&formulario] { formulario.OcultarEspera(); });
            QFile::remove(ProgramFolder::file(QStringLiteral("resultado.htm")));
            const TXMLSolicitudType solicitud = GetSolicitud(Xml::readEnciphered(formulario.RutaFichero()));
            conexion = conexionPara(&Uxmlini::TXMLServletType::Get_procesar, limites().envio);
            // The code comes from the file on disk, not from the form in memory, so a code just
            // granted reaches this request only once the form is saved, which ObtenerCodigoYEnviar
            // does first.
            codigo = solicitud.Get_cabecera().Get_codigoVORIK();
            const CargaEnvio carga = PrepararCarga(formulario, codigo);
            conexion.parametros << QStringLiteral("codVORIK=") + codigo << QStringLiteral("xml=") + carga.xml
                                << QStringLiteral("comprobacion=") + carga.comprobacion;
        }
        TFSocket::EjecutarModal(conexion, kIdioma);

        const Respuesta respuesta = leerRespuesta(conexion);
        if (!respuesta.recibida)
            return;
        if (respuesta.clave == QLatin1String("version")) {
            ultimoError() = textoVersion();
        } else if (respuesta.clave == QLatin1String("acceso")) {
            ultimoError() = kSinAcceso;
        } else if (respuesta.clave == QLatin1String("HASHROIN")) {
            ultimoError() = kComprobacionFallida;
        } else if (respuesta.clave == QLatin1String("DECATEGORIA")) {
            MostrarCodigo(&formulario, codigo);
            BloquearFormulario(&formulario);
            formulario.SetEstado(kPresentada);
            // The agency has the application now: a save that fails is told as such, never
            // passed off as a failed submission or left unsaid.
            try {
                formulario.GuardarSolicitud();
            } catch (const std::exception &error) {
                Prompt::current().message(&formulario, Prompt::defaultTitle(), kEnviadaSinGuardar.arg(codigo, textoExcepcion(error)),
                                          Prompt::Icon::Warning);
                // Returns without the success message; the last error stays cleared, since the
                // server did answer.
                return;
            }
            Prompt::information(&formulario, kEnviada);
        } else {
            ultimoError() = kErrorEnvio + respuesta.cuerpo;
        }
    } catch (const std::exception &error) {
        anotarExcepcion(error);
    }
}

void ObtenerCodigoYEnviar(TFSolicitud &formulario)
{
    if (ObtenerCodigo(formulario)) {
        try {
            formulario.GuardarSolicitud();
            EnviarSolicitud(formulario);
        } catch (const std::exception &error) {
            anotarExcepcion(error);
        }
    }
    // A form with any state, such as Presentada after acceptance, keeps its code. With no state,
    // the code is cleared in memory, on the form and in the file, and the error is shown; this
    // also happens when no code was granted.
    if (!formulario.Estado().isEmpty())
        return;
    formulario.Solicitud().Get_cabecera().Set_codigoVORIK(QString());
    BorrarCodigo(&formulario);
    formulario.GuardarSolicitud();
    MostrarErrorCodigo();
}

std::optional<UXMLDadesEmpreses::TXMLEmpresesType> ObtenerDatosEmpresa(const QString &nif, std::stop_token parada)
{
    try {
        tfConexion conexion = conexionPara(&Uxmlini::TXMLServletType::Get_datosempresa, limites().empresa);
        conexion.parametros << QStringLiteral("cif=") + nif;
        TFSocket::EjecutarOculto(conexion, kIdioma, std::move(parada));
        // respondio sets the last error when the exchange failed or was stopped through parada.
        if (!respondio(conexion))
            return std::nullopt;
        const QString cuerpo = recortar(textoRespuesta(*conexion.respuesta));
        // Here the whole trimmed body is compared, not only its first line.
        if (cuerpo == QLatin1String("version")) {
            ultimoError() = textoVersion();
        } else if (cuerpo == QLatin1String("acceso")) {
            ultimoError() = kEmpresaSinAcceso;
        } else if (cuerpo == QLatin1String("wsacceso")) {
            ultimoError() = kEmpresaSinServicio;
        } else if (cuerpo.startsWith(kErrorServicioEmpresa)) {
            // Every occurrence of the prefix is removed before trimming: "wserror: NIF desconegut"
            // leaves "NIF desconegut".
            ultimoError() = QString(cuerpo).remove(kErrorServicioEmpresa).trimmed();
        } else {
            // Any other body is company data, parsed from the raw bytes rather than the decoded
            // text.
            return UXMLDadesEmpreses::CargaEmpresesDeTexto(*conexion.respuesta);
        }
    } catch (const std::exception &error) {
        anotarExcepcion(error);
    }
    // Reached after any refusal keyword or caught error, with the last error set.
    return std::nullopt;
}
