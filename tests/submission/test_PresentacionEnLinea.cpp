// The application's whole road to the agency through the main window and the form: the code, the
// submission and the company data, against the fake agency on the loopback interface.
#include "EnvioPrueba.h"
#include "ProxyPrueba.h"
#include "QStringPrinter.h"
#include "framework/FieldFocus.h"
#include "output/TextoPaginas.h"
#include "form/dialogs/OperacionesGrids.h"
#include "framework/TablaGrid.h"
#include "shell/TFConfirmacion.h"
#include "shell/TFPrincipal.h"

#include <QAction>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <deque>
#include <optional>

#include <sys/resource.h>

namespace {

using namespace FicheroDatos;

// Fixture in which each test gets its own fake agency on a local port, a main window, and the
// program's hooks for getting the code, looking up company data and showing code errors. The error
// hook appends UltimoError() to errorMostrado, so tests can assert the exact text the user would
// have been shown.
class PresentacionEnLinea : public EnvioPrueba
{
protected:
    PresentacionEnLinea()
    {
        // Points the program's settings at this fixture's fake agency before the window exists, so
        // every request in the test goes to it.
        configurar(agencia.puerto());
        InstalarObtencionCodigo(ObtenerCodigoYEnviar);
        InstalarServicioDatosEmpresa(ObtenerDatosEmpresa);
        // Each error dialog the program would show is recorded instead, with the error text it
        // would carry.
        InstalarDialogoErrorCodigo([this] { errorMostrado << UltimoError(); });
        principal.show();
    }
    // The three hooks are reset to empty callables because the error hook captures this; a later
    // fixture must not reach into a destroyed one.
    ~PresentacionEnLinea() override
    {
        InstalarObtencionCodigo({});
        InstalarServicioDatosEmpresa({});
        InstalarDialogoErrorCodigo({});
    }

    // A valid application open in the main window, as the user left it after typing.
    TFMRQTCoop *abrirEnPrincipal()
    {
        // Order matters: the file exists before the form opens it, and saving comes last, so the
        // file on disk and SinCambios() both start from the filled, saved state.
        crearSolicitud();
        TFMRQTCoop *formulario = CrearFMRQTCoop(principal.mdiArea());
        formularios << formulario;
        formulario->AbrirSolicitud(kNombre);
        formulario->show();
        rellenarSolicitudValida(*formulario);
        // The NIF is set with setText alone, without moving focus out of the field; the lookup
        // tests instead leave the field through salirDelNif.
        formulario->findChild<QLineEdit *>(QStringLiteral("solnif"))->setText(QStringLiteral("B12345678"));
        formulario->GuardarSolicitud();
        return formulario;
    }

    // "Obtenir Codi ORDAX", confirmed.
    void obtenerCodigoORDAX()
    {
        // The dialog handler is queued before the trigger because the confirmation is shown from
        // inside it; it checks the dialog is a TFConfirmacion and accepts it.
        prompt.dialogs.push_back([](QDialog *dialogo) {
            EXPECT_NE(qobject_cast<TFConfirmacion *>(dialogo), nullptr);
            dialogo->accept();
            return int(QDialog::Accepted);
        });
        principal.accion(QStringLiteral("Enviar"))->trigger();
    }

    // A name that matches no QLineEdit gives null here and the dereference crashes the test, so
    // the names must match the form's object names.
    static QString texto(const QWidget &formulario, const char *nombre)
    {
        return formulario.findChild<QLineEdit *>(QString::fromLatin1(nombre))->text();
    }

