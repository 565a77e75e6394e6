// What a caller finds in the request record after a request run through the connection dialog
// without a window, against a loopback server.
#include "EntornoRed.h"
#include "ProxyPrueba.h"
#include "QStringPrinter.h"
#include "ServidorPrueba.h"
#include "TempProgramFolder.h"
#include "VariableDeEntorno.h"
#include "submission/TFSocket.h"
#include "submission/http/AutoridadesConfianza.h"
#include "submission/http/ThttpRTC.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <optional>

namespace {

const QString kSinConexion = QStringLiteral(
    "Error transferint dades amb el servidor. Comprovi que la seva connexió a internet està habilitada. ");

// Writes a test authority's certificate where a test has it trusted or looked up.
void escribirAutoridad(const QString &ruta, const QByteArray &pem)
{
    QFile fichero(ruta);
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.write(pem);
}

class Peticion : public testing::Test
{
protected:
    SinProxySistema sinProxy;
    TempProgramFolder carpeta;
    ServidorPrueba servidor;
};

TEST_F(Peticion, StatusOkHandsBackTheBodyOfAFormEncodedPost)
{
    servidor.responder([](const PeticionRecibida &) {
        RespuestaPrueba respuesta;
        respuesta.cuerpo = "OK\r\n2019000123";
        return respuesta;
    });
    tfConexion conexion = conexionA(servidor);
    conexion.servidor = QStringLiteral("http://127.0.0.1");
    conexion.ruta = QStringLiteral("obtener");
    conexion.parametros = {QStringLiteral("proyecto=VORIK_2010"), QStringLiteral("cif=B 12&34")};

    TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));

    ASSERT_EQ(servidor.peticiones().size(), 1);
    const PeticionRecibida &recibida = servidor.peticiones()[0];
    EXPECT_EQ(recibida.metodo, "POST");
    EXPECT_EQ(recibida.destino, "/obtener");
    EXPECT_EQ(recibida.cabeceras.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(recibida.cuerpo, "proyecto=VORIK_2010&cif=B+12%2634");
    EXPECT_EQ(conexion.codigoError, QString());
    EXPECT_EQ(conexion.textoError, QString());
    EXPECT_EQ(conexion.respuesta, QByteArray("OK\r\n2019000123"));
    // The scheme is taken out of the server text, which is written back.
    EXPECT_EQ(conexion.servidor, QStringLiteral("127.0.0.1"));
}

struct CasoEstado
{
    const char *nombre;
    int estado;
    QString codigo;
    QString texto;
};

class EstadoDelServidor : public Peticion, public testing::WithParamInterface<CasoEstado>
{};

TEST_P(EstadoDelServidor, AnyStatusBut200IsAFailureWithoutBody)
{
    servidor.responder([](const PeticionRecibida &) {
        RespuestaPrueba respuesta;
        respuesta.estado = GetParam().estado;
        respuesta.cuerpo = "cos de l'error";
        respuesta.cabeceras = {{"Location", "/un-altre-lloc"}};
        return respuesta;
    });
    tfConexion conexion = conexionA(servidor);

    TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));

    EXPECT_EQ(conexion.codigoError, GetParam().codigo);
    EXPECT_EQ(conexion.textoError, GetParam().texto);
    EXPECT_FALSE(conexion.respuesta.has_value());
    // A redirect is not followed.
    EXPECT_EQ(servidor.peticiones().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Estados, EstadoDelServidor,
    testing::Values(CasoEstado{"NotFound", 404, QStringLiteral("404"), QStringLiteral("No s'ha tobat la direcció indicada")},
                    CasoEstado{"ServerError", 500, QStringLiteral("500"), QStringLiteral("Error intern al servidor")},
                    CasoEstado{"Unavailable", 503, QStringLiteral("503"), QStringLiteral("Servici no disponible")},
                    CasoEstado{"Redirect", 302, QStringLiteral("302"), QString()}),
    [](const testing::TestParamInfo<CasoEstado> &info) { return std::string(info.param.nombre); });

TEST_F(Peticion, AConnectionClosedWithoutReplyIsCodeZero)
{
    servidor.responder([](const PeticionRecibida &) { return RespuestaPrueba::cerrar(); });
    tfConexion conexion = conexionA(servidor);

    TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));

    EXPECT_EQ(conexion.codigoError, QStringLiteral("0"));
    EXPECT_EQ(conexion.textoError, kSinConexion);
    EXPECT_FALSE(conexion.respuesta.has_value());
}

TEST_F(Peticion, ARefusedConnectionIsCodeZero)
{
    tfConexion conexion;
    {
        ServidorPrueba cerrado;
        conexion = conexionA(cerrado);
    }

    TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));

    EXPECT_EQ(conexion.codigoError, QStringLiteral("0"));
    EXPECT_EQ(conexion.textoError, kSinConexion);
}

TEST_F(Peticion, AServerThatStaysSilentTimesOutAtTheReceiveLimit)
{
    servidor.responder([](const PeticionRecibida &) { return RespuestaPrueba::callar(); });
    tfConexion conexion = conexionA(servidor);
    conexion.timeoutRecepcion = 1;
    QElapsedTimer reloj;
    reloj.start();

    TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));

    EXPECT_EQ(conexion.codigoError, QStringLiteral("0"));
    EXPECT_FALSE(conexion.respuesta.has_value());
    EXPECT_GE(reloj.elapsed(), 900);
    EXPECT_LT(reloj.elapsed(), 10000);
}

