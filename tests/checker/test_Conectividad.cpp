/*
 * Tests the checker's network part: first the translation of error codes into texts, then TFConfig
 * windows run against a loopback ServidorPrueba whose root the constructor writes into
 * internet.cfg as the internet test site. Each fixture test builds its window through crear, which
 * always adds two server addresses (a described GET address on /obtener and an undescribed one on
 * /procesar that the server answers with 404) and lets a callback reshape the request. The test
 * then calls Chequear and compares the view's lines, the requests and connections the server saw,
 * and the prompt's messages. Proxy cases set http_proxy before the window is built, and some add a
 * ProxyPrueba or a second TLS server whose authority is written to autoritats.pem.
 */
#include "checker/TFConfig.h"
#include "checker/TMovrel.h"
#include "checker/TraducirError.h"
#include "fakes/ScriptedPrompt.h"
#include "QStringPrinter.h"
#include "VentanaPrueba.h"
#include "submission/EntornoRed.h"
#include "submission/ProxyPrueba.h"
#include "submission/ServidorPrueba.h"

#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Each row pairs a code and a language with the expected text: 404, 12031 and 10060 have their own
// texts, 407 and 403 share the proxy-login text, and unknown codes such as 0 and 999 get the
// general text ending in the code. The row with an empty language expects the Catalan text.
TEST(TraducirError, TableRowsSharedRowsAndTheGeneralText)
{
    struct Caso {
        const char *codigo;
        const char *idioma;
        const char *texto;
    };
    const Caso casos[] = {
        {"404", "cat", "No s'ha trobat la direcció indicada"},
        {"404", "es", "No se ha encontrado la dirección indicada"},
        {"407", "", "No es pot accedir al servidor, comprovi que el seu usuari i contrasenya del Proxy són correctes."},
        {"403", "es", "No se puede acceder al servidor, compruebe que su usuario y contraseña del Proxy son correctos."},
        {"12031", "cat", "La connexió de xarxa ha estat reiniciada."},
        {"10060", "es", "La conexión actual excedió el tiempo de espera."},
        {"0", "cat", "Error transferint dades amb el servidor. comprovi que es troba connectat a Internet abans d'enviar les dades. Codi de l'error: 0"},
        {"999", "es", "Error transfiriendo datos con el servidor. Compruebe que se encuentra conectado a Internet antes de enviar los datos. Código del error: 999"},
    };
    // The streamed code and language name the failing row, because every row is checked inside
    // this one test.
    for (const Caso &caso : casos)
        EXPECT_EQ(TraducirError(QString::fromUtf8(caso.codigo), QString::fromUtf8(caso.idioma)), QString::fromUtf8(caso.texto))
            << caso.codigo << " " << caso.idioma;
}

// The checker's window against a loopback server that stands in for the public site and the
// agency's services.
class ConectividadTest : public testing::Test
{
protected:
    // The constructor body runs after every member exists, so the server already has a port to
    // write into internet.cfg; the handler answers /procesar with 404, delays /lent by five
    // seconds and gives the default RespuestaPrueba for everything else.
    ConectividadTest()
    {
        QFile sitio(m_carpeta.file(QStringLiteral("internet.cfg")));
        EXPECT_TRUE(sitio.open(QIODevice::WriteOnly));
        sitio.write("http://127.0.0.1:" + m_servidor.puerto().toLatin1() + "/\n");
        m_servidor.responder([](const PeticionRecibida &peticion) {
            RespuestaPrueba respuesta;
            if (peticion.destino.startsWith("/procesar"))
                respuesta.estado = 404;
            if (peticion.destino.startsWith("/lent"))
                respuesta.retrasoMs = 5000;
            return respuesta;
        });
    }