    // Declared before principal, so it is built first (the constructor reads its port) and
    // destroyed after the window.
    AgenciaFalsa agencia;
    TFPrincipal principal;
    // One entry per error the error hook was called for, in order.
    QStringList errorMostrado;
};

TEST_F(PresentacionEnLinea, AValidApplicationGetsItsCodeIsSentAndIsLockedAsPresented)
{
    TFMRQTCoop *formulario = abrirEnPrincipal();

    obtenerCodigoORDAX();

    // faltas is joined into the failure message so a failing run shows every complaint the fake
    // agency recorded about the requests.
    EXPECT_TRUE(agencia.faltas.isEmpty()) << agencia.faltas.join(u'\n').toStdString();
    EXPECT_EQ(agencia.envios.size(), 1);
    EXPECT_TRUE(errorMostrado.isEmpty());
    // Both the form and the file's header must record the presented state and the code the fake
    // agency handed out.
    EXPECT_EQ(formulario->Estado(), QStringLiteral("Presentada"));
    const TXMLCabeceraType cabecera = leerFichero().Get_cabecera();
    EXPECT_EQ(cabecera.Get_estado(), QStringLiteral("Presentada"));
    EXPECT_EQ(cabecera.Get_codigoVORIK(), QStringLiteral("2019000123"));
    // Every code field shows the same prefixed code.
    for (const char *campo : {"codVORIK_S_1", "codVORIK_S_13", "codVORIK_S_20"})
        EXPECT_EQ(texto(*formulario, campo), QStringLiteral("TAVEX 2019000123")) << campo;
    EXPECT_TRUE(formulario->findChild<QLabel *>(QStringLiteral("IcodVORIK_S_1"))->isVisibleTo(formulario));
    // The company name field is locked once the application is presented, and Editar is offered to
    // unlock it.
    EXPECT_FALSE(formulario->findChild<QLineEdit *>(QStringLiteral("solemp"))->isEnabled());
    EXPECT_TRUE(principal.accion(QStringLiteral("Editar"))->isEnabled());
    EXPECT_TRUE(formulario->SinCambios());
    EXPECT_TRUE(principal.isEnabled());

    // A second try offers printing instead of asking the agency again.
    prompt.answers = {Prompt::Answer::No};
    // The first try made two requests, one for the code and one for the submission. Answering No
    // to the printing question must leave the count at 2, so nothing new reaches the agency.
    principal.accion(QStringLiteral("Enviar"))->trigger();
    EXPECT_EQ(agencia.servidor().peticiones().size(), 2);
}

// No file of the process can grow while it lives, as on a full disk; the root user included.
class DiscoLleno
{
public:
    // Saves the current file size limit and the SIGXFSZ handler. It then ignores SIGXFSZ, so a
    // write past the limit fails with an error instead of ending the process, and drops the soft
    // limit to zero.
    DiscoLleno()
    {
        getrlimit(RLIMIT_FSIZE, &m_antes);
        m_senal = std::signal(SIGXFSZ, SIG_IGN);
        // The hard limit is kept as it was, so the destructor can raise the soft limit again; a
        // process without privileges cannot raise a lowered hard limit.
        const rlimit lleno{0, m_antes.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lleno);
    }
    // The limit is restored before the signal handler, so no write can raise SIGXFSZ while the
    // default handler is back.
    ~DiscoLleno()
    {
        setrlimit(RLIMIT_FSIZE, &m_antes);
        std::signal(SIGXFSZ, m_senal);
    }
    DiscoLleno(const DiscoLleno &) = delete;
    DiscoLleno &operator=(const DiscoLleno &) = delete;

private:
    // Limits in force before construction, written back by the destructor.
    rlimit m_antes{};
    void (*m_senal)(int) = nullptr;
};

// The agency accepts the submission, but the program cannot write the result: the user must be
// told the code, and the file must stay byte for byte as it was.
TEST_F(PresentacionEnLinea, AnAcceptedApplicationThatCannotBeSavedSaysSoWithItsCodeAndKeepsTheFile)
{
    TFMRQTCoop *formulario = abrirEnPrincipal();
    // The disk fills up while the agency accepts the submission.
    QByteArray antes;
    // optional so the limit starts only inside the agency's handler: after the application file
    // was written for sending, and before the program saves the accepted result.
    std::optional<DiscoLleno> lleno;
    agencia.respuesta(AgenciaFalsa::kProcesar, [this, &antes, &lleno](const PeticionRecibida &) {
        // Read before the limit starts, so it is the file as it was sent.
        antes = bytesFichero();
        lleno.emplace();
        RespuestaPrueba acceptada;
        acceptada.cuerpo = "DECATEGORIA";
        return acceptada;
    });

    obtenerCodigoORDAX();
    // The limit is lifted as soon as the exchange ends, so the test's own checks and later tests
    // can write again.
    lleno.reset();

    // Exactly one message: the combined warning, with no separate success message.
    ASSERT_EQ(prompt.messages.size(), 1) << prompt.messages.join(u'|').toStdString();
    const QString aviso = prompt.messages[0];
    EXPECT_TRUE(aviso.startsWith(QStringLiteral("L'agència ha acceptat la sol·licitud amb el codi 2019000123, però no s'ha pogut "
                                                "desar al fitxer de la sol·licitud: No es pot escriure el fitxer ")))
        << aviso.toStdString();
    EXPECT_TRUE(aviso.endsWith(QStringLiteral("Anoti aquest codi. El fitxer es conserva tal com era abans de l'enviament.")))
        << aviso.toStdString();
    EXPECT_TRUE(errorMostrado.isEmpty());
    EXPECT_EQ(formulario->Estado(), QStringLiteral("Presentada"));
    // Guards the comparison below, which would pass trivially if both reads came back empty.
    ASSERT_FALSE(antes.isEmpty());
    EXPECT_EQ(bytesFichero(), antes);
}

// One scripted failure: the agency path that answers with it, the reply given, and the single
// error the user must see.
struct CasoFallo
{
    // Used as the case's test name.
    const char *nombre;
    QByteArray ruta;
    RespuestaPrueba respuesta;
    QString error;
};

class FalloPresentacion : public PresentacionEnLinea, public testing::WithParamInterface<CasoFallo>
{
};

// Whichever step fails, the code must vanish from the file and the form, the application must
// become editable again, and the window must not stay disabled.
TEST_P(FalloPresentacion, RemovesTheCodeShowsTheFailureAndLeavesTheApplicationEditable)
{
    const RespuestaPrueba respuesta = GetParam().respuesta;
    agencia.respuesta(GetParam().ruta, [respuesta](const PeticionRecibida &) { return respuesta; });
    TFMRQTCoop *formulario = abrirEnPrincipal();

    obtenerCodigoORDAX();

    EXPECT_EQ(errorMostrado, QStringList{GetParam().error});
    EXPECT_EQ(formulario->Estado(), QString());
    const TXMLCabeceraType cabecera = leerFichero().Get_cabecera();
    EXPECT_EQ(cabecera.Get_estado(), QString());
    EXPECT_EQ(cabecera.Get_codigoVORIK(), QString());
    // The hash is recomputed from the deciphered application on disk and must equal the stored
    // one, so the rolled-back file is self-consistent.
    EXPECT_EQ(ActualizarHash(GetSolicitud(Xml::readEnciphered(rutaFichero()))), cabecera.Get_hash());
    EXPECT_EQ(texto(*formulario, "codVORIK_S_1"), QString());
    EXPECT_TRUE(formulario->findChild<QLineEdit *>(QStringLiteral("solemp"))->isEnabled());
    EXPECT_FALSE(principal.accion(QStringLiteral("Editar"))->isEnabled());
    EXPECT_TRUE(formulario->SinCambios());
    EXPECT_TRUE(principal.isEnabled());
}

// Two failures happen while getting the code and two while submitting. A closed connection reports
// status 0, shown as "(0)"; the 404 case shows its status the same way.
INSTANTIATE_TEST_SUITE_P(
    Respuestas, FalloPresentacion,
    testing::Values(
        CasoFallo{"CodeRefused", AgenciaFalsa::kObtener, []{ RespuestaPrueba r; r.cuerpo = "acceso"; return r; }(),
                  QStringLiteral("Vostè no està autoritzat per a usar aquest servei. Vostè ha de posar-se en contacte amb "
                                 "l'administrador, perquè li doni permís d'accés")},
        CasoFallo{"NoCodeServer", AgenciaFalsa::kObtener, []{ RespuestaPrueba r; r.estado = 404; return r; }(),
                  QStringLiteral("No s'ha tobat la direcció indicada (404)")},
        CasoFallo{"DataRefused", AgenciaFalsa::kProcesar, []{ RespuestaPrueba r; r.cuerpo = "HASHROIN"; return r; }(),
                  QStringLiteral("Error al comprovar les dades amb el servidor, hi ha hagut una fallada quan s'estaven enviant les "
                                 "dades, per favor, torni a internar-lo més tard.")},
        CasoFallo{"SubmissionDropped", AgenciaFalsa::kProcesar, RespuestaPrueba::cerrar(),
                  QStringLiteral("Error transferint dades amb el servidor. Comprovi que la seva connexió a internet està "
                                 "habilitada.  (0)")}),
    [](const testing::TestParamInfo<CasoFallo> &info) { return std::string(info.param.nombre); });

// The shipped mode: the agency over HTTPS, its certificate signed by an authority the program
// trusts through "autoritats.pem". A submission whose connection is dropped is sent once more,
// never a third time: the user sees the one outcome, accepted or failed.
struct CasoEnvioCortado
{
    // Used as the case's test name.
    const char *nombre;
    // How many times the fake agency drops the connection on the submission path.
    int cortes;
    // Whether the user must end up with an accepted application.
    bool aceptada;
};

class EnvioCortadoPorHttps : public PresentacionEnLinea, public testing::WithParamInterface<CasoEnvioCortado>
{
protected:
    // The certificate authority is created once and shared by every case in the suite; any error
    // from creating it is reported here.
    static void SetUpTestSuite()
    {
        QString error;
        s_autoridad = new AutoridadPrueba(AutoridadPrueba::crear(error));
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }
    static void TearDownTestSuite() { delete s_autoridad; }