TEST_F(Peticion, ASlowReplyWithinTheLimitArrives)
{
    servidor.responder([](const PeticionRecibida &) {
        RespuestaPrueba respuesta;
        respuesta.cuerpo = "DECATEGORIA";
        respuesta.retrasoMs = 1500;
        return respuesta;
    });
    tfConexion conexion = conexionA(servidor);
    conexion.timeoutRecepcion = 3;

    TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));

    EXPECT_EQ(conexion.codigoError, QString());
    EXPECT_EQ(conexion.respuesta, QByteArray("DECATEGORIA"));
}

// A request that cannot even be made must still read as a failure: an empty code would make the
// caller take it for a success with an empty reply.
TEST_F(Peticion, ARequestThatCannotBeMadeIsAFailureWithACode)
{
    const QString puertos[] = {QStringLiteral("abc"), QStringLiteral("70000")};
    for (const QString &puerto : puertos) {
        tfConexion conexion = conexionA(servidor);
        conexion.puerto = puerto;

        TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));

        EXPECT_EQ(conexion.codigoError, QStringLiteral("0")) << puerto.toStdString();
        EXPECT_EQ(conexion.textoError, kSinConexion) << puerto.toStdString();
        EXPECT_FALSE(conexion.respuesta.has_value());
    }
    tfConexion metodoDesconocido = conexionA(servidor);
    metodoDesconocido.metodo = QStringLiteral("PUT");
    TFSocket::EjecutarOculto(metodoDesconocido, QStringLiteral("cat"));
    EXPECT_EQ(metodoDesconocido.codigoError, QStringLiteral("0"));
    EXPECT_EQ(servidor.conexiones(), 0);
}

// HTTPS against a server whose certificate a private authority signed.
class PeticionTls : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        QString error;
        s_autoridad = new AutoridadPrueba(AutoridadPrueba::crear(error));
        s_error = new QString(error);
    }
    static void TearDownTestSuite()
    {
        delete s_autoridad;
        delete s_error;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_error->isEmpty()) << s_error->toStdString();
        servidorTls = std::make_unique<ServidorPrueba>(s_autoridad->certificado, s_autoridad->clave);
        servidorTls->responder([](const PeticionRecibida &) {
            RespuestaPrueba respuesta;
            respuesta.cuerpo = "OK\r\n7";
            return respuesta;
        });
    }
    void confiarEnLaAutoridad() const
    {
        escribirAutoridad(carpeta.file(QStringLiteral("autoritats.pem")), s_autoridad->autoridadPem);
    }
    // The TLS server, trusted, or a plain HTTP one.
    ServidorPrueba &servidorPara(bool tls)
    {
        confiarEnLaAutoridad();
        return tls ? *servidorTls : enClaro;
    }
    // A request to the agency of that transport through the proxy listening at that port.
    tfConexion conexionPorProxy(bool tls, const QString &puertoProxy)
    {
        tfConexion conexion = conexionA(servidorPara(tls));
        conexion.ssl = tls;
        conexion.proxyServidor = QStringLiteral("127.0.0.1");
        conexion.proxyPuerto = puertoProxy;
        return conexion;
    }
    tfConexion conexionTls() const
    {
        tfConexion conexion = conexionA(*servidorTls);
        conexion.ssl = true;
        return conexion;
    }

    static AutoridadPrueba *s_autoridad;
    static QString *s_error;
    SinProxySistema sinProxy;
    TempProgramFolder carpeta;
    std::unique_ptr<ServidorPrueba> servidorTls;
    ServidorPrueba enClaro;
};

AutoridadPrueba *PeticionTls::s_autoridad = nullptr;
QString *PeticionTls::s_error = nullptr;

TEST_F(PeticionTls, AServerSignedByATrustedAuthorityAnswers)
{
    confiarEnLaAutoridad();
    tfConexion conexion = conexionTls();

    TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));

    EXPECT_EQ(conexion.codigoError, QString());
    EXPECT_EQ(conexion.respuesta, QByteArray("OK\r\n7"));
    ASSERT_EQ(servidorTls->peticiones().size(), 1);
    EXPECT_EQ(servidorTls->peticiones()[0].cuerpo, "proyecto=VORIK_2010&origen=012345678");
}

