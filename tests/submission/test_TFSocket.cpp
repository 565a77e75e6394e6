/*
 * Tests the connection dialog TFSocket against a local ServidorPrueba, with the system proxy
 * switched off and a temporary program folder in place. Each test sets how the server answers,
 * then either runs the dialog through EjecutarModal or builds it and calls Ejecutar. It then
 * checks the tfConexion the dialog fills in (error code and optional reply) and what its labels
 * and buttons show. Actions on a running dialog are started from the server's answer callback, so
 * they happen while the request is still under way. Two parameterised suites check the captions
 * per language and the messages TraducirError gives for error codes and keywords.
 */
#include "EntornoRed.h"
#include "QStringPrinter.h"
#include "ServidorPrueba.h"
#include "TempProgramFolder.h"
#include "submission/TFSocket.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Tests use a nullptr result after a run to prove the dialog closed itself, since no visible
// TFSocket is left among the top-level widgets.
TFSocket *dialogoVisible()
{
    for (QWidget *ventana : QApplication::topLevelWidgets()) {
        if (auto *dialogo = qobject_cast<TFSocket *>(ventana); dialogo && dialogo->isVisible())
            return dialogo;
    }
    return nullptr;
}

// A missing label yields "<no label>" instead of crashing, so a wrong object name shows up in the
// failed assertion's text.
QString texto(const QWidget &dialogo, const char *nombre)
{
    const auto *label = dialogo.findChild<QLabel *>(QLatin1String(nombre));
    return label ? label->text() : QStringLiteral("<no label>");
}

// Returns nullptr when no button has that object name; callers dereference it directly, so a wrong
// name crashes the test.
QPushButton *boton(const QWidget &dialogo, const char *nombre)
{
    return dialogo.findChild<QPushButton *>(QLatin1String(nombre));
}

class DialogoConexion : public testing::Test
{
protected:
    // Does `accion` on the visible dialog once the server has the request, then answers it after
    // `retrasoMs` (never, when negative).
    void alRecibir(std::function<void(TFSocket &)> accion, int retrasoMs = -1)
    {
        // The callback runs once the server holds the request. The action is queued on a
        // zero-delay timer rather than called here, so it runs from the event loop the dialog is
        // waiting in. The visible dialog is looked up only when the timer fires, and if none is
        // visible the action is silently skipped.
        servidor.responder([accion, retrasoMs](const PeticionRecibida &) {
            QTimer::singleShot(0, [accion] {
                if (TFSocket *dialogo = dialogoVisible())
                    accion(*dialogo);
            });
            if (retrasoMs < 0)
                return RespuestaPrueba::callar();
            RespuestaPrueba respuesta;
            // This body is the reply the modal test expects to find in conexion.respuesta.
            respuesta.cuerpo = "OK\r\n1";
            respuesta.retrasoMs = retrasoMs;
            return respuesta;
        });
    }

    SinProxySistema sinProxy;
    TempProgramFolder carpeta;
    ServidorPrueba servidor;
};

// A delay of 0 answers at once, but the queued check still runs while the request is open, so it
// sees the dialog as it is during the run.
TEST_F(DialogoConexion, ShownModallyItRunsTheRequestAndClosesItself)
{
    bool visibleYModal = false;
    alRecibir([&visibleYModal](TFSocket &dialogo) {
        visibleYModal = dialogo.isModal() && QApplication::activeModalWidget() == &dialogo;
    }, 0);
    tfConexion conexion = conexionA(servidor);

    TFSocket::EjecutarModal(conexion, QStringLiteral("cat"));

    EXPECT_TRUE(visibleYModal);
    EXPECT_EQ(conexion.codigoError, QString());
    EXPECT_EQ(conexion.respuesta, QByteArray("OK\r\n1"));
    // Once EjecutarModal has returned, no visible dialog may remain.
    EXPECT_EQ(dialogoVisible(), nullptr);
}