    // The TLS agency serves a certificate signed by the suite's authority, and the authority's PEM
    // is written to autoritats.pem in the program folder. The settings are then pointed at the TLS
    // port with mode "False", the value stored when HTTPS is chosen, which replaces the plain
    // setup of the base constructor.
    EnvioCortadoPorHttps()
        : agenciaTls(s_autoridad->certificado, s_autoridad->clave)
    {
        QFile autoridades(carpeta.file(QStringLiteral("autoritats.pem")));
        EXPECT_TRUE(autoridades.open(QIODevice::WriteOnly));
        autoridades.write(s_autoridad->autoridadPem);
        configurar(agenciaTls.puerto(), QStringLiteral("False"));
    }

    static AutoridadPrueba *s_autoridad;
    AgenciaFalsa agenciaTls;
};

AutoridadPrueba *EnvioCortadoPorHttps::s_autoridad = nullptr;

TEST_P(EnvioCortadoPorHttps, IsSentTwiceAtMostAndEndsOnce)
{
    // With 1 drop, the second submission is accepted. With 2 drops, both fail. Both cases count
    // exactly 2 submissions.
    agenciaTls.cortes[AgenciaFalsa::kProcesar] = GetParam().cortes;
    TFMRQTCoop *formulario = abrirEnPrincipal();

    obtenerCodigoORDAX();

    qsizetype envios = 0;
    for (const PeticionRecibida &peticion : agenciaTls.servidor().peticiones())
        envios += peticion.destino == AgenciaFalsa::kProcesar;
    EXPECT_EQ(envios, 2);
    EXPECT_TRUE(agenciaTls.faltas.isEmpty()) << agenciaTls.faltas.join(u'\n').toStdString();
    if (GetParam().aceptada) {
        EXPECT_EQ(formulario->Estado(), QStringLiteral("Presentada"));
        EXPECT_TRUE(errorMostrado.isEmpty()) << errorMostrado.join(u'|').toStdString();
        // The user sees only the single success message, never an intermediate failure from the
        // dropped first attempt.
        EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("Sol·licitud enviada amb èxit, ara pot generar la sol·licitud.")});
    } else {
        EXPECT_EQ(formulario->Estado(), QString());
        EXPECT_EQ(errorMostrado, QStringList{QStringLiteral("Error transferint dades amb el servidor. Comprovi que la seva "
                                                            "connexió a internet està habilitada.  (0)")});
        EXPECT_EQ(leerFichero().Get_cabecera().Get_codigoVORIK(), QString());
    }
}