// A certificate the program refuses stops the request before anything is sent, and the message
// says so with Qt's reason after the layer's own text, so that it can be mended where it lies.
TEST_F(PeticionTls, ARefusedCertificateIsSaidWithItsReasonAndNothingIsSent)
{
    struct Caso
    {
        const char *nombre;
        AutoridadPrueba::Defecto defecto;
        bool confiada;
        QSslError::SslError motivo;
    };
    const Caso casos[] = {
        {"unknown authority", AutoridadPrueba::Defecto::Ninguno, false, QSslError::UnableToGetLocalIssuerCertificate},
        {"expired", AutoridadPrueba::Defecto::Caducado, true, QSslError::CertificateExpired},
        {"another host", AutoridadPrueba::Defecto::OtroNombre, true, QSslError::HostNameMismatch},
        {"self-signed", AutoridadPrueba::Defecto::Autofirmado, true, QSslError::SelfSignedCertificate},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        QString error;
        const AutoridadPrueba autoridad = AutoridadPrueba::crear(error, caso.defecto);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        QFile::remove(carpeta.file(QStringLiteral("autoritats.pem")));
        if (caso.confiada)
            escribirAutoridad(carpeta.file(QStringLiteral("autoritats.pem")), autoridad.autoridadPem);
        ServidorPrueba servidor(autoridad.certificado, autoridad.clave);
        tfConexion conexion = conexionA(servidor);
        conexion.ssl = true;

        TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));

        EXPECT_EQ(conexion.codigoError, QStringLiteral("0"));
        const QString rechazo = kSinConexion + QStringLiteral("S'ha rebutjat el certificat del servidor: ");
        EXPECT_TRUE(conexion.textoError.startsWith(rechazo)) << conexion.textoError.toStdString();
        EXPECT_TRUE(conexion.textoError.contains(QSslError(caso.motivo).errorString())) << conexion.textoError.toStdString();
        EXPECT_TRUE(conexion.textoError.endsWith(u'.'));
        EXPECT_FALSE(conexion.respuesta.has_value());
        EXPECT_TRUE(servidor.peticiones().isEmpty());
    }
}

TEST_F(PeticionTls, APlainHttpPeerIsRefusedWhenTlsIsAskedFor)
{
    confiarEnLaAutoridad();
    ServidorPrueba sinTls;
    tfConexion conexion = conexionA(sinTls);
    conexion.ssl = true;

    TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));

    EXPECT_EQ(conexion.codigoError, QStringLiteral("0"));
    EXPECT_FALSE(conexion.respuesta.has_value());
    EXPECT_TRUE(sinTls.peticiones().isEmpty());
}

// A server written with "https://" is never reached in plain text, whatever the TLS switch says.
TEST_F(PeticionTls, AnHttpsSchemeInTheServerTextAsksForTls)
{
    confiarEnLaAutoridad();
    tfConexion conexion = conexionTls();
    conexion.ssl = false;
    conexion.servidor = QStringLiteral("https://127.0.0.1");

    TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));

    EXPECT_EQ(conexion.codigoError, QString());
    EXPECT_TRUE(conexion.ssl);
    EXPECT_EQ(conexion.servidor, QStringLiteral("127.0.0.1"));

    ServidorPrueba sinTls;
    tfConexion enClar = conexionA(sinTls);
    enClar.servidor = QStringLiteral("HTTPS://127.0.0.1");
    TFSocket::EjecutarOculto(enClar, QStringLiteral("cat"));
    EXPECT_EQ(enClar.codigoError, QStringLiteral("0"));
    EXPECT_TRUE(sinTls.peticiones().isEmpty());
}

// What the extra file holds never takes the machine's own authorities away: a real server stays
// reachable with or without the file, and a test or private authority is added to them.
TEST_F(PeticionTls, TheMachinesAuthoritiesAreAlwaysTrustedAndTheExtraFilesAreAdded)
{
    const QList<QSslCertificate> sistema = QSslConfiguration::systemCaCertificates();
    ASSERT_FALSE(sistema.isEmpty()) << "the machine lists no certificate authority";
    const QSslCertificate autoridad = QSslCertificate::fromData(s_autoridad->autoridadPem).value(0);
    ASSERT_FALSE(autoridad.isNull());

    struct Caso
    {
        const char *nombre;
        std::optional<QByteArray> fichero;
        bool confiaEnLaAutoridad;
    };
    const Caso casos[] = {
        {"no file", std::nullopt, false},
        {"empty file", QByteArray(), false},
        {"file without a certificate", QByteArray("no es un certificat\n"), false},
        {"file with the test authority", s_autoridad->autoridadPem, true},
    };
    for (const Caso &caso : casos) {
        QFile::remove(carpeta.file(QStringLiteral("autoritats.pem")));
        if (caso.fichero) {
            QFile fichero(carpeta.file(QStringLiteral("autoritats.pem")));
            ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
            fichero.write(*caso.fichero);
        }

        const QList<QSslCertificate> confiadas = AutoridadesConfianza::Todas();

        for (const QSslCertificate &raiz : sistema)
            ASSERT_TRUE(confiadas.contains(raiz)) << caso.nombre << ": " << raiz.subjectDisplayName().toStdString();
        EXPECT_EQ(confiadas.contains(autoridad), caso.confiaEnLaAutoridad) << caso.nombre;
    }
}