TEST_F(DialogoConexion, ShowsTheBytesAndTheTimeOfTheRun)
{
    servidor.responder([](const PeticionRecibida &) {
        RespuestaPrueba respuesta;
        respuesta.cuerpo = "0123456789";
        // A 1600 ms delay lets the one-second clock tick once before the reply, so Ltiempo should
        // read 0:01.
        respuesta.retrasoMs = 1600;
        return respuesta;
    });
    tfConexion conexion = conexionA(servidor);
    TFSocket dialogo(conexion, QStringLiteral("cat"));

    dialogo.Ejecutar();

    // The expected count is taken from the length of the encoded form body the request carries, so
    // it follows that text rather than a fixed number.
    EXPECT_EQ(texto(dialogo, "Lenviados"), QString::number(QByteArray("proyecto=VORIK_2010&origen=012345678").size()));
    // The ten bytes of "0123456789".
    EXPECT_EQ(texto(dialogo, "Lrecibidos"), QStringLiteral("10"));
    // The clock ticked once, or twice on a very busy machine.
    EXPECT_TRUE(texto(dialogo, "Ltiempo") == QStringLiteral("0:01") || texto(dialogo, "Ltiempo") == QStringLiteral("0:02"))
        << texto(dialogo, "Ltiempo").toStdString();
    EXPECT_EQ(texto(dialogo, "Lmensaje"), QStringLiteral("Conexión finalizada."));
    // After a finished run, BAceptar is enabled.
    EXPECT_TRUE(boton(dialogo, "BAceptar")->isEnabled());
}

TEST_F(DialogoConexion, CancelEndsARunningRequestAsAFailure)
{
    // No delay is given, so the server never answers and only the click can end the request.
    alRecibir([](TFSocket &dialogo) { boton(dialogo, "BCancelar")->click(); });
    tfConexion conexion = conexionA(servidor);
    QElapsedTimer reloj;
    reloj.start();

    TFSocket::EjecutarModal(conexion, QStringLiteral("cat"));

    // Finishing within 5 seconds shows that the cancel ended the request, not some timeout.
    EXPECT_LT(reloj.elapsed(), 5000);
    // A cancelled run reports the code "0" and leaves the optional reply empty.
    EXPECT_EQ(conexion.codigoError, QStringLiteral("0"));
    EXPECT_FALSE(conexion.respuesta.has_value());
    EXPECT_EQ(dialogoVisible(), nullptr);
}

TEST_F(DialogoConexion, ClosingTheWindowDuringARunCancelsIt)
{
    alRecibir([](TFSocket &dialogo) {
        // Closing is asked for while the request is still open.
        dialogo.close();
        // Still there until the request has ended.
        EXPECT_TRUE(dialogo.isVisible());
    });
    tfConexion conexion = conexionA(servidor);

    TFSocket::EjecutarModal(conexion, QStringLiteral("cat"));

    EXPECT_EQ(conexion.codigoError, QStringLiteral("0"));
    EXPECT_EQ(dialogoVisible(), nullptr);
}

TEST_F(DialogoConexion, CancelBeforeTheRequestStartedClosesAtOnceAndReportsAFailure)
{
    tfConexion conexion = conexionA(servidor);
    // The error code is cleared first, so the "0" checked afterwards can only come from the
    // cancel.
    conexion.codigoError.clear();
    TFSocket dialogo(conexion, QStringLiteral("cat"));

    boton(dialogo, "BCancelar")->click();

    // Cancelling before Ejecutar rejects the dialog, and the server sees no connection at all.
    EXPECT_EQ(dialogo.result(), QDialog::Rejected);
    EXPECT_EQ(servidor.conexiones(), 0);
    EXPECT_EQ(conexion.codigoError, QStringLiteral("0"));
    EXPECT_FALSE(conexion.respuesta.has_value());
}