INSTANTIATE_TEST_SUITE_P(Cortes, EnvioCortadoPorHttps,
                         testing::Values(CasoEnvioCortado{"FirstDropped", 1, true}, CasoEnvioCortado{"TwoDropped", 2, false}),
                         [](const testing::TestParamInfo<CasoEnvioCortado> &info) { return std::string(info.param.nombre); });

// Rejecting the confirmation must stop everything before any request, without touching the file or
// showing an error.
TEST_F(PresentacionEnLinea, ACancelledConfirmationAsksTheAgencyNothing)
{
    abrirEnPrincipal();
    const QByteArray antes = bytesFichero();
    prompt.dialogs.push_back([](QDialog *dialogo) {
        dialogo->reject();
        return int(QDialog::Rejected);
    });

    principal.accion(QStringLiteral("Enviar"))->trigger();

    EXPECT_TRUE(agencia.servidor().peticiones().isEmpty());
    EXPECT_EQ(bytesFichero(), antes);
    EXPECT_TRUE(errorMostrado.isEmpty());
}

// Leaving the company's tax identifier offers the registered data.
class DatosEmpresaFormulario : public PresentacionEnLinea
{
protected:
    // Wraps the real lookup so the fixture can tell when a lookup has returned. The stop token is
    // passed on, so cancelling still reaches the lookup.
    DatosEmpresaFormulario()
    {
        InstalarServicioDatosEmpresa([this](const QString &nif, std::stop_token parada) {
            auto respuesta = ObtenerDatosEmpresa(nif, std::move(parada));
            // Counted after the lookup returns, whatever it answered.
            ++consultasAcabadas;
            return respuesta;
        });
    }

