/*
 * Tests the submission steps ObtenerCodigo, EnviarSolicitud, PrepararCarga and ObtenerDatosEmpresa
 * against AgenciaFalsa, a fake agency server, through the EnvioPrueba fixture. The Envio fixture
 * writes web.cfg, points the configuration at the agency's port and builds a valid application
 * form. Each test then checks the message UltimoError reports, what the server received, and the
 * application file on disk. Parameterised suites feed one server reply each and expect a given
 * message while the file stays untouched. EnvioTls runs the same conversation over TLS, once with
 * the trusted test authority and once with another one.
 */
#include "EnvioPrueba.h"
#include "LectorCode128.h"
#include "QStringPrinter.h"
#include "framework/TFBarraEspera.h"
#include "submission/TFSocket.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using namespace FicheroDatos;

// Expected Catalan messages. The version message quotes the address written into web.cfg by the
// fixture.
const QString kVersion = QStringLiteral("Vostè té instal·lada la versió 1.1 és necessari que es descarregui la darrera versió que "
                                        "trobarà a https://www.ordax.cat/");
const QString kSinAcceso = QStringLiteral("Vostè no està autoritzat per a usar aquest servei. Vostè ha de posar-se en contacte amb "
                                          "l'administrador, perquè li doni permís d'accés");
const QString kCodigoNoValido = QStringLiteral("El servidor no ha retornat un codi ORDAX vàlid.");
// The trailing " (0)" is the code of a broken exchange, appended after the layer's message.
const QString kSinConexion = QStringLiteral("Error transferint dades amb el servidor. Comprovi que la seva connexió a internet "
                                            "està habilitada.  (0)");
const QString kEnviada = QStringLiteral("Sol·licitud enviada amb èxit, ara pot generar la sol·licitud.");

// Builds a canned reply with status 200 and no delay unless told otherwise.
RespuestaPrueba respuestaCon(const QByteArray &cuerpo, int estado = 200, int retrasoMs = 0)
{
    RespuestaPrueba respuesta;
    respuesta.cuerpo = cuerpo;
    respuesta.estado = estado;
    respuesta.retrasoMs = retrasoMs;
    return respuesta;
}

class Envio : public EnvioPrueba
{
protected:
    // web.cfg is written before configurar runs; the address it holds is the one the version
    // message must show.
    Envio()
    {
        QFile web(carpeta.file(QStringLiteral("web.cfg")));
        EXPECT_TRUE(web.open(QIODevice::WriteOnly));
        web.write("https://www.ordax.cat/\n");
        web.close();
        // agencia is a member, so it already listens by the time the constructor body asks for its
        // port.
        configurar(agencia.puerto());
    }

    // The form after a granted code, saved as the main window saves it.
    TFMRQTCoop *solicitudConCodigo()
    {
        // EXPECT rather than ASSERT, because an ASSERT cannot be used in a function that returns a
        // value; on failure the form is returned without a code and the calling test fails later.
        TFMRQTCoop *formulario = solicitudValida();
        EXPECT_TRUE(ObtenerCodigo(*formulario)) << UltimoError().toStdString();
        formulario->GuardarSolicitud();
        return formulario;
    }

    static QString texto(const QWidget &formulario, const char *nombre)
    {
        // Assumes the line edit exists; a wrong name dereferences nullptr.
        return formulario.findChild<QLineEdit *>(QString::fromLatin1(nombre))->text();
    }

    AgenciaFalsa agencia;
};