// The machine's OpenSSL store trusts the authorities of its bundle file and those of its
// certificate folder, where OpenSSL looks an authority up by a link named after the hash of its
// subject: each of them is trusted without "autoritats.pem". The store here is the test's own,
// named through the variables OpenSSL reads.
TEST_F(PeticionTls, EveryAuthorityOfTheMachinesOpenSslStoreIsTrusted)
{
    QTemporaryDir fuera;
    const QString autoridad = fuera.filePath(QStringLiteral("autoritat"));
    escribirAutoridad(autoridad, s_autoridad->autoridadPem);
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), {QStringLiteral("x509"), QStringLiteral("-hash"), QStringLiteral("-noout"),
                                              QStringLiteral("-in"), autoridad});
    ASSERT_TRUE(openssl.waitForFinished(30000));
    const QString hash = QString::fromLatin1(openssl.readAllStandardOutput().trimmed());
    ASSERT_EQ(hash.size(), 8);

    struct Caso
    {
        const char *nombre;
        bool enlaceEnLaCarpeta;
        bool enElFichero;
        bool confiada;
    };
    const Caso casos[] = {
        {"hashed link in the folder", true, false, true},
        {"in the bundle file", false, true, true},
        {"in neither", false, false, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        QTemporaryDir carpeta;
        if (caso.enlaceEnLaCarpeta) {
            ASSERT_TRUE(QFile::link(autoridad, carpeta.filePath(hash + QStringLiteral(".0"))));
        }
        const QString fichero = caso.enElFichero ? autoridad : fuera.filePath(QStringLiteral("no-hi-es.pem"));
        VariableDeEntorno carpetaDelAlmacen("SSL_CERT_DIR", carpeta.path().toLocal8Bit());
        VariableDeEntorno ficheroDelAlmacen("SSL_CERT_FILE", fichero.toLocal8Bit());
        tfConexion conexion = conexionTls();

        TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));

        EXPECT_EQ(conexion.codigoError.isEmpty(), caso.confiada) << conexion.textoError.toStdString();
        EXPECT_EQ(conexion.respuesta.has_value(), caso.confiada);
    }
}

// Reading every authority of the machine is slow: it is done once in a run, not for each request.
// The machine's bundle file here is the test's own, holding the test authority; the system says
// each time it is opened (and closed: the system merges two same notices in a row).
TEST_F(PeticionTls, TheMachinesAuthoritiesAreReadOncePerRun)
{
    QTemporaryDir fuera;
    const QString paquete = fuera.filePath(QStringLiteral("autoritats-de-la-maquina.pem"));
    escribirAutoridad(paquete, s_autoridad->autoridadPem);
    VariableDeEntorno ficheroDelAlmacen("SSL_CERT_FILE", paquete.toLocal8Bit());
    VariableDeEntorno carpetaDelAlmacen("SSL_CERT_DIR", fuera.filePath(QStringLiteral("sense-carpeta")).toLocal8Bit());
    const int vigia = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(vigia, 0);
    ASSERT_GE(inotify_add_watch(vigia, QFile::encodeName(paquete).constData(), IN_OPEN | IN_CLOSE), 0);

    for (int vez = 0; vez < 3; ++vez) {
        tfConexion conexion = conexionTls();
        TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));
        EXPECT_EQ(conexion.codigoError, QString()) << conexion.textoError.toStdString();
    }

    int aperturas = 0;
    alignas(inotify_event) char avisos[4096];
    for (ssize_t leidos; (leidos = read(vigia, avisos, sizeof avisos)) > 0;) {
        for (ssize_t desde = 0; desde < leidos;) {
            const auto *aviso = reinterpret_cast<const inotify_event *>(avisos + desde);
            aperturas += (aviso->mask & IN_OPEN) != 0;
            desde += ssize_t(sizeof(inotify_event)) + aviso->len;
        }
    }
    close(vigia);
    EXPECT_EQ(aperturas, 1);
    EXPECT_EQ(servidorTls->peticiones().size(), 3);
}

// A connection that breaks before a reply is reposted once, never more: over plain HTTP and over
// TLS, with a small body and a submission-sized one, whether the server closes it in good order or
// drops it, at once, after working on the request, or while the body is still coming.
struct CasoCorte
{
    const char *nombre;
    bool tls;
    qsizetype tamano;
    RespuestaPrueba::Accion cierre;
    int trabajoMs;
    bool duranteElCuerpo;
};

void PrintTo(const CasoCorte &caso, std::ostream *salida)
{
    *salida << caso.nombre;
}

constexpr qsizetype kCuerpoGrande = 8 * 1024 * 1024;

class CorteSinRespuesta : public PeticionTls, public testing::WithParamInterface<CasoCorte>
{};

TEST_P(CorteSinRespuesta, IsRepostedOnceAndNoMore)
{
    const CasoCorte &caso = GetParam();
    ServidorPrueba &servidor = servidorPara(caso.tls);
    RespuestaPrueba corte = RespuestaPrueba::con(caso.cierre);
    corte.retrasoMs = caso.trabajoMs;
    servidor.responder([corte](const PeticionRecibida &) { return corte; });
    servidor.cortarDuranteElCuerpo(caso.duranteElCuerpo);
    tfConexion conexion = conexionA(servidor);
    conexion.ssl = caso.tls;
    conexion.parametros.append(QStringLiteral("xml=") + QString(caso.tamano, u'A'));

    TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));

    EXPECT_EQ(conexion.codigoError, QStringLiteral("0"));
    EXPECT_EQ(conexion.textoError, kSinConexion);
    EXPECT_FALSE(conexion.respuesta.has_value());
    EXPECT_EQ(servidor.cabeceras(), 2);
}