    // Types the identifier into its field and leaves it, then waits for the lookup to end.
    void salirDelNif(TFMRQTCoop &formulario, const QString &nif)
    {
        // The main window is made active first, since focus moves, and the focus-out that starts
        // the lookup, only take effect in the active window.
        QApplication::setActiveWindow(&principal);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
        auto *campo = formulario.findChild<QLineEdit *>(QStringLiteral("solnif"));
        campo->setFocus();
        campo->setText(nif);
        // Taken before focus leaves the field, so a lookup that ended earlier is not mistaken for
        // this one.
        const int antes = consultasAcabadas;
        FieldFocus::moveTo(formulario.findChild<QLineEdit *>(QStringLiteral("solproject")));
        // Waits up to 40 s for this lookup to return.
        ASSERT_TRUE(QTest::qWaitFor([this, antes] { return consultasAcabadas > antes; }, 40000));
    }

    int consultasAcabadas = 0;

    TablaGrid *capital(const TFMRQTCoop &formulario) const { return formulario.findChild<TablaGrid *>(QStringLiteral("GridCapital")); }
};

// The form is opened without the valid data abrirEnPrincipal fills in, so every field checked
// below starts from the newly created file.
TEST_F(DatosEmpresaFormulario, AcceptedDataFillTheCompanyFieldsAndTheCapitalTable)
{
    crearSolicitud();
    TFMRQTCoop *formulario = CrearFMRQTCoop(principal.mdiArea());
    formularios << formulario;
    formulario->AbrirSolicitud(kNombre);
    formulario->show();
    prompt.answers = {Prompt::Answer::Yes};

    salirDelNif(*formulario, QStringLiteral("B12345678"));

    EXPECT_EQ(prompt.questions, QStringList{QStringLiteral("Vol carregar les dades de l'empresa amb NIF B12345678?")});
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("Les dades de l'empresa s'han carregat correctament.")});
    // Amounts use dot thousands and comma decimals, for example 1.234.567,89.
    const QList<std::pair<const char *, QString>> esperados = {
        // The name field writes capitals, whoever fills it.
        {"solemp", QStringLiteral("INDÚSTRIES PROVA SL")}, {"dadesnom", QStringLiteral("INDÚSTRIES PROVA SL")},
        {"dadesdni", QStringLiteral("B12345678")},         {"dadescp", QStringLiteral("08001")},
        {"dadesmunici", QStringLiteral("Barcelona")},      {"anyf", QStringLiteral("1998")},
        {"dadesexertanc", QStringLiteral("2018")},         {"dadesfac", QStringLiteral("1.234.567,89")},
        {"dadesact", QStringLiteral("800.000,50")},        {"dadesplantilla", QStringLiteral("12,00")},
    };
    for (const auto &[campo, valor] : esperados)
        EXPECT_EQ(texto(*formulario, campo), valor) << campo;
    const TablaGrid &tabla = *capital(*formulario);
    // Each partner fills one column: its name in row 0 and its figures in rows 1 to 3. Column 3
    // holds the third partner.
    ASSERT_EQ(tabla.RowCount(), 4);
    EXPECT_EQ((QStringList{tabla.Cell(0, 1), tabla.Cell(1, 1), tabla.Cell(2, 1), tabla.Cell(3, 1)}),
              (QStringList{"Primer Soci", "5,00", "1.000,50", "50,00"}));
    EXPECT_EQ(tabla.Cell(0, 3), QStringLiteral("Tercer Soci"));
    EXPECT_EQ(tabla.Cell(3, 3), QStringLiteral("25,50"));
}

TEST_F(DatosEmpresaFormulario, AReplyWithoutEconomicDataEmptiesTheCapitalTable)
{
    QByteArray sinEconomia = AgenciaFalsa::empresaDePrueba();
    // Removes the whole dadeseco element, closing tag included: the length is the closing tag's
    // index plus 11, the length of "</dadeseco>", minus the opening tag's index.
    sinEconomia.remove(sinEconomia.indexOf("<dadeseco>"), sinEconomia.indexOf("</dadeseco>") + 11 - sinEconomia.indexOf("<dadeseco>"));
    agencia.respuesta(AgenciaFalsa::kDatosEmpresa, sinEconomia);
    TFMRQTCoop *formulario = abrirEnPrincipal();
    prompt.answers = {Prompt::Answer::Yes};

    // A NIF different from the one saved by abrirEnPrincipal, so leaving the field is a change.
    salirDelNif(*formulario, QStringLiteral("B87654321"));

    EXPECT_EQ(texto(*formulario, "solemp"), QStringLiteral("INDÚSTRIES PROVA SL"));
    // The capital table is emptied, not left with the row abrirEnPrincipal filled.
    EXPECT_TRUE(OperacionesGrids::GridVacio(capital(*formulario)));
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("Les dades de l'empresa s'han carregat correctament.")});
}