TEST_F(Envio, AGrantedCodeGoesIntoTheFileWithAFreshHashAndIntoTheForm)
{
    // With NIF "B1234567", the body below shows it sent as origen with a leading 0, i.e.
    // "0B1234567".
    TFMRQTCoop *formulario = solicitudValida(QStringLiteral("B1234567"));

    ASSERT_TRUE(ObtenerCodigo(*formulario));

    EXPECT_EQ(UltimoError(), QString());
    ASSERT_EQ(agencia.servidor().peticiones().size(), 1);
    EXPECT_EQ(agencia.servidor().peticiones()[0].cuerpo, "proyecto=VORIK_2010&aplicacion=TAV19&version=1.1&origen=0B1234567");
    const TXMLSolicitudType fichero = leerFichero();
    EXPECT_EQ(fichero.Get_cabecera().Get_codigoVORIK(), QStringLiteral("2019000123"));
    const QString hash = fichero.Get_cabecera().Get_hash();
    // The stored hash must equal one freshly computed from the deciphered file, so it was updated
    // after the code was written in.
    const QDomDocument copia = Xml::readEnciphered(rutaFichero());
    EXPECT_EQ(ActualizarHash(GetSolicitud(copia)), hash);
    EXPECT_EQ(formulario->HashGuardado(), hash);
    EXPECT_EQ(formulario->Solicitud().Get_cabecera().Get_codigoVORIK(), QStringLiteral("2019000123"));
    // Nothing the user typed is taken for a change by the code the server granted.
    EXPECT_TRUE(formulario->SinCambios());
    // faltas collects whatever the fake agency found wrong in the requests it received.
    EXPECT_TRUE(agencia.faltas.isEmpty()) << agencia.faltas.join(u'\n').toStdString();
    // The application never lies deciphered beside the store.
    EXPECT_EQ(QDir(carpeta.file(QStringLiteral("Sol·licituds"))).entryList(QDir::Files), QStringList{QStringLiteral("prova.vrk")});
}

TEST_F(Envio, BlanksAndLineBreaksAroundTheReplyAreIgnored)
{
    // The blanks and CR/LF around "OK" and the code are trimmed, leaving the code "2019-7/A".
    agencia.respuesta(AgenciaFalsa::kObtener, "  \r\nOK\r\n2019-7/A\r\n \t");
    TFMRQTCoop *formulario = solicitudValida();

    ASSERT_TRUE(ObtenerCodigo(*formulario));

    EXPECT_EQ(leerFichero().Get_cabecera().Get_codigoVORIK(), QStringLiteral("2019-7/A"));
}

// The longest code the agency may grant goes into the file, is sent and shows with its barcode.
TEST_F(Envio, TheLongestCodeAcceptedIsSentAndShownWithItsBarcode)
{
    // This code is 16 characters; the rejected case below adds a seventeenth.
    const QString codigo = QStringLiteral("2019-ABCDEF/1234");
    agencia.siguienteCodigo = codigo;
    TFMRQTCoop *formulario = solicitudConCodigo();

    EnviarSolicitud(*formulario);

    EXPECT_TRUE(agencia.faltas.isEmpty()) << agencia.faltas.join(u'\n').toStdString();
    ASSERT_EQ(agencia.envios.size(), 1);
    EXPECT_EQ(agencia.envios[0].codigo, codigo);
    EXPECT_EQ(formulario->Estado(), QStringLiteral("Presentada"));
    EXPECT_EQ(leerFichero().Get_cabecera().Get_codigoVORIK(), codigo);
    const auto *imagen = formulario->findChild<QLabel *>(QStringLiteral("IcodVORIK_S_1"));
    ASSERT_NE(imagen, nullptr);
    // The barcode picture decodes to the application prefix "TAV19-" followed by the code.
    EXPECT_EQ(leerCode128A(imagen->pixmap().toImage()), QStringLiteral("TAV19-") + codigo);
}

// A reply of the server and the message it must give.
struct CasoRespuesta
{
    const char *nombre;
    RespuestaPrueba respuesta;
    QString error;
};

class CodigoRechazado : public Envio, public testing::WithParamInterface<CasoRespuesta>
{
};

// Each reply that grants no code leaves the application file byte for byte as it was.
TEST_P(CodigoRechazado, GivesItsMessageAndLeavesTheFileAsItWas)
{
    const RespuestaPrueba respuesta = GetParam().respuesta;
    agencia.respuesta(AgenciaFalsa::kObtener, [respuesta](const PeticionRecibida &) { return respuesta; });
    // Only the delayed case shrinks the receive limits, so its reply, held back 4000 ms, arrives
    // after they have run out.
    if (respuesta.retrasoMs > 0)
        FijarLimitesRecepcion({1, 1, 1});
    TFMRQTCoop *formulario = solicitudValida();
    // Raw bytes are taken before the call so that any change to the file, even one that does not
    // affect parsing, is caught.
    const QByteArray antes = bytesFichero();

    EXPECT_FALSE(ObtenerCodigo(*formulario));

    EXPECT_EQ(UltimoError(), GetParam().error);
    EXPECT_EQ(bytesFichero(), antes);
    EXPECT_EQ(formulario->Solicitud().Get_cabecera().Get_codigoVORIK(), QString());
    EXPECT_TRUE(formulario->SinCambios());
}