    // A request without installation tests and with the two services of the agency.
    std::unique_ptr<TFConfig> crear(const QString &idioma, std::function<void(const checkxml::TXMLMovrelType &)> ajustar = {})
    {
        // Acrobat and Java are set to "N", so only the network part runs and the view holds just
        // the internet heading and its lines.
        Peticion peticion;
        peticion.idioma = idioma;
        peticion.acrobat = QStringLiteral("N");
        peticion.java = QStringLiteral("N");
        const QString puerto = m_servidor.puerto();
        // The two addresses are added before the caller's callback runs, so a test can reach them
        // as Get_url(0) and Get_url(1) and override any of their fields.
        peticion.ajustar = [puerto, ajustar](const checkxml::TXMLMovrelType &raiz) {
            const auto primera = raiz.Get_urls().Add();
            primera.Set_servidor(QStringLiteral("127.0.0.1"));
            // Only the first address has a description; the view names a described address by its
            // description and an undescribed one by its full URL, as the expected lines show.
            primera.Set_descripcion(QStringLiteral("Obtenir codi ORDAX"));
            primera.Set_port(puerto);
            primera.Set_ssl(QStringLiteral("N"));
            primera.Set_ruta(QStringLiteral("/obtener"));
            // The lowercase "get" reaches the server as "GET", the same method the second address
            // sends with no method set.
            primera.Set_metodo(QStringLiteral("get"));
            const auto segunda = raiz.Get_urls().Add();
            segunda.Set_servidor(QStringLiteral("127.0.0.1"));
            segunda.Set_port(puerto);
            segunda.Set_ruta(QStringLiteral("/procesar"));
            if (ajustar)
                ajustar(raiz);
        };
        auto ventana = std::make_unique<TFConfig>(escribirPeticion(m_carpeta, peticion));
        // A zero pause keeps Chequear from waiting between steps, so each run finishes within the
        // call.
        ventana->setPausa(0);
        return ventana;
    }