TEST_F(DatosEmpresaFormulario, NoReplyOrAServiceErrorAsksNothingAndChangesNothing)
{
    TFMRQTCoop *formulario = abrirEnPrincipal();
    // A reply starting with "wserror: " gives its remaining text as the recorded error.
    agencia.respuesta(AgenciaFalsa::kDatosEmpresa, "wserror: El NIF no consta.");
    salirDelNif(*formulario, QStringLiteral("B87654321"));
    EXPECT_EQ(UltimoError(), QStringLiteral("El NIF no consta."));

    agencia.respuesta(AgenciaFalsa::kDatosEmpresa, [](const PeticionRecibida &) { return RespuestaPrueba::cerrar(); });
    salirDelNif(*formulario, QStringLiteral("B11111111"));

    EXPECT_TRUE(prompt.questions.isEmpty());
    EXPECT_TRUE(prompt.messages.isEmpty());
    // These are the values abrirEnPrincipal left, untouched by either failed lookup.
    EXPECT_EQ(texto(*formulario, "solemp"), QStringLiteral("1"));
    EXPECT_EQ(capital(*formulario)->Cell(0, 1), QStringLiteral("Accionista"));
}

TEST_F(DatosEmpresaFormulario, RefusingTheQuestionKeepsTheForm)
{
    TFMRQTCoop *formulario = abrirEnPrincipal();
    prompt.answers = {Prompt::Answer::No};

    salirDelNif(*formulario, QStringLiteral("B87654321"));

    EXPECT_EQ(prompt.questions.size(), 1);
    EXPECT_EQ(texto(*formulario, "solemp"), QStringLiteral("1"));
    EXPECT_TRUE(prompt.messages.isEmpty());
}

// Closing the form, or the program, while the company data service says nothing.
struct CasoCierre
{
    // Used as the case's test name.
    const char *nombre;
    // The answers handed out, in order, to the questions asked while closing.
    std::deque<Prompt::Answer> respuestas;
    bool cierraPrograma;
};

class CierreDuranteConsulta : public DatosEmpresaFormulario, public testing::WithParamInterface<CasoCierre>
{
};

TEST_P(CierreDuranteConsulta, EndsTheLookupAtOnceAndAsksNothingOfTheClosedForm)
{
    // The silent server never answers, so salirDelNif returns only if closing ends the lookup.
    agencia.respuesta(AgenciaFalsa::kDatosEmpresa, [](const PeticionRecibida &) { return RespuestaPrueba::callar(); });
    // QPointer becomes null when the form is deleted, which is how the wait below learns it has
    // closed.
    const QPointer<TFMRQTCoop> formulario = abrirEnPrincipal();
    prompt.answers = GetParam().respuestas;
    // Once the request has reached the silent server the user types on in another field, then
    // closes.
    QString escrito;
    bool cerrado = false;
    QTimer cierre;
    // Every 20 ms the timer checks whether the request has reached the server. The first time it
    // has, the timer stops, "nau" is typed into another field, and either the program or the
    // form's parent window is closed.
    QObject::connect(&cierre, &QTimer::timeout, [&] {
        if (agencia.servidor().peticiones().isEmpty())
            return;
        cierre.stop();
        auto *proyecto = formulario->findChild<QLineEdit *>(QStringLiteral("solproject"));
        QTest::keyClicks(proyecto, QStringLiteral("nau"));
        escrito = proyecto->text();
        cerrado = GetParam().cierraPrograma ? principal.close() : formulario->parentWidget()->close();
    });
    cierre.start(20);
    QElapsedTimer reloj;
    reloj.start();

    salirDelNif(*formulario, QStringLiteral("B87654321"));
    // Waits up to 10 s for the form to be deleted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return formulario.isNull(); }, 10000));

    // Well within the 30 s the silent server would otherwise be waited for.
    EXPECT_LT(reloj.elapsed(), 5000);
    EXPECT_TRUE(escrito.contains(QStringLiteral("nau"), Qt::CaseInsensitive)) << escrito.toStdString();
    EXPECT_TRUE(cerrado);
    EXPECT_FALSE(prompt.questions.contains(QStringLiteral("Vol carregar les dades de l'empresa amb NIF B87654321?")));
    // Every queued answer was used, so closing asked exactly the expected questions.
    EXPECT_TRUE(prompt.answers.empty());
    EXPECT_EQ(principal.isVisible(), !GetParam().cierraPrograma);
}