// Lowercase "ok" and a bare LF after "OK" do not count as the success form, so both fall through
// to the generic error text quoting the raw reply. Empty, multi-line, marked-up or lowercase codes
// are refused as not valid.
INSTANTIATE_TEST_SUITE_P(
    Respuestas, CodigoRechazado,
    testing::Values(
        CasoRespuesta{"Version", respuestaCon("version"), kVersion},
        CasoRespuesta{"Acceso", respuestaCon("acceso\r\n"), kSinAcceso},
        CasoRespuesta{"LowerCaseOkIsNoKeyword", respuestaCon("ok\r\n123"), QStringLiteral("S'ha produït el següent error:.ok\r\n123")},
        CasoRespuesta{"BareLineFeedIsNoLineBreak", respuestaCon("OK\n123"), QStringLiteral("S'ha produït el següent error:.OK\n123")},
        CasoRespuesta{"OkWithoutCode", respuestaCon("OK"), kCodigoNoValido},
        CasoRespuesta{"OkWithEmptyCodeLine", respuestaCon("OK\r\n  "), kCodigoNoValido},
        CasoRespuesta{"CodeWithMarkup", respuestaCon("OK\r\n12<b>3"), kCodigoNoValido},
        CasoRespuesta{"CodeInLowerCase", respuestaCon("OK\r\nabc123"), kCodigoNoValido},
        CasoRespuesta{"CodeOnTwoLines", respuestaCon("OK\r\n123\r\n456"), kCodigoNoValido},
        // One character more than the longest code whose barcode fits the form's picture.
        CasoRespuesta{"CodeTooLongForItsBarcode", respuestaCon("OK\r\n2019-ABCDEF/12345"),
                      QStringLiteral("El codi ORDAX que ha retornat el servidor (2019-ABCDEF/12345) és massa llarg per "
                                     "imprimir-ne el codi de barres a la sol·licitud.")},
        CasoRespuesta{"NotFound", respuestaCon("no", 404), QStringLiteral("No s'ha tobat la direcció indicada (404)")},
        CasoRespuesta{"DroppedConnection", RespuestaPrueba::cerrar(), kSinConexion},
        CasoRespuesta{"SlowerThanTheLimit", respuestaCon("OK\r\n1", 200, 4000), kSinConexion}),
    [](const testing::TestParamInfo<CasoRespuesta> &info) { return std::string(info.param.nombre); });

TEST_F(Envio, AConfigurationThatCannotBeReadEndsTheCallWithItsReasonBeforeAnythingIsSent)
{
    TFMRQTCoop *formulario = solicitudValida();
    // Without conf.bd the configuration cannot be read, and the call must stop before contacting
    // the server.
    QFile::remove(carpeta.file(QStringLiteral("conf.bd")));

    EXPECT_FALSE(ObtenerCodigo(*formulario));

    EXPECT_TRUE(UltimoError().startsWith(QStringLiteral("ERROR al leer el fichero de configuración:"))) << UltimoError().toStdString();
    EXPECT_TRUE(agencia.servidor().peticiones().isEmpty());
}