using Accion = RespuestaPrueba::Accion;
INSTANTIATE_TEST_SUITE_P(
    Cortes, CorteSinRespuesta,
    testing::Values(CasoCorte{"HttpClosedSmall", false, 16, Accion::Cerrar, 0, false},
                    CasoCorte{"HttpClosedLarge", false, kCuerpoGrande, Accion::Cerrar, 0, false},
                    CasoCorte{"HttpDroppedSmall", false, 16, Accion::Cortar, 0, false},
                    CasoCorte{"HttpDroppedLarge", false, kCuerpoGrande, Accion::Cortar, 0, false},
                    CasoCorte{"HttpDroppedAfterWork", false, 16, Accion::Cortar, 400, false},
                    CasoCorte{"HttpDroppedDuringBody", false, kCuerpoGrande, Accion::Cortar, 0, true},
                    CasoCorte{"HttpsClosedSmall", true, 16, Accion::Cerrar, 0, false},
                    CasoCorte{"HttpsClosedLarge", true, kCuerpoGrande, Accion::Cerrar, 0, false},
                    CasoCorte{"HttpsDroppedSmall", true, 16, Accion::Cortar, 0, false},
                    CasoCorte{"HttpsDroppedLarge", true, kCuerpoGrande, Accion::Cortar, 0, false},
                    CasoCorte{"HttpsDroppedAfterWork", true, 16, Accion::Cortar, 400, false},
                    CasoCorte{"HttpsDroppedLargeAfterWork", true, kCuerpoGrande, Accion::Cortar, 400, false},
                    CasoCorte{"HttpsDroppedDuringBody", true, kCuerpoGrande, Accion::Cortar, 0, true}),
    [](const testing::TestParamInfo<CasoCorte> &info) { return std::string(info.param.nombre); });

// A loopback proxy that wants a login: it challenges a request without one and answers, in the
// name of the server, one that carries the expected login.
class PeticionProxy : public Peticion
{
protected:
    void SetUp() override
    {
        proxy.responder([this](const PeticionRecibida &peticion) {
            RespuestaPrueba respuesta;
            if (peticion.cabeceras.value("proxy-authorization") != "Basic " + loginEsperado.toBase64()) {
                respuesta.estado = 407;
                respuesta.cabeceras = {{"Proxy-Authenticate", "Basic realm=\"prova\""}};
                return respuesta;
            }
            respuesta.cuerpo = "via proxy";
            return respuesta;
        });
    }
    tfConexion conexionPorProxy() const
    {
        tfConexion conexion;
        conexion.servidor = QStringLiteral("tramits.prova");
        conexion.puerto = QStringLiteral("8080");
        conexion.ruta = QStringLiteral("/obtener");
        conexion.parametros = {QStringLiteral("proyecto=VORIK_2010")};
        conexion.proxyServidor = QStringLiteral("127.0.0.1");
        conexion.proxyPuerto = proxy.puerto();
        return conexion;
    }

    ServidorPrueba proxy;
    QByteArray loginEsperado;
};

TEST_F(PeticionProxy, TheRequestGoesThroughTheProxyWithItsLogin)
{
    tfConexion conexion = conexionPorProxy();
    conexion.proxyUsuario = QStringLiteral("usuari");
    conexion.proxyPassword = QStringLiteral("clau & secreta");
    loginEsperado = "usuari:clau & secreta";

    TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));

    EXPECT_EQ(conexion.codigoError, QString());
    EXPECT_EQ(conexion.respuesta, QByteArray("via proxy"));
    ASSERT_FALSE(proxy.peticiones().isEmpty());
    EXPECT_EQ(proxy.peticiones().last().destino, "http://tramits.prova:8080/obtener");
    EXPECT_EQ(proxy.peticiones().last().cuerpo, "proyecto=VORIK_2010");
    EXPECT_EQ(conexion.proxyServidor, QStringLiteral("http://127.0.0.1"));
}

TEST_F(PeticionProxy, ARefusedLoginIs407WithTheProxyMessage)
{
    const QString proxyMal = QStringLiteral(
        "No es pot accedir al servidor, comprovi que el seu usuari i contrasenya del Proxy son correctes.");
    const QString usuarios[] = {QString(), QStringLiteral("usuari")};
    for (const QString &usuario : usuarios) {
        tfConexion conexion = conexionPorProxy();
        conexion.proxyUsuario = usuario;
        conexion.proxyPassword = QStringLiteral("una altra");

        TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));

        EXPECT_EQ(conexion.codigoError, QStringLiteral("407")) << usuario.toStdString();
        EXPECT_EQ(conexion.textoError, proxyMal);
        EXPECT_FALSE(conexion.respuesta.has_value());
        // The password never appears in what the user may be shown.
        EXPECT_FALSE(conexion.textoError.contains(QStringLiteral("una altra")));
    }
}

// A request through a proxy that wants a login, over plain HTTP (the proxy forwards it) and over
// HTTPS (the proxy opens a tunnel), with each kind of login and each way the exchange behind the
// proxy can end, against an agency that keeps its connections open. A right login completes once
// per connection with the configured user; a wrong one ends with the proxy's message after one
// refused try; a connection broken before any reply is sent again once, logging in anew, so that
// the agency never gets more than two requests; a proxy that cannot be reached fails at once.
enum class Agencia { Responde, CortaUnaVez, CortaSiempre, ProxyCorta, ProxyInalcanzable };

// The login the program is given for the proxy.
enum class Clave { Buena, Mala, Ninguna };

struct CasoLoginProxy
{
    bool tls;
    ProxyPrueba::Login login;
    Clave clave;
    Agencia agencia;
    bool cierraTrasRechazo;
    bool cuerpoGrande = false;
};