INSTANTIATE_TEST_SUITE_P(
    Cierres, CierreDuranteConsulta,
    testing::Values(
        // Not saving the typed identifier.
        CasoCierre{"FormClosed", {Prompt::Answer::No}, false},
        // "Desitja sortir?", then not saving.
        CasoCierre{"ProgramClosed", {Prompt::Answer::Yes, Prompt::Answer::No}, true}),
    [](const testing::TestParamInfo<CasoCierre> &info) { return std::string(info.param.nombre); });

// Called directly, once with a reply listing no company and once with no reply at all; each call
// gives the failure message once, two in total.
TEST_F(DatosEmpresaFormulario, AReplyWithoutCompanyIsReportedAndChangesNothing)
{
    TFMRQTCoop *formulario = abrirEnPrincipal();
    formulario->CargarDatosEmpresa(UXMLDadesEmpreses::CargaEmpresesDeTexto("<empreses/>"));
    formulario->CargarDatosEmpresa(std::nullopt);

    EXPECT_EQ(prompt.messages, QStringList(2, QStringLiteral("Les dades de l'empresa no s'han carregat correctament.")));
    EXPECT_EQ(texto(*formulario, "solemp"), QStringLiteral("1"));
    EXPECT_EQ(capital(*formulario)->Cell(0, 1), QStringLiteral("Accionista"));
}

// The program's whole road through a proxy that wants a login, as a user behind one meets it: the
// company data on leaving the identifier, then the code and the submission, one after another in
// one run, to an agency that keeps its connections open. Each request logs in once.
struct CasoPorProxy
{
    // Used as the case's test name.
    const char *nombre;
    // Which login, if any, the proxy demands.
    ProxyPrueba::Login login;
    // Whether the agency is reached over HTTPS, through agenciaTls, or over plain HTTP, through
    // the base agency.
    bool tls;
};

class PresentacionPorProxy : public DatosEmpresaFormulario, public testing::WithParamInterface<CasoPorProxy>
{
protected:
    static void SetUpTestSuite()
    {
        QString error;
        s_autoridad = new AutoridadPrueba(AutoridadPrueba::crear(error));
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }
    static void TearDownTestSuite() { delete s_autoridad; }

    PresentacionPorProxy()
        : agenciaTls(s_autoridad->certificado, s_autoridad->clave)
        , proxy(GetParam().login, QStringLiteral("usuari"), QStringLiteral("clau & secreta"))
    {
        QFile autoridades(carpeta.file(QStringLiteral("autoritats.pem")));
        EXPECT_TRUE(autoridades.open(QIODevice::WriteOnly));
        autoridades.write(s_autoridad->autoridadPem);
        configurar(destino().puerto(), GetParam().tls ? QStringLiteral("False") : QStringLiteral("True"),
                   QStringLiteral("127.0.0.1"),
                   ProxyConfigurado{proxy.puerto(), QStringLiteral("usuari"), QStringLiteral("clau & secreta")});
    }

    // The agency the case talks to.
    AgenciaFalsa &destino() { return GetParam().tls ? agenciaTls : agencia; }

    static AutoridadPrueba *s_autoridad;
    AgenciaFalsa agenciaTls;
    ProxyPrueba proxy;
};

AutoridadPrueba *PresentacionPorProxy::s_autoridad = nullptr;

TEST_P(PresentacionPorProxy, TheCompanyDataTheCodeAndTheSubmissionGoThroughOneAfterAnother)
{
    TFMRQTCoop *formulario = abrirEnPrincipal();
    // The identifier typed anew, the data looked up and not loaded.
    formulario->findChild<QLineEdit *>(QStringLiteral("solnif"))->clear();
    prompt.answers = {Prompt::Answer::No};
    salirDelNif(*formulario, QStringLiteral("B12345678"));
    EXPECT_EQ(prompt.questions, QStringList{QStringLiteral("Vol carregar les dades de l'empresa amb NIF B12345678?")});
    // Saved again so the submission starts from a form with no pending changes.
    formulario->GuardarSolicitud();

    obtenerCodigoORDAX();

    EXPECT_TRUE(destino().faltas.isEmpty()) << destino().faltas.join(u'\n').toStdString();
    EXPECT_TRUE(errorMostrado.isEmpty()) << errorMostrado.join(u'|').toStdString();
    EXPECT_EQ(destino().envios.size(), 1);
    EXPECT_EQ(formulario->Estado(), QStringLiteral("Presentada"));
    EXPECT_EQ(leerFichero().Get_cabecera().Get_codigoVORIK(), QStringLiteral("2019000123"));
    QByteArrayList rutas;
    for (const PeticionRecibida &peticion : destino().servidor().peticiones())
        rutas << peticion.destino;
    // Exactly three requests reach the agency, in this order: company data, code, submission.
    EXPECT_EQ(rutas, (QByteArrayList{AgenciaFalsa::kDatosEmpresa, AgenciaFalsa::kObtener, AgenciaFalsa::kProcesar}));
    EXPECT_EQ(proxy.admitidas().size(), 3);
    // With a login, each of the three requests carried the user name.
    if (GetParam().login != ProxyPrueba::Login::Ninguno)
        EXPECT_EQ(proxy.usuarios(), QStringList(3, QStringLiteral("usuari")));
}