    // A TLS server whose certificate a test authority signed, the authority trusted through
    // "autoritats.pem".
    std::unique_ptr<ServidorPrueba> servidorTlsConfiado()
    {
        QString error;
        // A failed authority shows up as this expectation, but the test goes on and its TLS lines
        // then fail as well.
        const AutoridadPrueba autoridad = AutoridadPrueba::crear(error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        QFile autoridades(m_carpeta.file(QStringLiteral("autoritats.pem")));
        EXPECT_TRUE(autoridades.open(QIODevice::WriteOnly));
        autoridades.write(autoridad.autoridadPem);
        // The returned server answers with the certificate the authority signed, and it keeps
        // running only while the caller holds the pointer.
        return std::make_unique<ServidorPrueba>(autoridad.certificado, autoridad.clave);
    }

    // Builds the full URL of a path on the loopback server, for lines that name an undescribed
    // address and for targets that arrive through a proxy.
    QString direccion(const QString &ruta) const
    {
        return QStringLiteral("http://127.0.0.1:") + m_servidor.puerto() + ruta;
    }

    // Members are built top to bottom and destroyed in reverse, so the server stops before the
    // program folder and the registry go away.
    SinProxySistema m_sinProxy;
    TempProgramFolder m_carpeta;
    FakeRegistro m_registro;
    // Collects the message boxes the window would have shown; an empty list means none appeared.
    ScriptedPrompt m_prompt;
    ServidorPrueba m_servidor;
};

TEST_F(ConectividadTest, InternetThenEveryServerAddressWithItsResult)
{
    const auto ventana = crear(QStringLiteral("cat"));

    ventana->Chequear();

    EXPECT_EQ(lineas(*ventana), QStringList({QStringLiteral("Connexió a internet"), QStringLiteral("[0] Accés a internet"),
                                             QStringLiteral("[0] Accés a URL Obtenir codi ORDAX"),
                                             QStringLiteral("[1] Accés a URL ") + direccion(QStringLiteral("/procesar"))
                                                 + QStringLiteral(": No s'ha trobat la direcció indicada (404)")}));
    // Three requests: the internet test on the root, then one for each address in request order,
    // which puts /obtener at index 1.
    ASSERT_EQ(m_servidor.peticiones().size(), 3);
    for (const PeticionRecibida &peticion : m_servidor.peticiones())
        EXPECT_EQ(peticion.metodo, QByteArray("GET"));
    EXPECT_EQ(m_servidor.peticiones().at(1).destino, QByteArray("/obtener"));
    const auto *progreso = ventana->findChild<QProgressBar *>(QStringLiteral("AdvProgressBar1"));
    // A full bar after the run: internet plus two addresses gives three steps, and each one
    // advanced it.
    EXPECT_EQ(progreso->value(), progreso->maximum());
    EXPECT_TRUE(m_prompt.messages.isEmpty());
}

TEST_F(ConectividadTest, AnEmptyLanguageGivesSpanishNetworkTexts)
{
    // An empty idioma gives Spanish network texts while the heading stays Catalan; the
    // installation tests instead treat an empty language as Catalan.
    const auto ventana = crear(QString());

    ventana->Chequear();

    EXPECT_EQ(lineas(*ventana), QStringList({QStringLiteral("Connexió a internet"), QStringLiteral("[0] Acceso a internet"),
                                             QStringLiteral("[0] Acceso a URL Obtenir codi ORDAX"),
                                             QStringLiteral("[1] Acceso a URL ") + direccion(QStringLiteral("/procesar"))
                                                 + QStringLiteral(": No se ha encontrado la dirección indicada (404)")}));
}

TEST_F(ConectividadTest, AProxyThatDisagreesOnThePortMakesNoRequest)
{
    // The machine's proxy read from http_proxy uses port 3128, while the request names 8080 on the
    // same host: the hosts agree but the ports do not.
    qputenv("http_proxy", "http://127.0.0.1:3128");
    const auto ventana = crear(QStringLiteral("cat"), [](const checkxml::TXMLMovrelType &raiz) {
        raiz.Get_conf_internet().Set_proxy(QStringLiteral("S"));
        raiz.Get_conf_internet().Set_servidor(QStringLiteral("127.0.0.1"));
        raiz.Get_conf_internet().Set_port(QStringLiteral("8080"));
    });

    ventana->Chequear();

    // The disagreement becomes a configuration line marked [4], and the internet test fails with
    // empty parentheses where a code would stand.
    EXPECT_EQ(lineas(*ventana),
              QStringList({QStringLiteral("Connexió a internet"),
                           QStringLiteral("[4] _Configuració:_ Les dades de Proxy configurades a l'aplicació (Servidor: 127.0.0.1 Port: 8080) "
                                          "no coincideixen amb la configuració Proxy del seu ordinador (Servidor: 127.0.0.1 Port: 3128)."),
                           QStringLiteral("[1] _Accés a internet:_ ()")}));
    // No connection at all: after the disagreement neither the internet test nor the addresses are
    // tried.
    EXPECT_EQ(m_servidor.conexiones(), 0);
}

TEST_F(ConectividadTest, AProxyOnlyInTheRequestIsReportedWithTheFailedInternetTest)
{
    // Nothing listens on the proxy named in the request.
    const auto ventana = crear(QStringLiteral("cat"), [](const checkxml::TXMLMovrelType &raiz) {
        raiz.Get_conf_internet().Set_proxy(QStringLiteral("S"));
        raiz.Get_conf_internet().Set_servidor(QStringLiteral("127.0.0.1"));
        // Port 1 on loopback has nothing listening, so every attempt through this proxy is
        // refused.
        raiz.Get_conf_internet().Set_port(QStringLiteral("1"));
    });

    ventana->Chequear();

    const QStringList vistas = lineas(*ventana);
    // Heading, configuration warning and failed internet test; the addresses are not tried once
    // the internet test fails.
    ASSERT_EQ(vistas.size(), 3);
    EXPECT_EQ(vistas.at(1), QStringLiteral("[4] _Configuració:_ L'aplicació està configurada per a utilitzar servidor Proxy (Servidor: 127.0.0.1 Port: 1) "
                                           "i no obstant això el seu ordinador no disposa d'una configuració a través de Proxy."));
    // On the internet line the code follows the text without a space, while address lines put ":
    // text (code)".
    EXPECT_EQ(vistas.at(2), QStringLiteral("[1] _Accés a internet:_ Error transferint dades amb el servidor. És possible que el servidor "
                                           "no es trobe disponible en aquest moment. Prove a realitzar la connexió més tard.(10061)"));
    // Every attempt went to the dead proxy port, so the loopback server never saw a connection.
    EXPECT_EQ(m_servidor.conexiones(), 0);
}

TEST_F(ConectividadTest, AProxyHostWrittenWithItsSchemeIsUsedAsItIs)
{
    // The loopback server answers as the proxy too.
    const QString puerto = m_servidor.puerto();
    const auto ventana = crear(QStringLiteral("cat"), [puerto](const checkxml::TXMLMovrelType &raiz) {
        raiz.Get_conf_internet().Set_proxy(QStringLiteral("S"));
        raiz.Get_conf_internet().Set_servidor(QStringLiteral("http://127.0.0.1"));
        raiz.Get_conf_internet().Set_port(puerto);
    });

    ventana->Chequear();

    const QStringList vistas = lineas(*ventana);
    ASSERT_GE(vistas.size(), 2);
    EXPECT_EQ(vistas.at(1), QStringLiteral("[0] Accés a internet"));
    ASSERT_FALSE(m_servidor.peticiones().isEmpty());
    // A proxy receives the absolute URL as its target, so the first destino is the full root URL
    // rather than "/".
    EXPECT_EQ(m_servidor.peticiones().at(0).destino, direccion(QStringLiteral("/")).toLatin1());
}

// A server written with its scheme is tested the way the main program reaches it: "http://" taken
// out, "https://" taken out and asking for TLS.
TEST_F(ConectividadTest, AServerWrittenWithItsSchemeIsTestedAsTheProgramReachesIt)
{
    // The TLS server must outlive the run, so it is held here until the test ends.
    const std::unique_ptr<ServidorPrueba> servidorTls = servidorTlsConfiado();
    const QString puertoTls = servidorTls->puerto();
    const auto ventana = crear(QStringLiteral("cat"), [puertoTls](const checkxml::TXMLMovrelType &raiz) {
        raiz.Get_urls().Get_url(0).Set_servidor(QStringLiteral("http://127.0.0.1"));
        const auto segura = raiz.Get_urls().Get_url(1);
        segura.Set_servidor(QStringLiteral("HTTPS://127.0.0.1"));
        segura.Set_port(puertoTls);
        segura.Set_ssl(QStringLiteral("N"));
    });

    ventana->Chequear();

    // The described address still shows its description; the other is shown as https on the TLS
    // port, which proves TLS was used.
    EXPECT_EQ(lineas(*ventana), QStringList({QStringLiteral("Connexió a internet"), QStringLiteral("[0] Accés a internet"),
                                             QStringLiteral("[0] Accés a URL Obtenir codi ORDAX"),
                                             QStringLiteral("[0] Accés a URL https://127.0.0.1:") + puertoTls
                                                 + QStringLiteral("/procesar")}));
    // One request on the TLS server, with the plain path as target, so the scheme was taken off
    // the host and not sent in the path.
    ASSERT_EQ(servidorTls->peticiones().size(), 1);
    EXPECT_EQ(servidorTls->peticiones().at(0).destino, QByteArray("/procesar"));
}

// Without a port a TLS address is tested on 443, as the main program sends to it.
TEST_F(ConectividadTest, AnAddressWithoutPortIsTestedOnItsSchemesPort)
{
    // The loopback server answers as the proxy, which the request and the machine agree on.
    const QString puerto = m_servidor.puerto();
    // The machine's proxy equals the request's proxy in host and port, so no configuration line
    // appears and all traffic goes through the loopback server.
    qputenv("http_proxy", "http://127.0.0.1:" + puerto.toLatin1());
    const auto ventana = crear(QStringLiteral("cat"), [puerto](const checkxml::TXMLMovrelType &raiz) {
        raiz.Get_conf_internet().Set_proxy(QStringLiteral("S"));
        raiz.Get_conf_internet().Set_servidor(QStringLiteral("127.0.0.1"));
        raiz.Get_conf_internet().Set_port(puerto);
        const auto primera = raiz.Get_urls().Get_url(0);
        primera.Set_servidor(QStringLiteral("tramits.prova"));
        // An empty port together with ssl "S" should make the tunnel target the host on port 443.
        primera.Set_port(QString());
        primera.Set_ssl(QStringLiteral("S"));
    });

    ventana->Chequear();

    QByteArrayList tuneles;
    // Only CONNECT requests are kept; their destino is the tunnel target written as host:port.
    for (const PeticionRecibida &peticion : m_servidor.peticiones()) {
        if (peticion.metodo == "CONNECT")
            tuneles.append(peticion.destino);
    }
    // If no tunnel was opened, the failure message prints the view's lines to show what the run
    // reported.
    ASSERT_FALSE(tuneles.isEmpty()) << lineas(*ventana).join(u'\n').toStdString();
    // Every tunnel opened, whether one or several, must target port 443.
    for (const QByteArray &destino : tuneles)
        EXPECT_EQ(destino, QByteArray("tramits.prova:443"));
}

// The checker reaches its addresses through a proxy that wants a login as the main program does,
// over plain HTTP and through a tunnel: with the right login every line passes; a wrong one is
// refused at once, by the internet test or, when only the tunnel asks for it, by the HTTPS line.
TEST_F(ConectividadTest, AProxyLoginIsGivenOverPlainHttpAndThroughATunnel)
{
    // One TLS server serves every case, while each case builds its own proxy.
    const std::unique_ptr<ServidorPrueba> servidorTls = servidorTlsConfiado();
    struct Caso
    {
        const char *nombre;
        ProxyPrueba::Login login;
        QString password;
        // With soloTuneles the proxy asks for the login only on CONNECT, so the plain internet
        // test passes and only the HTTPS line meets a wrong password.
        bool soloTuneles;
        QStringList esperadas;
    };
    const QString puertoTls = servidorTls->puerto();
    // The first three lines of every run whose internet part passes.
    const QStringList internet = {QStringLiteral("Connexió a internet"), QStringLiteral("[0] Accés a internet"),
                                  QStringLiteral("[0] Accés a URL Obtenir codi ORDAX")};
    const Caso casos[] = {
        {"ntlm", ProxyPrueba::Login::Ntlm, QStringLiteral("clau"), false,
         internet + QStringList{QStringLiteral("[0] Accés a URL https://127.0.0.1:") + puertoTls + QStringLiteral("/obtener")}},
        {"basic", ProxyPrueba::Login::Basic, QStringLiteral("clau"), false,
         internet + QStringList{QStringLiteral("[0] Accés a URL https://127.0.0.1:") + puertoTls + QStringLiteral("/obtener")}},
        {"ntlm, wrong password", ProxyPrueba::Login::Ntlm, QStringLiteral("una altra"), false,
         {QStringLiteral("Connexió a internet"),
          QStringLiteral("[1] _Accés a internet:_ No es pot accedir al servidor, comprovi que el seu usuari i "
                         "contrasenya del Proxy són correctes.(407)")}},
        // Only the tunnel refuses the login.
        {"ntlm, wrong password at the tunnel", ProxyPrueba::Login::Ntlm, QStringLiteral("una altra"), true,
         internet + QStringList{QStringLiteral("[1] Accés a URL https://127.0.0.1:") + puertoTls
                                + QStringLiteral("/obtener: No es pot accedir al servidor, comprovi que el seu usuari i "
                                                 "contrasenya del Proxy són correctes. (407)")}},
    };
    // Each case creates its proxy and points http_proxy at the proxy's port before crear, so the
    // window built for the case reads that proxy.
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The proxy accepts user "usuari" with "clau"; the case's password decides whether the
        // login is refused.
        ProxyPrueba proxy(caso.login, QStringLiteral("usuari"), QStringLiteral("clau"));
        proxy.loginSoloEnTuneles(caso.soloTuneles);
        qputenv("http_proxy", "http://127.0.0.1:" + proxy.puerto().toLatin1());
        const QString puertoProxy = proxy.puerto();
        // The callback runs inside crear during this iteration, so capturing caso by reference
        // reads the current case.
        const auto ventana = crear(QStringLiteral("cat"), [&caso, puertoTls, puertoProxy](const checkxml::TXMLMovrelType &raiz) {
            raiz.Get_conf_internet().Set_proxy(QStringLiteral("S"));
            raiz.Get_conf_internet().Set_servidor(QStringLiteral("127.0.0.1"));
            raiz.Get_conf_internet().Set_port(puertoProxy);
            raiz.Get_conf_internet().Set_usuario(QStringLiteral("usuari"));
            raiz.Get_conf_internet().Set_password(caso.password);
            // Address 1 becomes an HTTPS address on the TLS server, reached through a CONNECT
            // tunnel in the proxy.
            const auto segura = raiz.Get_urls().Get_url(1);
            segura.Set_port(puertoTls);
            segura.Set_ssl(QStringLiteral("S"));
            segura.Set_ruta(QStringLiteral("/obtener"));
        });

        ventana->Chequear();

        EXPECT_EQ(lineas(*ventana), caso.esperadas);
    }
}

