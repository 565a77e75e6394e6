// A value refused when the user leaves its field keeps the focus in that field once the message is
// closed, whatever the window manager does when the main window is activated again.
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

// The user opens the application from the control panel, clicks the code's label on the first
// page, goes to "Empresa / Projecte", types a founding year after 2019 and leaves with Tab, reads
// the message and closes it with Enter, then types a good year and saves ("Fitxer", "Desa").
TEST_F(ProgramaEnEscritorio, AfterARefusedFoundingYearTheNextKeysGoIntoThatField)
{
    clic(453, 354, 2); // "prova" in the control panel, centred on the screen
    clic(349, 174);    // "Codi de la sol·licitud"
    clic(162, 90);     // the tab "Empresa / Projecte"
    clic(522, 318);    // "Any de fundació"
    EscritorioPrueba::xdotool({"type", "--delay", "50", "2020"});
    EscritorioPrueba::xdotool({"key", "Tab"});
    QTest::qWait(1500);
    EscritorioPrueba::xdotool({"key", "Return"});
    QTest::qWait(1500);
    EscritorioPrueba::xdotool({"type", "--delay", "50", "1977"});
    QTest::qWait(500);
    EscritorioPrueba::xdotool({"key", "alt+f"});
    QTest::qWait(500);
    EscritorioPrueba::xdotool({"key", "d"});
    QTest::qWait(2000);

    EXPECT_EQ(camposConTexto().filter(QStringLiteral("1977")), QStringList{QStringLiteral("anyf=1977")});
}

} // namespace
