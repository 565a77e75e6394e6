/*
 * Tests TFConexionInternet, the dialog that edits the proxy and server settings in the enciphered
 * configuration. Each test enciphers a known configuration into a temporary program folder, opens
 * the dialog, and drives its controls by object name. It then reads back what was stored, leaf by
 * leaf, or compares the enciphered bytes to show nothing changed. The machine's proxy comes from
 * the http_proxy variable, and ScriptedPrompt records the messages shown and answers the dialogs
 * opened.
 */
#include "EntornoRed.h"
#include "QStringPrinter.h"
#include "TempProgramFolder.h"
#include "core/Configuracion.h"
#include "core/FileIO.h"
#include "core/TCrypto.h"
#include "core/xml/XmlDocument.h"
#include "fakes/ScriptedPrompt.h"
#include "framework/TKWEdit.h"
#include "shell/TFPrincipal.h"
#include "submission/TFConexionInternet.h"
#include "submission/VentanasEnvio.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Expected message when the proxy server or port is empty.
const QString kErrorProxy = QStringLiteral("Los campos servidor y puerto en la configuración del PROXY no pueden estar vacíos.");
// Expected message for a proxy port outside 1 to 65535.
const QString kErrorPuerto = QStringLiteral("El puerto del PROXY debe ser un número entre 1 y 65535.");
// Expected message when a login is required but the user or password is empty.
const QString kErrorUsuario = QStringLiteral("Los campos usuario y contraseña en la configuración del PROXY no pueden estar vacíos.");

// A configuration holding a proxy with its login, a plain-HTTP server and a Java path.
const QByteArray kConfiguracion =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<ini><proxy><activo>si</activo><server>guardat.local</server><pport>8080</pport><autentificacion>si</autentificacion>"
    "<user>anna</user><pwd>s3cret</pwd></proxy>"
    "<servlet><servidor>tramits.prova</servidor><puerto>8443</puerto><obtener>/obtener</obtener><procesar>/procesar</procesar>"
    "<registrar>/registrar</registrar><datosempresa>/empresa</datosempresa><modo>True</modo></servlet>"
    "<acrobat><valor/></acrobat><java><valor>/usr/bin/java</valor></java></ini>";

class ConexionInternet : public testing::Test
{
protected:
    // Enciphers the given XML into the configuration file.
    void escribirConfiguracion(const QByteArray &xml = kConfiguracion) { TCrypto().EncriptarStreamAFichero(xml, Configuracion::Ruta()); }
    // The file's raw bytes, compared before and after to show nothing was written.
    QByteArray configuracionCifrada() const { return FileIO::readAll(Configuracion::Ruta()); }
    // Walks the elements named by the slash-separated path. A missing element gives a null
    // element, whose text is empty, so a missing leaf reads as "".
    QString hoja(const QString &ruta) const
    {
        QDomElement elemento = Configuracion::Leer().document().documentElement();
        for (const QString &nombre : ruta.split(QLatin1Char('/')))
            elemento = elemento.firstChildElement(nombre);
        return elemento.text();
    }
    // Sets the variable the dialog reads as the machine's proxy; an empty value means no machine
    // proxy.
    void proxySistema(const QByteArray &direccion) { qputenv("http_proxy", direccion); }

    // A missing control is recorded as a failure but still returned as null, and callers
    // dereference it.
    template<class T>
    static T *control(const QWidget &dialogo, const char *nombre)
    {
        T *encontrado = dialogo.findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(encontrado, nullptr) << nombre;
        return encontrado;
    }
    static TKWEdit *edit(const QWidget &dialogo, const char *nombre) { return control<TKWEdit>(dialogo, nombre); }
    // Action1 is the dialog's accept action.
    static void aceptar(const QWidget &dialogo) { control<QAction>(dialogo, "Action1")->trigger(); }

    SinProxySistema sinProxy;
    TempProgramFolder carpeta;
    ScriptedPrompt prompt;
};

struct CasoGuardado
{
    const char *nombre;
    // Whether the proxy radio button is chosen.
    bool proxy;
    // Whether the proxy login is ticked and filled in.
    bool autentificacion;
    // Whether the secure checkbox is ticked instead of the standard one.
    bool https;
    // What the configuration holds afterwards: activo, server, pport, autentificacion, user, pwd, modo.
    QStringList esperado;
};