std::string nombreCaso(const CasoLoginProxy &caso)
{
    static const char *const kLogins[] = {"NoLogin", "Basic", "BasicWithoutRealm", "Ntlm", "NegotiateOrNtlm", "Kerberos"};
    static const char *const kAgencias[] = {"Answers", "DropsOnce", "DropsEveryTime", "ProxyCuts", "ProxyUnreachable"};
    static const char *const kClaves[] = {"", "WrongPassword", "NoLoginGiven"};
    return std::string(caso.tls ? "Https" : "Http") + kLogins[int(caso.login)]
        + kClaves[int(caso.clave)] + (caso.cierraTrasRechazo ? "ClosingProxy" : "")
        + kAgencias[int(caso.agencia)] + (caso.cuerpoGrande ? "Large" : "");
}

void PrintTo(const CasoLoginProxy &caso, std::ostream *salida)
{
    *salida << nombreCaso(caso);
}

class LoginDelProxy : public PeticionTls, public testing::WithParamInterface<CasoLoginProxy>
{};

TEST_P(LoginDelProxy, CompletesOnceAndARequestBrokenBeforeAReplyIsSentAgainOnce)
{
    const CasoLoginProxy &caso = GetParam();
    ServidorPrueba &agencia = servidorPara(caso.tls);
    ProxyPrueba proxy(caso.login, QStringLiteral("usuari"), QStringLiteral("clau & secreta"));
    proxy.cerrarTrasRechazo(caso.cierraTrasRechazo);
    agencia.responder([&caso, &agencia, &proxy](const PeticionRecibida &) {
        const bool corta = caso.agencia == Agencia::CortaSiempre || (caso.agencia == Agencia::CortaUnaVez && agencia.peticiones().size() == 1);
        if (caso.agencia == Agencia::ProxyCorta) {
            QTimer::singleShot(0, &proxy.servidor(), [&proxy] { proxy.servidor().cortarConexiones(); });
            return RespuestaPrueba::callar();
        }
        if (corta)
            return RespuestaPrueba::cortar();
        RespuestaPrueba respuesta;
        respuesta.cuerpo = "OK\r\n7";
        return respuesta;
    });
    tfConexion conexion = conexionPorProxy(caso.tls, proxy.puerto());
    if (caso.cuerpoGrande)
        conexion.parametros.append(QStringLiteral("xml=") + QString(kCuerpoGrande, u'A'));
    const QByteArray cuerpo = ThttpRTC::ParametrosURL(conexion.parametros);
    if (caso.agencia == Agencia::ProxyInalcanzable) {
        const ServidorPrueba cerrado;
        conexion.proxyPuerto = cerrado.puerto();
    }
    if (caso.login != ProxyPrueba::Login::Ninguno && caso.clave != Clave::Ninguna) {
        conexion.proxyUsuario = QStringLiteral("usuari");
        conexion.proxyPassword = caso.clave == Clave::Buena ? QStringLiteral("clau & secreta") : QStringLiteral("una altra");
    }
    QElapsedTimer cronometro;
    cronometro.start();

    TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));

    if (caso.agencia == Agencia::ProxyInalcanzable) {
        EXPECT_EQ(conexion.codigoError, QStringLiteral("0"));
        EXPECT_EQ(conexion.textoError, kSinConexion);
        EXPECT_TRUE(agencia.peticiones().isEmpty());
        EXPECT_LT(cronometro.elapsed(), ThttpRTC::kTimeoutSegundos * 1000 / 4);
        return;
    }
    // A connection-bound login cannot outlast a proxy that closes after each refusal.
    const bool entra = (caso.login == ProxyPrueba::Login::Ninguno || caso.clave == Clave::Buena)
        && !(caso.cierraTrasRechazo && caso.login == ProxyPrueba::Login::Ntlm);
    const bool presentada = caso.agencia == Agencia::Responde || caso.agencia == Agencia::CortaUnaVez;
    if (!entra) {
        EXPECT_EQ(conexion.codigoError, QStringLiteral("407"));
        EXPECT_EQ(conexion.textoError, QStringLiteral(
            "No es pot accedir al servidor, comprovi que el seu usuari i contrasenya del Proxy son correctes."));
        EXPECT_TRUE(agencia.peticiones().isEmpty());
        // One refused try, not a loop: the bare request and the legs of one login, at once.
        EXPECT_LE(proxy.usuarios().size(), 1) << proxy.usuarios().mid(0, 4).join(u',').toStdString();
        EXPECT_LE(proxy.servidor().peticiones().size(), 4);
        EXPECT_LT(cronometro.elapsed(), ThttpRTC::kTimeoutSegundos * 1000 / 4);
        return;
    }
    EXPECT_EQ(conexion.codigoError, presentada ? QString() : QStringLiteral("0"));
    EXPECT_EQ(conexion.textoError, presentada ? QString() : kSinConexion);
    EXPECT_EQ(conexion.respuesta, presentada ? std::optional<QByteArray>("OK\r\n7") : std::nullopt);
    const qsizetype enviadas = caso.agencia == Agencia::Responde ? 1 : 2;
    EXPECT_EQ(agencia.peticiones().size(), enviadas);
    for (const PeticionRecibida &recibida : agencia.peticiones()) {
        EXPECT_EQ(recibida.destino, "/obtener");
        EXPECT_TRUE(recibida.cuerpo == cuerpo);
    }
    // Each sending logs in once, with the configured user.
    if (caso.login != ProxyPrueba::Login::Ninguno)
        EXPECT_EQ(proxy.usuarios(), QStringList(enviadas, QStringLiteral("usuari")));
    EXPECT_EQ(proxy.admitidas().size(), enviadas);
}