TEST_F(ConectividadTest, CancelDuringAServerAddressStopsTheRun)
{
    const auto ventana = crear(QStringLiteral("cat"), [](const checkxml::TXMLMovrelType &raiz) {
        // Address 0 on /lent makes the server wait five seconds, which leaves time for the cancel
        // at 500 ms.
        raiz.Get_urls().Get_url(0).Set_ruta(QStringLiteral("/lent"));
    });
    auto *aceptar = ventana->findChild<QPushButton *>(QStringLiteral("BAceptar"));
    // The timer fires while Chequear is still running, so the run must keep processing events;
    // during a run BAceptar acts as cancel.
    QTimer::singleShot(500, aceptar, &QPushButton::click);

    ventana->Chequear();

    // Only the internet line: the slow address never gets its line.
    EXPECT_EQ(lineas(*ventana), QStringList({QStringLiteral("Connexió a internet"), QStringLiteral("[0] Accés a internet")}));
    // Two requests reached the server, the internet test and the slow one; the second address was
    // never tried.
    EXPECT_EQ(m_servidor.peticiones().size(), 2);
    // A cancelled run sets the bar back to zero, unlike a finished one.
    EXPECT_EQ(ventana->findChild<QProgressBar *>(QStringLiteral("AdvProgressBar1"))->value(), 0);
    // Inicia is enabled again and the button reads Tancar, so the user can run the checks again or
    // close the window.
    EXPECT_TRUE(ventana->findChild<QPushButton *>(QStringLiteral("Biniciar"))->isEnabled());
    EXPECT_EQ(aceptar->text(), QStringLiteral("Tancar"));
}

