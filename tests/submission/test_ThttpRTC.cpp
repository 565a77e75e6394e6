#include "EntornoRed.h"
#include "QStringPrinter.h"
#include "ServidorPrueba.h"
#include "TempProgramFolder.h"
#include "submission/http/IhttpGrafico.h"
#include "submission/http/ThttpRTC.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace {

struct CasoCodificacion
{
    const char *nombre;
    QStringList lineas;
    QByteArray cuerpo;
};

class CodificacionFormulario : public testing::TestWithParam<CasoCodificacion>
{};

TEST_P(CodificacionFormulario, ValuesAreEncodedByteByByte)
{
    EXPECT_EQ(ThttpRTC::ParametrosURL(GetParam().lineas), GetParam().cuerpo);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CodificacionFormulario,
    testing::Values(
        CasoCodificacion{"BlankPlusSlashEquals", {QStringLiteral("proyecto=A B"), QStringLiteral("xml=a+b/c=")},
                         "proyecto=A+B&xml=a%2Bb/c%3D"},
        CasoCodificacion{"PassUnchanged", {QStringLiteral("v=AZaz09$()*,-./:@_")}, "v=AZaz09$()*,-./:@_"},
        CasoCodificacion{"Reserved", {QStringLiteral("v=&;=?+%#~'\"")}, "v=%26%3B%3D%3F%2B%25%23%7E%27%22"},
        CasoCodificacion{"ControlCharacters", {QStringLiteral("v=a\r\nb\tc")}, "v=a%0D%0Ab%09c"},
        // The single-byte code page of the stored texts, not UTF-8.
        CasoCodificacion{"Windows1252", {QStringLiteral("nom=Lluïsa Gómez · €")}, "nom=Llu%EFsa+G%F3mez+%B7+%80"},
        CasoCodificacion{"EmptyValueAndNameKept", {QStringLiteral("cif="), QStringLiteral("sense valor")},
                         "cif=&sense valor="},
        // The web base64 alphabet of the payload passes untouched.
        CasoCodificacion{"WebBase64", {QStringLiteral("xml=eJzL-*Sg.")}, "xml=eJzL-*Sg."},
        CasoCodificacion{"NoLines", {}, ""}),
    [](const testing::TestParamInfo<CasoCodificacion> &info) { return std::string(info.param.nombre); });

// Records the progress calls.
class ProgresoGrabado : public IhttpGrafico
{
public:
    void recibirDatos(qint64 recibidos, qint64 longitud, bool completo) override
    {
        recibidas.append({recibidos, longitud, completo});
    }
    void enviarDatos(qint64 enviados) override { enviados_.append(enviados); }

    struct Recibido
    {
        qint64 recibidos;
        qint64 longitud;
        bool completo;
    };
    QList<Recibido> recibidas;
    QList<qint64> enviados_;
};

class Runner : public testing::Test
{
protected:
    SinProxySistema sinProxy;
    TempProgramFolder carpeta;
    ServidorPrueba servidor;
    ProgresoGrabado progreso;
};

TEST_F(Runner, PostReportsBytesSentAndTheWholeReply)
{
    servidor.responder([](const PeticionRecibida &) {
        RespuestaPrueba respuesta;
        respuesta.cuerpo = "OK\r\n2019000123";
        return respuesta;
    });
    ThttpRTC http;
    http.SetProgreso(&progreso);
    const QStringList campos = {QStringLiteral("proyecto=VORIK_2010"), QStringLiteral("origen=012345678")};

    ASSERT_TRUE(http.Post(QStringLiteral("127.0.0.1"), servidor.puerto(), QStringLiteral("obtener"), campos));

    ASSERT_EQ(servidor.peticiones().size(), 1);
    EXPECT_EQ(servidor.peticiones()[0].destino, "/obtener");
    ASSERT_FALSE(progreso.enviados_.isEmpty());
    EXPECT_EQ(progreso.enviados_.last(), ThttpRTC::ParametrosURL(campos).size());
    ASSERT_FALSE(progreso.recibidas.isEmpty());
    EXPECT_TRUE(progreso.recibidas.last().completo);
    EXPECT_EQ(progreso.recibidas.last().recibidos, 14);
    EXPECT_EQ(progreso.recibidas.last().longitud, 14);
    EXPECT_EQ(http.Respuesta(), QByteArray("OK\r\n2019000123"));
}

TEST_F(Runner, GetSendsTheFieldsAsQueryAndReportsItsSendingOnce)
{
    ThttpRTC http;
    http.SetProgreso(&progreso);

    ASSERT_TRUE(http.Get(QStringLiteral("127.0.0.1"), servidor.puerto(), QStringLiteral("/sonda"),
                         {QStringLiteral("a=x y&z")}));

    ASSERT_EQ(servidor.peticiones().size(), 1);
    EXPECT_EQ(servidor.peticiones()[0].metodo, "GET");
    EXPECT_EQ(servidor.peticiones()[0].destino, "/sonda?a=x+y%26z");
    EXPECT_FALSE(servidor.peticiones()[0].cabeceras.contains("content-type"));
    EXPECT_EQ(progreso.enviados_, QList<qint64>{0});
}

TEST_F(Runner, AProxyAddressThatCannotBeUsedFailsInsteadOfGoingDirect)
{
    ThttpRTC http;
    http.SetProxy(QStringLiteral("http://proxy amb espais:3128"), QString(), QString());

    EXPECT_FALSE(http.Post(QStringLiteral("127.0.0.1"), servidor.puerto(), QStringLiteral("/obtener"), {}));

    EXPECT_EQ(http.CodigoError(), QStringLiteral("0"));
    EXPECT_EQ(servidor.conexiones(), 0);
}