class AjustesGuardados : public ConexionInternet, public testing::WithParamInterface<CasoGuardado>
{
};

TEST_P(AjustesGuardados, AreWrittenAndReadBack)
{
    const CasoGuardado &caso = GetParam();
    escribirConfiguracion();
    {
        // The dialog lives only inside this block, so it is destroyed before the configuration is
        // read back.
        TFConexionInternet dialogo;
        if (caso.proxy) {
            control<QRadioButton>(dialogo, "RadioButton2")->click();
            edit(dialogo, "Edit1")->setText(QStringLiteral("proxy.empresa"));
            edit(dialogo, "Edit2")->setText(QStringLiteral("3128"));
            control<QCheckBox>(dialogo, "CheckBox1")->setChecked(caso.autentificacion);
            if (caso.autentificacion) {
                edit(dialogo, "usuario")->setText(QStringLiteral("jordi"));
                edit(dialogo, "password")->setText(QStringLiteral("p@ss"));
            }
        } else {
            control<QRadioButton>(dialogo, "RadioButton1")->click();
        }
        control<QCheckBox>(dialogo, caso.https ? "segur" : "estandard")->setChecked(true);
        aceptar(dialogo);
        EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(u'|').toStdString();

    // Same order as esperado.
    const QStringList hojas = {QStringLiteral("proxy/activo"), QStringLiteral("proxy/server"), QStringLiteral("proxy/pport"),
                               QStringLiteral("proxy/autentificacion"), QStringLiteral("proxy/user"), QStringLiteral("proxy/pwd"),
                               QStringLiteral("servlet/modo")};
    QStringList escrito;
    for (const QString &ruta : hojas)
        escrito.append(hoja(ruta));
    EXPECT_EQ(escrito, caso.esperado);
    // The rest of the configuration is kept as it was.
    EXPECT_EQ(hoja(QStringLiteral("servlet/servidor")), QStringLiteral("tramits.prova"));
    EXPECT_EQ(hoja(QStringLiteral("servlet/puerto")), QStringLiteral("8443"));
    EXPECT_EQ(hoja(QStringLiteral("servlet/obtener")), QStringLiteral("/obtener"));
    EXPECT_EQ(hoja(QStringLiteral("servlet/procesar")), QStringLiteral("/procesar"));
    EXPECT_EQ(hoja(QStringLiteral("java/valor")), QStringLiteral("/usr/bin/java"));
    // Enciphered at rest: the password is not on disk in the clear.
    EXPECT_FALSE(configuracionCifrada().contains("<ini>"));

    // A fresh dialog must show what was stored, with the login fields enabled only when a login is
    // ticked.
    TFConexionInternet releido;
    EXPECT_EQ(control<QRadioButton>(releido, "RadioButton2")->isChecked(), caso.proxy);
    EXPECT_EQ(control<QGroupBox>(releido, "GroupBox2")->isEnabled(), caso.proxy);
    EXPECT_EQ(edit(releido, "Edit1")->text(), caso.esperado[1]);
    EXPECT_EQ(edit(releido, "Edit2")->text(), caso.esperado[2]);
    EXPECT_EQ(control<QCheckBox>(releido, "CheckBox1")->isChecked(), caso.autentificacion);
    EXPECT_EQ(edit(releido, "usuario")->text(), caso.esperado[4]);
    EXPECT_EQ(edit(releido, "password")->text(), caso.esperado[5]);
    EXPECT_EQ(edit(releido, "usuario")->isEnabled(), caso.autentificacion);
    EXPECT_EQ(edit(releido, "password")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(control<QCheckBox>(releido, "segur")->isChecked(), caso.https);
    EXPECT_NE(control<QCheckBox>(releido, "estandard")->isChecked(), caso.https);
    EXPECT_EQ(edit(releido, "servidor")->text(), QStringLiteral("tramits.prova"));
    EXPECT_EQ(edit(releido, "puerto")->text(), QStringLiteral("8443"));
    EXPECT_TRUE(prompt.messages.isEmpty());
}

// The server mode is stored as "True" for standard HTTP and "False" for HTTPS. Direct access
// stores "no" with empty proxy fields.
INSTANTIATE_TEST_SUITE_P(
    Casos, AjustesGuardados,
    testing::Values(
        CasoGuardado{"DirectAccess", false, false, false,
                     {QStringLiteral("no"), QString(), QString(), QStringLiteral("no"), QString(), QString(), QStringLiteral("True")}},
        CasoGuardado{"ProxyWithoutLoginOverHttps", true, false, true,
                     {QStringLiteral("si"), QStringLiteral("proxy.empresa"), QStringLiteral("3128"), QStringLiteral("no"), QString(),
                      QString(), QStringLiteral("False")}},
        CasoGuardado{"ProxyWithLogin", true, true, false,
                     {QStringLiteral("si"), QStringLiteral("proxy.empresa"), QStringLiteral("3128"), QStringLiteral("si"),
                      QStringLiteral("jordi"), QStringLiteral("p@ss"), QStringLiteral("True")}}),
    [](const testing::TestParamInfo<CasoGuardado> &info) { return std::string(info.param.nombre); });

struct CasoRechazo
{
    // Used as the case's test name.
    const char *nombre;
    QString servidor;
    QString puerto;
    bool autentificacion;
    QString usuario;
    QString password;
    QString mensaje;
    // Object name of the edit that must hold focus after the refusal.
    const char *foco;
};

class AceptarRechazado : public ConexionInternet, public testing::WithParamInterface<CasoRechazo>
{
};

// The stored configuration already has the proxy chosen, so the proxy fields are editable without
// clicking. Showing the dialog lets focusWidget report where focus went.
TEST_P(AceptarRechazado, SaysWhatIsMissingAndFocusesIt)
{
    const CasoRechazo &caso = GetParam();
    escribirConfiguracion();
    const QByteArray antes = configuracionCifrada();
    TFConexionInternet dialogo;
    dialogo.show();
    edit(dialogo, "Edit1")->setText(caso.servidor);
    edit(dialogo, "Edit2")->setText(caso.puerto);
    control<QCheckBox>(dialogo, "CheckBox1")->setChecked(caso.autentificacion);
    edit(dialogo, "usuario")->setText(caso.usuario);
    edit(dialogo, "password")->setText(caso.password);

    aceptar(dialogo);

    EXPECT_EQ(prompt.messages, QStringList{caso.mensaje});
    EXPECT_EQ(dialogo.focusWidget(), edit(dialogo, caso.foco));
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(configuracionCifrada(), antes);
}

// Both fields empty focuses the server first. "00000" is digits only but equals 0, and 65536 is
// one above the range.
INSTANTIATE_TEST_SUITE_P(
    Casos, AceptarRechazado,
    testing::Values(CasoRechazo{"NoProxyServer", QString(), QStringLiteral("3128"), false, {}, {}, kErrorProxy, "Edit1"},
                    CasoRechazo{"NoProxyPort", QStringLiteral("proxy.empresa"), QString(), false, {}, {}, kErrorProxy, "Edit2"},
                    CasoRechazo{"NeitherServerNorPort", QString(), QString(), false, {}, {}, kErrorProxy, "Edit1"},
                    // Digits only, but a port the network cannot use.
                    CasoRechazo{"PortZero", QStringLiteral("proxy.empresa"), QStringLiteral("00000"), false, {}, {}, kErrorPuerto, "Edit2"},
                    CasoRechazo{"PortAboveTheRange", QStringLiteral("proxy.empresa"), QStringLiteral("65536"), false, {}, {}, kErrorPuerto, "Edit2"},
                    CasoRechazo{"PortFarAboveTheRange", QStringLiteral("proxy.empresa"), QStringLiteral("99999"), false, {}, {}, kErrorPuerto, "Edit2"},
                    CasoRechazo{"NoUser", QStringLiteral("proxy.empresa"), QStringLiteral("3128"), true, QString(),
                                QStringLiteral("p@ss"), kErrorUsuario, "usuario"},
                    CasoRechazo{"NoPassword", QStringLiteral("proxy.empresa"), QStringLiteral("3128"), true,
                                QStringLiteral("jordi"), QString(), kErrorUsuario, "password"}),
    [](const testing::TestParamInfo<CasoRechazo> &info) { return std::string(info.param.nombre); });

// On load, the stored proxy (guardat.local:8080) wins over the machine's. Choosing direct access
// clears the fields and disables the proxy group; choosing the proxy again fills them from the
// machine's proxy, sistema.local:3128.
TEST_F(ConexionInternet, StoredProxyOutranksTheMachinesOnLoadButChoosingProxyTakesTheMachines)
{
    proxySistema("http://sistema.local:3128");
    escribirConfiguracion();
    TFConexionInternet dialogo;
    EXPECT_TRUE(control<QRadioButton>(dialogo, "RadioButton2")->isChecked());
    EXPECT_EQ(edit(dialogo, "Edit1")->text(), QStringLiteral("guardat.local"));
    EXPECT_EQ(edit(dialogo, "Edit2")->text(), QStringLiteral("8080"));

    control<QRadioButton>(dialogo, "RadioButton1")->click();
    EXPECT_EQ(edit(dialogo, "Edit1")->text(), QString());
    EXPECT_FALSE(control<QCheckBox>(dialogo, "CheckBox1")->isChecked());
    EXPECT_EQ(edit(dialogo, "usuario")->text(), QString());
    EXPECT_FALSE(control<QGroupBox>(dialogo, "GroupBox2")->isEnabled());

    control<QRadioButton>(dialogo, "RadioButton2")->click();
    EXPECT_EQ(edit(dialogo, "Edit1")->text(), QStringLiteral("sistema.local"));
    EXPECT_EQ(edit(dialogo, "Edit2")->text(), QStringLiteral("3128"));
    EXPECT_TRUE(control<QGroupBox>(dialogo, "GroupBox2")->isEnabled());
}

TEST_F(ConexionInternet, AnyActiveTextButNoLoadsAsProxyAccess)
{
    QByteArray xml = kConfiguracion;
    // An unexpected value for activo, with the login turned off.
    xml.replace("<activo>si</activo>", "<activo>xyz</activo>").replace("<autentificacion>si", "<autentificacion>no");
    escribirConfiguracion(xml);
    TFConexionInternet dialogo;
    EXPECT_TRUE(control<QRadioButton>(dialogo, "RadioButton2")->isChecked());
    EXPECT_EQ(edit(dialogo, "Edit1")->text(), QStringLiteral("guardat.local"));
    EXPECT_FALSE(control<QCheckBox>(dialogo, "CheckBox1")->isChecked());
    EXPECT_EQ(edit(dialogo, "usuario")->text(), QString());
    EXPECT_FALSE(edit(dialogo, "password")->isEnabled());
}

TEST_F(ConexionInternet, ProxyPortsAtTheEdgesOfTheRangeAreKept)
{
    // The configuration is rewritten on each pass, so each port is checked from the same start.
    for (const QString &puerto : {QStringLiteral("1"), QStringLiteral("65535")}) {
        escribirConfiguracion();
        TFConexionInternet dialogo;
        edit(dialogo, "Edit2")->setText(puerto);

        aceptar(dialogo);

        EXPECT_EQ(dialogo.result(), QDialog::Accepted) << puerto.toStdString();
        EXPECT_EQ(hoja(QStringLiteral("proxy/pport")), puerto);
    }
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(u'|').toStdString();
}

TEST_F(ConexionInternet, PortsTakeDigitsOnly)
{
    escribirConfiguracion();
    TFConexionInternet dialogo;
    for (const char *nombre : {"Edit2", "puerto"}) {
        TKWEdit *campo = edit(dialogo, nombre);
        campo->clear();
        // The typed text holds the digits 8080123; only the first five, 80801, remain.
        QTest::keyClicks(campo, QStringLiteral("8a0-8:0123"));
        EXPECT_EQ(campo->text(), QStringLiteral("80801")) << nombre;
    }
}

TEST_F(ConexionInternet, FirstRunProposesTheMachinesProxyAndConsumesTheMarker)
{
    struct Caso
    {
        QByteArray sistema;
        bool proxy;
        QString servidor;
        QString puerto;
    };
    // One case with a machine proxy and one without, where direct access is proposed.
    for (const Caso &caso : {Caso{"http://sistema.local:3128", true, QStringLiteral("sistema.local"), QStringLiteral("3128")},
                             Caso{QByteArray(), false, QString(), QString()}}) {
        proxySistema(caso.sistema);
        escribirConfiguracion();
        carpeta.makeFolder(QStringLiteral("Llistats"));
        // An empty marker file marks the first run; the dialog deletes it on opening.
        FileIO::writeAtomically(TFConexionInternet::RutaPrimera(), QByteArray());

        TFConexionInternet dialogo;

        EXPECT_EQ(control<QRadioButton>(dialogo, "RadioButton2")->isChecked(), caso.proxy) << caso.sistema.constData();
        EXPECT_EQ(edit(dialogo, "Edit1")->text(), caso.servidor);
        EXPECT_EQ(edit(dialogo, "Edit2")->text(), caso.puerto);
        // The stored login is not loaded on the first run.
        EXPECT_FALSE(control<QCheckBox>(dialogo, "CheckBox1")->isChecked());
        EXPECT_EQ(edit(dialogo, "usuario")->text(), QString());
        EXPECT_EQ(edit(dialogo, "servidor")->text(), QStringLiteral("tramits.prova"));
        EXPECT_FALSE(QFile::exists(TFConexionInternet::RutaPrimera()));
    }
    EXPECT_TRUE(prompt.messages.isEmpty());
}

TEST_F(ConexionInternet, CancelAndCloseLeaveTheConfigurationAsItWas)
{
    escribirConfiguracion();
    const QByteArray antes = configuracionCifrada();
    // Action2 and closing the window must both reject the dialog without writing.
    for (const char *salida : {"Action2", "close"}) {
        TFConexionInternet dialogo;
        dialogo.show();
        control<QRadioButton>(dialogo, "RadioButton1")->click();
        if (QString::fromLatin1(salida) == QLatin1String("close"))
            dialogo.close();
        else
            control<QAction>(dialogo, salida)->trigger();
        EXPECT_EQ(dialogo.result(), QDialog::Rejected) << salida;
        EXPECT_FALSE(dialogo.isVisible()) << salida;
    }
    EXPECT_EQ(configuracionCifrada(), antes);
}

TEST_F(ConexionInternet, UnreadableConfigurationIsSaidOnOpeningAndOnAcceptAndStaysAsItWas)
{
    // Content that is not enciphered, so reading the configuration fails.
    FileIO::writeAtomically(Configuracion::Ruta(), QByteArray("not enciphered at all, too short"));
    const QByteArray antes = configuracionCifrada();
    carpeta.makeFolder(QStringLiteral("Llistats"));
    FileIO::writeAtomically(TFConexionInternet::RutaPrimera(), QByteArray());

    TFConexionInternet dialogo;
    // The read error is shown once when the dialog is built, and the first-run marker is still
    // consumed.
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages[0].startsWith(QStringLiteral("ERROR al leer el fichero de configuración:\n"))) << prompt.messages[0].toStdString();
    EXPECT_FALSE(QFile::exists(TFConexionInternet::RutaPrimera()));

    dialogo.show();
    // Accepting reports the read error again and keeps the dialog open, without overwriting the
    // file.
    aceptar(dialogo);
    ASSERT_EQ(prompt.messages.size(), 2);
    EXPECT_TRUE(prompt.messages[1].startsWith(QStringLiteral("ERROR al leer el fichero de configuración:\n")));
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(configuracionCifrada(), antes);
}

TEST_F(ConexionInternet, EnterInAFieldAccepts)
{
    escribirConfiguracion();
    TFConexionInternet dialogo;
    dialogo.show();
    edit(dialogo, "Edit2")->setText(QStringLiteral("8081"));
    QTest::keyClick(edit(dialogo, "Edit2"), Qt::Key_Return);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(hoja(QStringLiteral("proxy/pport")), QStringLiteral("8081"));
}

TEST_F(ConexionInternet, TheMainWindowsConfInternetOpensIt)
{
    escribirConfiguracion();
    TFPrincipal principal;
    // The action stays disabled until InstalarVentanasEnvio wires it to the dialog.
    EXPECT_FALSE(principal.accion(QStringLiteral("ConfInternet"))->isEnabled());
    InstalarVentanasEnvio(principal);
    bool abierto = false;
    // The handler records whether the opened dialog is a TFConexionInternet with the expected
    // title, then rejects it.
    prompt.dialogs.push_back([&abierto](QDialog *dialogo) {
        abierto = qobject_cast<TFConexionInternet *>(dialogo) != nullptr
            && dialogo->windowTitle() == QStringLiteral("Assistent de configuració del servidor");
        return int(QDialog::Rejected);
    });
    QAction *accion = principal.accion(QStringLiteral("ConfInternet"));
    EXPECT_EQ(accion->text(), QStringLiteral("Conf. Internet"));
    accion->trigger();
    EXPECT_TRUE(abierto);
    // An empty queue shows the handler was used, so the dialog really opened.
    EXPECT_TRUE(prompt.dialogs.empty());
}

} // namespace