TEST_F(ConectividadTest, AMethodThatCannotBeSentIsAFailure)
{
    const auto ventana = crear(QStringLiteral("cat"), [](const checkxml::TXMLMovrelType &raiz) {
        // PUT cannot be sent, so the address fails with "(Error)" where a code would stand, and a
        // message box shows the same text.
        raiz.Get_urls().Get_url(0).Set_metodo(QStringLiteral("put"));
    });

    ventana->Chequear();

    EXPECT_EQ(lineas(*ventana).at(2), QStringLiteral("[1] Accés a URL Obtenir codi ORDAX: Mètode no suportat: PUT (Error)"));
    // The box text is "Error:", then a line feed and a carriage return in that order, then the
    // reason.
    EXPECT_EQ(m_prompt.messages, QStringList{QStringLiteral("Error:\n\rMètode no suportat: PUT")});
}

TEST_F(ConectividadTest, AnInternetSiteSettingThatIsNoAddressEndsTheNetworkPart)
{
    const auto ventana = crear(QStringLiteral("cat"));
    // internet.cfg is rewritten after crear and before Chequear, so the address is read when the
    // run starts, not when the window is built.
    QFile sitio(m_carpeta.file(QStringLiteral("internet.cfg")));
    ASSERT_TRUE(sitio.open(QIODevice::WriteOnly | QIODevice::Truncate));
    sitio.write("ftp://127.0.0.1/\n");
    sitio.close();

    ventana->Chequear();

    // Only the heading: neither the internet line nor any address line is written.
    EXPECT_EQ(lineas(*ventana), QStringList{QStringLiteral("Connexió a internet")});
    EXPECT_EQ(m_prompt.messages, QStringList{QStringLiteral("L'adreça de la prova d'internet configurada a internet.cfg no és vàlida: \"ftp://127.0.0.1/\".")});
    // No connection was made and the run is over, so a bad setting ends the network part instead
    // of leaving it unfinished.
    EXPECT_EQ(m_servidor.conexiones(), 0);
    EXPECT_FALSE(ventana->EnCurso());
}

} // namespace