const QString kSinConexion = QStringLiteral("No se ha podido conectar con el servidor.");

// Nothing past the reply limit is held: a body above it, declared or not, ends the request as a
// broken exchange; a body of exactly the limit arrives.
TEST_F(Runner, AReplyBodyAboveTheLimitIsABrokenExchange)
{
    const struct
    {
        const char *caso;
        qsizetype tamano;
        bool sinLongitud;
        bool llega;
    } casos[] = {
        {"declared above the limit", 5000, false, false},
        {"undeclared above the limit", 5000, true, false},
        {"declared at the limit", 1000, false, true},
        {"undeclared at the limit", 1000, true, true},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        const QByteArray cuerpo(caso.tamano, 'x');
        servidor.responder([&](const PeticionRecibida &) {
            RespuestaPrueba respuesta;
            respuesta.cuerpo = cuerpo;
            respuesta.sinLongitud = caso.sinLongitud;
            return respuesta;
        });
        ThttpRTC http;
        http.SetLimiteRespuesta(1000);

        EXPECT_EQ(http.Get(QStringLiteral("127.0.0.1"), servidor.puerto(), QStringLiteral("/"), {}), caso.llega);

        if (caso.llega) {
            EXPECT_EQ(http.Respuesta(), cuerpo);
        } else {
            EXPECT_EQ(http.CodigoError(), QStringLiteral("0"));
            EXPECT_EQ(http.TextoError(), kSinConexion);
            EXPECT_EQ(http.ErrorRed(), ThttpRTC::FalloRed::RespuestaExcesiva);
            EXPECT_FALSE(http.Respuesta().has_value());
        }
    }
}

// A server that keeps sending a little at a time never trips the silence limit; the deadline of
// the whole exchange ends it.
TEST_F(Runner, AReplyTrickledPastTheDeadlineIsABrokenExchange)
{
    servidor.responder([](const PeticionRecibida &) {
        RespuestaPrueba respuesta;
        respuesta.cuerpo = QByteArray(1000, 'x');
        respuesta.goteoMs = 100;
        return respuesta;
    });
    ThttpRTC http;
    http.SetTimeoutRecepcion(60);
    http.SetPlazoTotal(1);

    EXPECT_FALSE(http.Post(QStringLiteral("127.0.0.1"), servidor.puerto(), QStringLiteral("/obtener"), {}));

    EXPECT_EQ(http.CodigoError(), QStringLiteral("0"));
    EXPECT_EQ(http.TextoError(), kSinConexion);
    EXPECT_FALSE(http.Respuesta().has_value());
}

// Once the request is out only the receive limit runs until the reply starts: a server that works
// on a submission-sized body for longer than the send limit is waited for.
TEST_F(Runner, AServerWorkingPastTheSendLimitOnALargeBodyIsWaitedFor)
{
    RespuestaPrueba aceptada;
    aceptada.cuerpo = "DECATEGORIA";
    aceptada.retrasoMs = 2500;
    servidor.responder([aceptada](const PeticionRecibida &) { return aceptada; });
    const qsizetype tamanos[] = {1024, 64 * 1024, 2 * 1024 * 1024};
    for (const qsizetype tamano : tamanos) {
        SCOPED_TRACE(tamano);
        ThttpRTC http;
        http.SetTimeoutEnvio(1);
        http.SetTimeoutRecepcion(10);

        EXPECT_TRUE(http.Post(QStringLiteral("127.0.0.1"), servidor.puerto(), QStringLiteral("/procesar"),
                              {QStringLiteral("xml=") + QString(tamano, u'A')}))
            << http.CodigoError().toStdString();
        EXPECT_EQ(http.Respuesta(), QByteArray("DECATEGORIA"));
    }
}

TEST_F(Runner, AReplyTrickledWithinTheDeadlineArrivesWhole)
{
    servidor.responder([](const PeticionRecibida &) {
        RespuestaPrueba respuesta;
        respuesta.cuerpo = "OK\r\n7";
        respuesta.goteoMs = 50;
        return respuesta;
    });
    ThttpRTC http;

    ASSERT_TRUE(http.Post(QStringLiteral("127.0.0.1"), servidor.puerto(), QStringLiteral("/obtener"), {}));
    EXPECT_EQ(http.Respuesta(), QByteArray("OK\r\n7"));
}

} // namespace

// The program told to end while a request waits (the main window closed, a quit) ends the
// request at once instead of holding the quit until the server's limits run out, and the request's
// end, reported later, touches nothing of the wait that is over.
TEST_F(Runner, ARequestUnderWayWhenTheProgramEndsIsCancelledAtOnce)
{
    servidor.responder([](const PeticionRecibida &) { return RespuestaPrueba::callar(); });
    ThttpRTC http;
    http.SetTimeoutRecepcion(60);
    http.SetPlazoTotal(60);
    QTimer::singleShot(300, qApp, [] { QCoreApplication::exit(0); });
    QElapsedTimer reloj;
    reloj.start();

    EXPECT_FALSE(http.Post(QStringLiteral("127.0.0.1"), servidor.puerto(), QStringLiteral("/obtener"), {}));

    EXPECT_LT(reloj.elapsed(), 10'000);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(http.Respuesta().has_value());

    // The application's loop, run and ended once, clears the end the test asked for, so that the
    // next tests' waits run again.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}