TEST_F(Envio, AnAcceptedSubmissionCarriesTheDocumentAndTheDataAndLocksTheApplication)
{
    TFMRQTCoop *formulario = solicitudConCodigo();
    agencia.carpetaVolcado = carpeta.makeFolder(QStringLiteral("volcado"));

    EnviarSolicitud(*formulario);

    EXPECT_TRUE(agencia.faltas.isEmpty()) << agencia.faltas.join(u'\n').toStdString();
    ASSERT_EQ(agencia.envios.size(), 1);
    const AgenciaFalsa::Envio &envio = agencia.envios[0];
    EXPECT_EQ(envio.codigo, QStringLiteral("2019000123"));
    // The printed document must have at least two pages.
    EXPECT_GE(envio.paginas, 2);
    EXPECT_EQ(envio.anexos, QStringList{QStringLiteral("xmlvorik.xml")});
    EXPECT_TRUE(envio.vexdoc.contains(QStringLiteral("TAVEX 2019000123")));
    EXPECT_EQ(Xml::parse(envio.datos.toUtf8(), QStringLiteral("dades")).documentElement().tagName(), QStringLiteral("dades"));
    EXPECT_TRUE(envio.datos.contains(QStringLiteral("12345678Z")));

    EXPECT_EQ(formulario->Estado(), QStringLiteral("Presentada"));
    EXPECT_EQ(leerFichero().Get_cabecera().Get_estado(), QStringLiteral("Presentada"));
    EXPECT_EQ(leerFichero().Get_cabecera().Get_codigoVORIK(), QStringLiteral("2019000123"));
    EXPECT_EQ(texto(*formulario, "codVORIK_S_1"), QStringLiteral("TAVEX 2019000123"));
    EXPECT_FALSE(formulario->findChild<QLineEdit *>(QStringLiteral("solnif"))->isEnabled());
    // value() on size minus 1 yields an empty string when no message was shown, so the check fails
    // cleanly instead of indexing out of range.
    EXPECT_EQ(prompt.messages.value(prompt.messages.size() - 1), kEnviada);
    EXPECT_EQ(formulario->FormEspera(), nullptr);
    EXPECT_TRUE(formulario->window()->isEnabled());
    // Nothing of the payload was left on disk.
    EXPECT_FALSE(QFile::exists(carpeta.file(QStringLiteral("aux_xml.bd"))));
    EXPECT_EQ(QDir(carpeta.file(QStringLiteral("Sol·licituds"))).entryList(QDir::Files), QStringList{QStringLiteral("prova.vrk")});
}

TEST_F(Envio, ThePayloadIsTheCompressedDocumentInTheWebAlphabetWithItsCheckValue)
{
    TFMRQTCoop *formulario = solicitudConCodigo();

    const CargaEnvio carga = PrepararCarga(*formulario, QStringLiteral("2019000123"));

    // Independent oracles: Qt's base64 and digest.
    QByteArray estandar = carga.xml.toLatin1();
    // Maps the web alphabet back to standard base64 ('-' to '+', '*' to '/', '.' to '='), so Qt's
    // decoder can check the payload independently.
    estandar.replace('-', '+').replace('*', '/').replace('.', '=');
    EXPECT_EQ(QByteArray::fromBase64(estandar), carga.comprimido);
    EXPECT_FALSE(carga.xml.contains(u'+') || carga.xml.contains(u'/') || carga.xml.contains(u'='));
    // The check value is the uppercase hex MD5 of the compressed bytes with leading zeros
    // stripped; e.g. "00A1..." becomes "A1...".
    QString md5 = QString::fromLatin1(QCryptographicHash::hash(carga.comprimido, QCryptographicHash::Md5).toHex().toUpper());
    while (md5.startsWith(u'0'))
        md5.remove(0, 1);
    EXPECT_EQ(carga.comprobacion, md5);
    // A zlib stream at the default level.
    EXPECT_EQ(carga.comprimido.left(2), QByteArray("\x78\x9c"));
}

class EnvioRechazado : public Envio, public testing::WithParamInterface<CasoRespuesta>
{
};

