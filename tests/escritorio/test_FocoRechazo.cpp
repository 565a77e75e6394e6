// A value refused when the user leaves its field keeps the focus in that field once the message is
// closed, whatever the window manager does when the main window is activated again.
#include "PlanoPrograma.h"
#include "ProgramaEnEscritorio.h"
#include "QStringPrinter.h"

namespace {

struct Rechazo
{
    const char *campo;
    const char *valor;
    // Fields filled (and accepted) before, as "field=value".
    std::vector<const char *> antes;
    // Another field clicked to leave; none: the user leaves with Tab.
    const char *clicEn;
    EscritorioPrueba::Respuesta respuesta;
    // Where the focus must be after the message: the refused field unless named.
    const char *enfocado = nullptr;
};

void PrintTo(const Rechazo &rechazo, std::ostream *os)
{
    *os << rechazo.campo << "=" << rechazo.valor << (rechazo.clicEn ? " click" : " Tab")
        << (rechazo.respuesta == EscritorioPrueba::Respuesta::Teclat ? " key" : " mouse");
}

class FocoRechazo : public EscritorioPrueba, public testing::WithParamInterface<Rechazo>
{
};

TEST_P(FocoRechazo, TheRefusedFieldHoldsTheFocusAfterItsMessage)
{
    const Rechazo &rechazo = GetParam();
    QWidget *formulario = abrir(QStringLiteral("prova"));
    clicarPrimeraPagina(formulario);
    auto *campo = control<QLineEdit>(formulario, rechazo.campo);
    ASSERT_TRUE(campo);
    mostrarPagina(campo);
    for (const char *previo : rechazo.antes) {
        const QStringList parts = QString::fromLatin1(previo).split('=');
        clicar(control(formulario, parts[0].toLatin1().constData()));
        teclejar(parts[1]);
        tecla(QStringLiteral("Tab"));
    }

    clicar(campo);
    teclejar(QString::fromLatin1(rechazo.valor));
    responderCaja(rechazo.respuesta);
    if (rechazo.clicEn)
        clicar(control(formulario, rechazo.clicEn));
    else
        tecla(QStringLiteral("Tab"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !mensajes.isEmpty(); }, 5000)) << "no message was shown";
    esperarPrincipalActiva();

    auto *enfocado = rechazo.enfocado ? control<QLineEdit>(formulario, rechazo.enfocado) : campo;
    EXPECT_TRUE(enfocado->text().isEmpty());
    QWidget *foco = QApplication::focusWidget();
    EXPECT_EQ(foco, enfocado) << "the focus is in " << (foco ? foco->objectName().toStdString() : "nothing");

    // What the user types next goes into that field.
    teclejar(QStringLiteral("1"));
    EXPECT_EQ(enfocado->text(), QStringLiteral("1"));
}

using R = EscritorioPrueba::Respuesta;

INSTANTIATE_TEST_SUITE_P(
    AmbGestorDeFinestres, FocoRechazo,
    testing::Values(Rechazo{"anyf", "2020", {}, nullptr, R::Teclat},
                    Rechazo{"dadescp", "09001", {}, "dadestel", R::Ratoli},
                    Rechazo{"dadestel", "123", {}, nullptr, R::Ratoli},
                    Rechazo{"dadescorreo", "nom@domini", {}, nullptr, R::Teclat},
                    Rechazo{"dadesexertanc", "2016", {}, "anyf", R::Teclat},
                    Rechazo{"dadgfini", "15/01/2018", {}, nullptr, R::Ratoli},
                    Rechazo{"dadgfini", "01/03/2019", {"dadgffin=01/02/2019"}, nullptr, R::Teclat, "dadgffin"},
                    Rechazo{"prestotproj", "1234567890123", {}, nullptr, R::Teclat}));

// The program itself, as its user works in it: the application opened from the control panel
// with a double click and saved at once, as it opened.
class ProgramaTrasRechazo : public ProgramaEnEscritorio
{
protected:
    void SetUp() override
    {
        plano = &PlanoPrograma::medido();
        ProgramaEnEscritorio::SetUp();
        if (HasFatalFailure())
            return;
        const Ventana panel = ventanaActiva();
        clic(panel.rect.topLeft() + plano->aplicacionEnPanel, 2);
        ASSERT_TRUE(esperarActiva(panel.id, false)) << "the application did not open";
        principal = ventanaActiva().id;
        desar();
        guardados = camposConTexto();
    }

    // A click on a control of the form (its page's tab first, when another page is in front) or
    // on a page's tab.
    void clicar(const QString &nombre)
    {
        const QString pagina = plano->pagina(nombre);
        if (!pagina.isEmpty() && pagina != enFrente)
            clicar(pagina);
        clic(plano->punto(nombre));
        enFrente = pagina.isEmpty() ? nombre : pagina;
    }

    // The fields as they were saved, with these changes ("name=value"; "name=" empties the field).
    QStringList guardadosCon(const std::vector<QString> &cambios) const
    {
        QStringList campos = guardados;
        for (const QString &cambio : cambios) {
            const QString nombre = cambio.section(u'=', 0, 0) + u'=';
            campos.erase(std::remove_if(campos.begin(), campos.end(), [&](const QString &c) { return c.startsWith(nombre); }), campos.end());
            if (cambio != nombre)
                campos << cambio;
        }
        campos.sort();
        return campos;
    }