TEST_F(DialogoConexion, ShowingOrActivatingItAgainStartsNoSecondRequest)
{
    // The reply is delayed 300 ms so that the hide, the show and the activation event are all
    // handled before the run ends.
    alRecibir([](TFSocket &dialogo) {
        dialogo.hide();
        dialogo.show();
        QEvent activacion(QEvent::WindowActivate);
        QApplication::sendEvent(&dialogo, &activacion);
    }, 300);
    tfConexion conexion = conexionA(servidor);

    TFSocket::EjecutarModal(conexion, QStringLiteral("cat"));

    EXPECT_EQ(conexion.codigoError, QString());
    // Exactly one request reached the server.
    EXPECT_EQ(servidor.peticiones().size(), 1);
}

TEST_F(DialogoConexion, ConnectarRunsTheRequestAgainWithoutClosingMeanwhile)
{
    // vez counts the requests and becomes the body, so reply "2" proves a second run. The second
    // reply waits 500 ms, so the click's run is genuinely in progress.
    int vez = 0;
    servidor.responder([&vez](const PeticionRecibida &) {
        RespuestaPrueba respuesta;
        respuesta.cuerpo = QByteArray::number(++vez);
        respuesta.retrasoMs = vez == 1 ? 0 : 500;
        return respuesta;
    });
    tfConexion conexion = conexionA(servidor);
    TFSocket dialogo(conexion, QStringLiteral("cat"));
    int cierres = 0;
    // Each closing emits finished; zero of them proves the dialog stayed open across both runs.
    QObject::connect(&dialogo, &QDialog::finished, [&cierres] { ++cierres; });
    dialogo.Ejecutar();
    ASSERT_EQ(conexion.respuesta, QByteArray("1"));

    // Pressed in the moment between the end of a run and the dialog closing itself.
    boton(dialogo, "BAceptar")->click();

    EXPECT_EQ(servidor.peticiones().size(), 2);
    EXPECT_EQ(conexion.respuesta, QByteArray("2"));
    EXPECT_EQ(cierres, 0);
}

// One language and the captions and waiting message expected for it.
struct CasoIdioma
{
    const char *idioma;
    QString titulo;
    QString cabecera;
    QString cancelar;
    QString mensaje;
};

class IdiomaDelDialogo : public DialogoConexion, public testing::WithParamInterface<CasoIdioma>
{};

TEST_P(IdiomaDelDialogo, CaptionsFollowTheLanguage)
{
    tfConexion conexion;
    {
        // The server is destroyed at the end of this block, so the connection points at a port
        // where nothing listens and the attempt is refused.
        ServidorPrueba cerrado;
        conexion = conexionA(cerrado);
    }
    TFSocket dialogo(conexion, QLatin1String(GetParam().idioma));

    EXPECT_EQ(dialogo.windowTitle(), GetParam().titulo);
    EXPECT_EQ(dialogo.findChild<QGroupBox *>(QStringLiteral("Cabecera"))->title(), GetParam().cabecera);
    EXPECT_EQ(boton(dialogo, "BCancelar")->text(), GetParam().cancelar);
    // A refused connection never got further than trying.
    dialogo.Ejecutar();
    EXPECT_EQ(texto(dialogo, "Lmensaje"), GetParam().mensaje);
}

// Each instance is named after its language code.
INSTANTIATE_TEST_SUITE_P(
    Idiomas, IdiomaDelDialogo,
    testing::Values(CasoIdioma{"cat", QStringLiteral("Connexió"), QStringLiteral("Dades de la connexió:"),
                               QStringLiteral("Sortir"), QStringLiteral("Intentant conectar, espere...")},
                    CasoIdioma{"es", QStringLiteral("Conexión"), QStringLiteral(" Datos de la conexión "),
                               QStringLiteral("Cancelar"), QStringLiteral("Intentando conectar, espere...")}),
    [](const testing::TestParamInfo<CasoIdioma> &info) { return std::string(info.param.idioma); });

// One code or keyword, the language, and the message expected for it; nombre names the test case.
struct CasoTraduccion
{
    const char *nombre;
    QString codigo;
    const char *idioma;
    QString texto;
};

class Traduccion : public testing::TestWithParam<CasoTraduccion>
{};