std::vector<CasoLoginProxy> casosLoginProxy()
{
    using Login = ProxyPrueba::Login;
    std::vector<CasoLoginProxy> casos;
    for (const bool tls : {false, true}) {
        for (const Login login : {Login::Ninguno, Login::Basic, Login::BasicSinReino, Login::Ntlm, Login::NegotiateONtlm}) {
            for (const Agencia agencia : {Agencia::Responde, Agencia::CortaUnaVez, Agencia::CortaSiempre,
                                          Agencia::ProxyCorta, Agencia::ProxyInalcanzable})
                casos.push_back({tls, login, Clave::Buena, agencia, false});
            if (login != Login::Ninguno) {
                casos.push_back({tls, login, Clave::Mala, Agencia::Responde, false});
                casos.push_back({tls, login, Clave::Ninguna, Agencia::Responde, false});
            }
        }
        for (const Login login : {Login::Basic, Login::Ntlm}) {
            casos.push_back({tls, login, Clave::Buena, Agencia::Responde, true});
            casos.push_back({tls, login, Clave::Mala, Agencia::Responde, true});
        }
        // A submission-sized body.
        casos.push_back({tls, Login::Basic, Clave::Buena, Agencia::CortaUnaVez, false, true});
        casos.push_back({tls, Login::Ntlm, Clave::Buena, Agencia::CortaUnaVez, false, true});
    }
    return casos;
}

INSTANTIATE_TEST_SUITE_P(Casos, LoginDelProxy, testing::ValuesIn(casosLoginProxy()),
                         [](const testing::TestParamInfo<CasoLoginProxy> &info) { return nombreCaso(info.param); });

// Without a proxy of the program's own, an HTTPS request goes through the machine's proxy for
// HTTPS alone, as a tunnel, to a server that keeps its connection open.
TEST_F(PeticionTls, WithoutAProxyOfItsOwnTheMachinesHttpsProxyIsUsed)
{
    confiarEnLaAutoridad();
    ProxyPrueba proxy(ProxyPrueba::Login::Ninguno, QString(), QString());
    VariableDeEntorno proxyHttps("https_proxy", "http://127.0.0.1:" + proxy.puerto().toLatin1());
    for (int vez = 0; vez < 2; ++vez) {
        tfConexion conexion = conexionTls();

        TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));

        EXPECT_EQ(conexion.codigoError, QString()) << conexion.textoError.toStdString();
        EXPECT_EQ(conexion.respuesta, QByteArray("OK\r\n7"));
    }
    ASSERT_EQ(proxy.admitidas().size(), 2);
    EXPECT_EQ(proxy.admitidas()[0].metodo, "CONNECT");
    EXPECT_EQ(proxy.admitidas()[0].destino, "127.0.0.1:" + servidorTls->puerto().toLatin1());
    EXPECT_EQ(servidorTls->peticiones().size(), 2);
}

// A proxy that drops the connection as soon as it has the request, or closes it in the middle of
// its answer, ends the request at once with code "0" over both transports, never at a time limit;
// the agency behind it is never reached.
TEST_F(PeticionTls, AProxyThatBreaksOffFailsAtOnce)
{
    struct Caso
    {
        const char *nombre;
        RespuestaPrueba respuesta;
    };
    // An answer that announces more than it brings before the proxy closes.
    RespuestaPrueba aMedias;
    aMedias.estado = 502;
    aMedias.cabeceras = {{"Content-Length", "1000"}};
    aMedias.sinLongitud = true;
    aMedias.cuerpo = QByteArray(10, 'x');
    const Caso casos[] = {
        {"dropped", RespuestaPrueba::cortar()}, {"closed", RespuestaPrueba::cerrar()}, {"closed mid-answer", aMedias}};
    for (const bool tls : {false, true}) {
        for (const Caso &caso : casos) {
            SCOPED_TRACE(std::string(tls ? "https " : "http ") + caso.nombre);
            ServidorPrueba &agencia = servidorPara(tls);
            ServidorPrueba proxy;
            proxy.responder([&caso](const PeticionRecibida &) { return caso.respuesta; });
            tfConexion conexion = conexionPorProxy(tls, proxy.puerto());
            QElapsedTimer cronometro;
            cronometro.start();

            TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));

            EXPECT_EQ(conexion.codigoError, QStringLiteral("0"));
            EXPECT_EQ(conexion.textoError, kSinConexion);
            EXPECT_TRUE(agencia.peticiones().isEmpty());
            EXPECT_LE(proxy.peticiones().size(), 2);
            EXPECT_LT(cronometro.elapsed(), ThttpRTC::kTimeoutSegundos * 1000 / 4);
        }
    }
}