INSTANTIATE_TEST_SUITE_P(
    Proxies, PresentacionPorProxy,
    testing::Values(CasoPorProxy{"HttpsNoLogin", ProxyPrueba::Login::Ninguno, true},
                    CasoPorProxy{"HttpsBasic", ProxyPrueba::Login::Basic, true},
                    CasoPorProxy{"HttpsNtlm", ProxyPrueba::Login::Ntlm, true},
                    CasoPorProxy{"HttpsNegotiateOrNtlm", ProxyPrueba::Login::NegotiateONtlm, true},
                    CasoPorProxy{"HttpNtlm", ProxyPrueba::Login::Ntlm, false}),
    [](const testing::TestParamInfo<CasoPorProxy> &info) { return std::string(info.param.nombre); });

// A company from across Europe: what its reply fills in, and a remark holding characters outside
// Windows-1252 as a file read from elsewhere brings it, reach the agency as the form shows them,
// in the printable pages of the document as in its data, never as "?".
TEST_F(DatosEmpresaFormulario, ACompanyFromAcrossEuropeIsSentAsTheFormShowsIt)
{
    // The fake agency's company reply is rewritten with Romanian and Polish names, so the name and
    // the partner cells hold these characters.
    agencia.empresa = QString::fromUtf8(AgenciaFalsa::empresaDePrueba())
                          .replace(QStringLiteral("Indústries Prova SL"), QStringLiteral("Construccions Ionuț Popescu, S.L."))
                          .replace(QStringLiteral("Primer Soci"), QStringLiteral("Łukasz Nowak"))
                          .replace(QStringLiteral("Segon Soci"), QStringLiteral("Ionuț Popescu"))
                          .toUtf8();
    TFMRQTCoop *formulario = abrirEnPrincipal();
    formulario->findChild<QLineEdit *>(QStringLiteral("solnif"))->clear();
    prompt.answers = {Prompt::Answer::Yes};
    salirDelNif(*formulario, QStringLiteral("B12345678"));
    // The remark is set on the form before saving, so the saved file carries it.
    formulario->findChild<QLineEdit *>(QStringLiteral("observacions2"))->setText(QStringLiteral("Łódź"));
    formulario->GuardarSolicitud();
    // Order: name, remark, first and second partner. Only items 1 to 3 are checked here, because
    // the name field turns its text to capitals.
    const QStringList mostrats = {texto(*formulario, "solemp"), texto(*formulario, "observacions2"), capital(*formulario)->Cell(0, 1),
                                  capital(*formulario)->Cell(0, 2)};
    ASSERT_EQ(mostrats.mid(1), (QStringList{QStringLiteral("Łódź"), QStringLiteral("Łukasz Nowak"), QStringLiteral("Ionuț Popescu")}));

    obtenerCodigoORDAX();

    EXPECT_TRUE(agencia.faltas.isEmpty()) << agencia.faltas.join(u'\n').toStdString();
    ASSERT_EQ(agencia.envios.size(), 1);
    // The text extracted from the printable pages of the sent document.
    const QString paginas = textoDePaginas(agencia.envios[0].vexdoc);
    QDomDocument datos;
    ASSERT_TRUE(datos.setContent(agencia.envios[0].datos));
    for (const QString &mostrat : mostrats) {
        EXPECT_TRUE(paginas.contains(mostrat)) << "pages: " << mostrat.toStdString();
        // The data document carries no remarks.
        if (mostrat != mostrats[1]) {
            EXPECT_TRUE(datos.documentElement().text().contains(mostrat)) << "data: " << mostrat.toStdString();
        }
    }
}

} // namespace