    const PlanoPrograma *plano = nullptr;
    QString principal;
    QString enFrente = QStringLiteral("pagina1");
    QStringList guardados;
};

struct RechazoEnPrograma
{
    const char *caso;
    // Controls clicked before; a window a click opens (a help) is closed with Enter.
    std::vector<const char *> antes;
    const char *campo;
    const char *valor;
    // The control or page tab clicked to leave the field; none: the user leaves with Tab.
    const char *salida;
    EscritorioPrueba::Respuesta respuesta;
    // Typed once the message is closed.
    const char *correcto;
    // What the clicks before change in the saved application ("name=value", "name=" for emptied).
    std::vector<const char *> cambios;
};

void PrintTo(const RechazoEnPrograma &rechazo, std::ostream *os)
{
    *os << rechazo.caso;
}

class RechazoEnProgramaTest : public ProgramaTrasRechazo, public testing::WithParamInterface<RechazoEnPrograma>
{
};

// The user leaves a field with a refused value, reads the message and closes it, types a good
// value and saves: it is in the refused field, and no other field has changed.
TEST_P(RechazoEnProgramaTest, TheKeysAfterARefusalGoIntoTheRefusedField)
{
    const RechazoEnPrograma &rechazo = GetParam();
    for (const char *control : rechazo.antes) {
        clicar(QString::fromLatin1(control));
        if (ventanaActiva().id != principal) {
            QTest::qWait(500);
            EscritorioPrueba::xdotool({"key", "Return"});
            ASSERT_TRUE(esperarActiva(principal));
        }
    }

    clicar(QString::fromLatin1(rechazo.campo));
    EscritorioPrueba::xdotool({"type", "--delay", "50", QString::fromLatin1(rechazo.valor)});
    if (rechazo.salida)
        clicar(QString::fromLatin1(rechazo.salida));
    else
        EscritorioPrueba::xdotool({"key", "Tab"});
    ASSERT_TRUE(esperarActiva(principal, false)) << "no message was shown";
    QTest::qWait(1000); // the user reads it
    if (rechazo.respuesta == EscritorioPrueba::Respuesta::Teclat)
        EscritorioPrueba::xdotool({"key", "Return"});
    else
        clic(ventanaActiva().rect.bottomRight() - plano->botonDesdeEsquina);
    ASSERT_TRUE(esperarActiva(principal));
    QTest::qWait(1000);
    EscritorioPrueba::xdotool({"type", "--delay", "50", QString::fromLatin1(rechazo.correcto)});
    QTest::qWait(500);
    desar();

    std::vector<QString> cambios(rechazo.cambios.begin(), rechazo.cambios.end());
    cambios.push_back(QString::fromLatin1(rechazo.campo) + u'=' + QString::fromLatin1(rechazo.correcto));
    EXPECT_EQ(camposConTexto(), guardadosCon(cambios));
}

using R = EscritorioPrueba::Respuesta;

// Ticking "Que ha rebut o sol·licitat altres ajuts..." shows the declaration page and unticks
// "Que no ha rebut...".
const std::vector<const char *> kDeclaracion = {"sol2"};
const std::vector<const char *> kDeclaracionMostrada = {"sol2=S", "sol1=", "C_152=1"};

INSTANTIATE_TEST_SUITE_P(
    AmbGestorDeFinestres, RechazoEnProgramaTest,
    testing::Values(
        RechazoEnPrograma{"founding year, Tab, Enter", {}, "anyf", "2020", nullptr, R::Teclat, "1977", {}},
        RechazoEnPrograma{"founding year, click on Sigla, Enter", {}, "anyf", "2020", "dadessigla", R::Teclat, "1987", {}},
        RechazoEnPrograma{"declaration page shown, founding year, click on Sigla, click on the button", kDeclaracion, "anyf",
                          "2020", "dadessigla", R::Ratoli, "1987", kDeclaracionMostrada},
        RechazoEnPrograma{"declaration page shown, a field of the second page, day, click on Municipi, Enter", {"sol2", "dadessigla"}, "soldiaf", "45", "solmunif",
                          R::Teclat, "15", kDeclaracionMostrada},
        RechazoEnPrograma{"a field of the first page left for the second, founding year, click on Sigla, click on the button",
                          {"solmunif"}, "anyf", "2020", "dadessigla", R::Ratoli, "1987", {}},
        RechazoEnPrograma{"day, click on the tab Empresa / Projecte, Enter", {}, "soldiaf", "45", "pagina2", R::Teclat, "15", {}},
        RechazoEnPrograma{"declaration page shown, day, click on the tab Empresa / Projecte, click on the button", kDeclaracion,
                          "soldiaf", "45", "pagina2", R::Ratoli, "15", kDeclaracionMostrada}));

// A click on another page's tab enters no field of that page: no help opens, and what the user
// types next goes nowhere.
TEST_F(ProgramaTrasRechazo, AClickOnAPageTabEntersNoField)
{
    clicar(QStringLiteral("solmunif"));
    clicar(QStringLiteral("pagina3"));
    EXPECT_FALSE(esperarActiva(principal, false)) << "a window opened over the application";
    EscritorioPrueba::xdotool({"type", "--delay", "50", "7"});
    desar();

    EXPECT_EQ(camposConTexto(), guardadosCon({}));
}

} // namespace