// A proxy that answers every NTLM login, right or wrong, with a fresh challenge never lets the
// request through: it ends at once with the proxy's message, over plain HTTP and at a tunnel, after
// a few legs and not a loop of them.
TEST_F(PeticionTls, AProxyThatChallengesEveryNtlmLoginAnewEndsWithTheProxyMessage)
{
    for (const bool tls : {false, true}) {
        SCOPED_TRACE(tls ? "https" : "http");
        ServidorPrueba &agencia = servidorPara(tls);
        ProxyPrueba proxy(ProxyPrueba::Login::Ntlm, QStringLiteral("usuari"), QStringLiteral("clau"));
        proxy.retoSinFin(true);
        tfConexion conexion = conexionPorProxy(tls, proxy.puerto());
        conexion.proxyUsuario = QStringLiteral("usuari");
        conexion.proxyPassword = QStringLiteral("clau");
        QElapsedTimer cronometro;
        cronometro.start();

        TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));

        EXPECT_EQ(conexion.codigoError, QStringLiteral("407"));
        EXPECT_EQ(conexion.textoError, QStringLiteral(
            "No es pot accedir al servidor, comprovi que el seu usuari i contrasenya del Proxy son correctes."));
        EXPECT_TRUE(agencia.peticiones().isEmpty());
        EXPECT_LE(proxy.servidor().peticiones().size(), 6);
        EXPECT_LE(proxy.usuarios().size(), 3);
        EXPECT_LT(cronometro.elapsed(), ThttpRTC::kTimeoutSegundos * 1000 / 4);
    }
}

// A proxy that takes only a Kerberos login, for a user without a ticket: the login the program is
// given is no Kerberos login, so the request ends at once with the proxy's message, and nothing
// is offered to the proxy, over plain HTTP and at a tunnel.
TEST_F(PeticionTls, AKerberosOnlyProxyWithoutATicketEndsWithTheProxyMessage)
{
    QTemporaryDir sinTicket;
    VariableDeEntorno cache("KRB5CCNAME", "FILE:" + sinTicket.filePath(QStringLiteral("cap")).toLocal8Bit());
    for (const bool tls : {false, true}) {
        SCOPED_TRACE(tls ? "https" : "http");
        ServidorPrueba &agencia = servidorPara(tls);
        ProxyPrueba proxy(ProxyPrueba::Login::Kerberos, QStringLiteral("usuari"), QStringLiteral("clau"));
        tfConexion conexion = conexionPorProxy(tls, proxy.puerto());
        conexion.proxyUsuario = QStringLiteral("usuari");
        conexion.proxyPassword = QStringLiteral("clau");
        QElapsedTimer cronometro;
        cronometro.start();

        TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));

        EXPECT_EQ(conexion.codigoError, QStringLiteral("407"));
        EXPECT_TRUE(agencia.peticiones().isEmpty());
        EXPECT_TRUE(proxy.usuarios().isEmpty());
        EXPECT_LE(proxy.servidor().peticiones().size(), 2);
        EXPECT_LT(cronometro.elapsed(), ThttpRTC::kTimeoutSegundos * 1000 / 4);
    }
}

// A record without a port goes to the scheme's own: the proxy is asked for port 443 when the
// request is to use TLS, be it by the switch or by "https://" in the server text.
TEST_F(PeticionProxy, AnEmptyPortIsTheSchemesOwn)
{
    // The proxy turns every request away: only where it was asked to go matters.
    proxy.responder([](const PeticionRecibida &) {
        RespuestaPrueba respuesta;
        respuesta.estado = 502;
        return respuesta;
    });
    struct Caso
    {
        const char *servidor;
        bool ssl;
        QByteArray metodo;
        const char *puerto;
    };
    const Caso casos[] = {
        {"https://tramits.prova", false, "CONNECT", "443"},
        {"tramits.prova", true, "CONNECT", "443"},
        {"http://tramits.prova", false, "POST", "80"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.servidor);
        tfConexion conexion = conexionPorProxy();
        conexion.servidor = QLatin1String(caso.servidor);
        conexion.puerto.clear();
        conexion.ssl = caso.ssl;
        const qsizetype antes = proxy.peticiones().size();

        TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));

        EXPECT_EQ(conexion.puerto, QLatin1String(caso.puerto));
        ASSERT_GT(proxy.peticiones().size(), antes);
        const PeticionRecibida &recibida = proxy.peticiones().at(antes);
        EXPECT_EQ(recibida.metodo, caso.metodo);
        if (caso.metodo == "CONNECT")
            EXPECT_EQ(recibida.destino, QByteArray("tramits.prova:") + caso.puerto);
        else
            EXPECT_TRUE(recibida.destino.startsWith("http://tramits.prova")) << recibida.destino.toStdString();
    }
}

TEST_F(PeticionProxy, WithoutAProxyOfItsOwnTheMachinesProxyIsUsed)
{
    loginEsperado.clear();
    proxy.responder([](const PeticionRecibida &) {
        RespuestaPrueba respuesta;
        respuesta.cuerpo = "via proxy del sistema";
        return respuesta;
    });
    qputenv("http_proxy", "http://127.0.0.1:" + proxy.puerto().toLatin1());
    tfConexion conexion = conexionPorProxy();
    conexion.proxyServidor.clear();
    conexion.proxyPuerto.clear();

    TFSocket::EjecutarOculto(conexion, QStringLiteral("cat"));

    EXPECT_EQ(conexion.respuesta, QByteArray("via proxy del sistema"));
    ASSERT_EQ(proxy.peticiones().size(), 1);
    EXPECT_EQ(proxy.peticiones()[0].destino, "http://tramits.prova:8080/obtener");
}

} // namespace