TEST_P(Traduccion, CodesAndKeywordsBecomeMessages)
{
    EXPECT_EQ(TFSocket::TraducirError(GetParam().codigo, QLatin1String(GetParam().idioma)), GetParam().texto);
}

// Shared because 403 and 407 must give the same text.
const QString kProxyCa = QStringLiteral(
    "No es pot accedir al servidor, comprovi que el seu usuari i contrasenya del Proxy son correctes.");

// The cases fix these rules. Empty input gives empty output. Some codes match only as the whole
// text, ignoring case, so "accesos" gives nothing. Others match anywhere inside the text, as
// "x10060y" does. "DECATEGORIA" alone gives "ok", while with more text it gives "vact" plus the
// rest, e.g. "12". When two entries match, the earlier row wins: "10054-500" gives the 10054
// message. Unlisted codes give an empty string.
INSTANTIATE_TEST_SUITE_P(
    Codigos, Traduccion,
    testing::Values(
        CasoTraduccion{"Empty", QString(), "cat", QString()},
        CasoTraduccion{"NoExchange", QStringLiteral("0"), "cat",
                       QStringLiteral("Error transferint dades amb el servidor. Comprovi que la seva connexió a internet està habilitada. ")},
        CasoTraduccion{"NoExchangeSpanish", QStringLiteral("0"), "es",
                       QStringLiteral("Error transfiriendo datos con el servidor. Compruebe que su conexión a internet está habilitada. ")},
        CasoTraduccion{"AcceptedAlone", QStringLiteral("DECATEGORIA"), "cat", QStringLiteral("ok")},
        CasoTraduccion{"AcceptedWithMore", QStringLiteral("DECATEGORIA 12"), "cat", QStringLiteral("vact12")},
        CasoTraduccion{"WholeCodeIgnoresCase", QStringLiteral("hashroin"), "es",
                       QStringLiteral("Error de seguridad, por favor intentelo más tarde.")},
        CasoTraduccion{"WholeCodeOnly", QStringLiteral("accesos"), "cat", QString()},
        CasoTraduccion{"HostNotFound", QStringLiteral("11001"), "cat",
                       QStringLiteral("Error transferint dades amb el servidor. Comprovi que la seva connexió a internet està habilitada.  Anar a Inici, Panell de Control, Connexions de Xarxa i comprovi que la seva connexió està habilitada i connectada.")},
        CasoTraduccion{"ContainedAnywhere", QStringLiteral("x10060y"), "cat",
                       QStringLiteral("La conexión actual excedió el tiempo de espera.")},
        CasoTraduccion{"SameTextInSpanish", QStringLiteral("10060"), "es",
                       QStringLiteral("La conexión actual excedió el tiempo de espera.")},
        CasoTraduccion{"TimeoutWords", QStringLiteral("socket read timeout"), "cat",
                       QStringLiteral("Error transfiriendo datos con el servidor. Comprovi que es troba connectat a Internet abans d'enviar les dades. Descripció de l'error: Temps de resposta esgotat.")},
        CasoTraduccion{"ForbiddenReadsAsProxy", QStringLiteral("403"), "cat", kProxyCa},
        CasoTraduccion{"ProxyLogin", QStringLiteral("407"), "cat", kProxyCa},
        CasoTraduccion{"NotFound", QStringLiteral("404"), "cat", QStringLiteral("No s'ha tobat la direcció indicada")},
        CasoTraduccion{"NotFoundSpanish", QStringLiteral("404"), "es", QStringLiteral("No se ha encontrado la dirección indicada")},
        CasoTraduccion{"EarlierRowWins", QStringLiteral("10054-500"), "cat",
                       QStringLiteral("Connexió rebutjada pel seu ordinador. Revise la configuració d'internet i torne a provar-ho.")},
        CasoTraduccion{"Unlisted", QStringLiteral("302"), "cat", QString()}),
    [](const testing::TestParamInfo<CasoTraduccion> &info) { return std::string(info.param.nombre); });

} // namespace