TEST_P(EnvioRechazado, LeavesTheApplicationUnsubmittedWithItsMessage)
{
    TFMRQTCoop *formulario = solicitudConCodigo();
    const RespuestaPrueba respuesta = GetParam().respuesta;
    // Only the processing endpoint gets the failing reply; the code was already granted by the
    // normal one.
    agencia.respuesta(AgenciaFalsa::kProcesar, [respuesta](const PeticionRecibida &) { return respuesta; });
    const QByteArray antes = bytesFichero();

    EnviarSolicitud(*formulario);

    EXPECT_EQ(UltimoError(), GetParam().error);
    // A refused submission leaves the state empty, keeps the form editable and removes the waiting
    // bar.
    EXPECT_EQ(formulario->Estado(), QString());
    EXPECT_EQ(bytesFichero(), antes);
    EXPECT_TRUE(formulario->findChild<QLineEdit *>(QStringLiteral("solnif"))->isEnabled());
    EXPECT_EQ(formulario->FormEspera(), nullptr);
    EXPECT_TRUE(formulario->window()->isEnabled());
    EXPECT_FALSE(prompt.messages.contains(kEnviada));
}

// Only "DECATEGORIA" alone on its line counts as acceptance; with any other text after it, the
// submission is refused and the whole reply is quoted.
INSTANTIATE_TEST_SUITE_P(
    Respuestas, EnvioRechazado,
    testing::Values(
        CasoRespuesta{"CheckFailed", respuestaCon("HASHROIN"),
                  QStringLiteral("Error al comprovar les dades amb el servidor, hi ha hagut una fallada quan s'estaven enviant les "
                                 "dades, per favor, torni a internar-lo més tard.")},
        CasoRespuesta{"Version", respuestaCon("version"), kVersion},
        CasoRespuesta{"Acceso", respuestaCon("acceso"), kSinAcceso},
        CasoRespuesta{"KeywordNotAloneOnItsLine", respuestaCon("DECATEGORIA 12"),
                  QStringLiteral("Error al contactar amb el servidor, si us plau intenteu-ho més tard. Error: DECATEGORIA 12")},
        CasoRespuesta{"ServerError", respuestaCon("", 500), QStringLiteral("Error intern al servidor (500)")},
        CasoRespuesta{"DroppedConnection", RespuestaPrueba::cerrar(), kSinConexion}),
    [](const testing::TestParamInfo<CasoRespuesta> &info) { return std::string(info.param.nombre); });

// One company-data reply, whether a document must come back, and the message expected.
struct CasoEmpresa
{
    const char *nombre;
    RespuestaPrueba respuesta;
    bool conDocumento;
    QString error;
};

class DatosEmpresa : public Envio, public testing::WithParamInterface<CasoEmpresa>
{
};

TEST_P(DatosEmpresa, ReplyGivesTheDocumentOrTheReason)
{
    const RespuestaPrueba respuesta = GetParam().respuesta;
    agencia.respuesta(AgenciaFalsa::kDatosEmpresa, [respuesta](const PeticionRecibida &) { return respuesta; });

    // For a valid reply the document's company NIF must be the one asked for.
    const auto empreses = ObtenerDatosEmpresa(QStringLiteral("B12345678"));

    EXPECT_EQ(empreses.has_value(), GetParam().conDocumento);
    if (empreses)
        EXPECT_EQ(empreses->Get_empresa().Get_nif(), QStringLiteral("B12345678"));
    EXPECT_EQ(UltimoError(), GetParam().error);
    // A dropped connection is sent once more by the request layer.
    ASSERT_FALSE(agencia.servidor().peticiones().isEmpty());
    // Every attempt, including a retry after a dropped connection, carries the same body.
    for (const PeticionRecibida &peticion : agencia.servidor().peticiones())
        EXPECT_EQ(peticion.cuerpo, "proyecto=VORIK_2010&aplicacion=TAV19&version=1.1&cif=B12345678");
    EXPECT_TRUE(agencia.faltas.isEmpty()) << agencia.faltas.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Respuestas, DatosEmpresa,
    testing::Values(
        CasoEmpresa{"Company", respuestaCon(AgenciaFalsa::empresaDePrueba()), true, QString()},
        CasoEmpresa{"ServiceError", respuestaCon(" wserror:  El NIF no consta al registre.\r\n"), false,
                    QStringLiteral("El NIF no consta al registre.")},
        CasoEmpresa{"ServiceUnreachable", respuestaCon("wsacceso"), false,
                    QStringLiteral("No s'ha pogut contactar amb el servei de càrrega de dades.")},
        CasoEmpresa{"Acceso", respuestaCon("acceso"), false, QStringLiteral("Vosté no està autoritzat per a usar aquest servei.")},
        CasoEmpresa{"Version", respuestaCon("version"), false, kVersion},
        CasoEmpresa{"NotADocument", respuestaCon("<empreses><empresa>"), false, QString()},
        CasoEmpresa{"Unavailable", respuestaCon("", 503), false, QStringLiteral("Servici no disponible (503)")},
        CasoEmpresa{"NoReply", RespuestaPrueba::cerrar(), false, kSinConexion}),
    [](const testing::TestParamInfo<CasoEmpresa> &info) { return std::string(info.param.nombre); });

// The agency over HTTPS, its certificate signed by a private authority.
class EnvioTls : public EnvioPrueba
{
protected:
    static void SetUpTestSuite()
    {
        // Both authorities are created once for the suite, and any creation error is kept so that
        // each test can report it in SetUp.
        QString error;
        s_confiada = new AutoridadPrueba(AutoridadPrueba::crear(error));
        s_otra = new AutoridadPrueba(AutoridadPrueba::crear(error));
        s_error = new QString(error);
    }
    static void TearDownTestSuite()
    {
        delete s_confiada;
        delete s_otra;
        delete s_error;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_error->isEmpty()) << s_error->toStdString();
        QFile autoridades(carpeta.file(QStringLiteral("autoritats.pem")));
        ASSERT_TRUE(autoridades.open(QIODevice::WriteOnly));
        // Only the trusted authority goes into autoritats.pem, so a certificate from the other one
        // cannot be verified.
        autoridades.write(s_confiada->autoridadPem);
    }

    static AutoridadPrueba *s_confiada;
    static AutoridadPrueba *s_otra;
    static QString *s_error;
};

AutoridadPrueba *EnvioTls::s_confiada = nullptr;
AutoridadPrueba *EnvioTls::s_otra = nullptr;
QString *EnvioTls::s_error = nullptr;

TEST_F(EnvioTls, TheWholeConversationRunsOverVerifiedTls)
{
    AgenciaFalsa agencia(s_confiada->certificado, s_confiada->clave);
    configurar(agencia.puerto(), QStringLiteral("False"));
    TFMRQTCoop *formulario = solicitudValida();

    ASSERT_TRUE(ObtenerCodigo(*formulario)) << UltimoError().toStdString();
    formulario->GuardarSolicitud();
    EnviarSolicitud(*formulario);

    EXPECT_EQ(formulario->Estado(), QStringLiteral("Presentada"));
    EXPECT_EQ(agencia.envios.size(), 1);
    EXPECT_TRUE(ObtenerDatosEmpresa(QStringLiteral("B12345678")).has_value());
    EXPECT_TRUE(agencia.faltas.isEmpty()) << agencia.faltas.join(u'\n').toStdString();
}

TEST_F(EnvioTls, AServerWithACertificateOfAnotherAuthorityIsRefusedBeforeAnythingIsSent)
{
    AgenciaFalsa agencia(s_otra->certificado, s_otra->clave);
    configurar(agencia.puerto(), QStringLiteral("False"));
    TFMRQTCoop *formulario = solicitudValida();
    const QByteArray antes = bytesFichero();

    EXPECT_FALSE(ObtenerCodigo(*formulario));
    EXPECT_FALSE(ObtenerDatosEmpresa(QStringLiteral("B12345678")).has_value());

    // The layer's message, then the refusal of the certificate with its reason.
    const QString missatge = kSinConexion.chopped(4);
    EXPECT_TRUE(UltimoError().startsWith(missatge + QStringLiteral("S'ha rebutjat el certificat del servidor: ")))
        << UltimoError().toStdString();
    // The code of a broken exchange still closes the message.
    EXPECT_TRUE(UltimoError().endsWith(QStringLiteral(". (0)")));
    // The refusal happens during the handshake, so the agency records no request.
    EXPECT_TRUE(agencia.servidor().peticiones().isEmpty());
    EXPECT_EQ(bytesFichero(), antes);
}

} // namespace
