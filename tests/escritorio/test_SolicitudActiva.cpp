// With several applications open, the one the user works in stays the active one after the wait
// bar: what follows (a message, another program's window) hands the activation back to it.
#include "EscritorioPrueba.h"

#include "framework/Prompt.h"
#include "framework/TFSolicitud.h"

namespace {

struct DespuesDeEspera
{
    const char *nombre;
    // What takes the activation from the main window once the wait bar is gone.
    std::function<void(EscritorioPrueba &, TFSolicitud &)> ocurre;
};

void PrintTo(const DespuesDeEspera &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class SolicitudActiva : public EscritorioPrueba, public testing::WithParamInterface<DespuesDeEspera>
{
};

TEST_P(SolicitudActiva, TheApplicationWorkedInStaysActiveAfterTheWaitBar)
{
    QWidget *primera = abrir(QStringLiteral("primera"));
    QWidget *segona = abrir(QStringLiteral("segona"));
    ASSERT_NE(primera, segona);
    auto *formulario = qobject_cast<TFSolicitud *>(segona);
    ASSERT_TRUE(formulario);
    auto *campo = control<QLineEdit>(segona, "solemp");
    clicar(campo);
    teclejar(QStringLiteral("Empresa"));
    ASSERT_EQ(QApplication::focusWidget(), campo);

    formulario->MostrarEspera(QStringLiteral("Generant PDF"));
    QTest::qWait(500);
    formulario->OcultarEspera();
    GetParam().ocurre(*this, *formulario);
    esperarPrincipalActiva();

    EXPECT_EQ(principal->FormularioActivo(), segona);
    ASSERT_TRUE(principal->mdiArea()->activeSubWindow());
    EXPECT_EQ(principal->mdiArea()->activeSubWindow()->widget(), segona);
    EXPECT_EQ(QApplication::focusWidget(), campo);
}

INSTANTIATE_TEST_SUITE_P(
    AmbGestorDeFinestres, SolicitudActiva,
    testing::Values(
        DespuesDeEspera{"a message",
                        [](EscritorioPrueba &prueba, TFSolicitud &formulario) {
                            prueba.responderCaja(EscritorioPrueba::Respuesta::Teclat);
                            Prompt::information(&formulario, QStringLiteral("No s'ha pogut obtenir el codi."));
                        }},
        DespuesDeEspera{"another window",
                        [](EscritorioPrueba &, TFSolicitud &) {
                            QWidget visor;
                            visor.setWindowTitle(QStringLiteral("visor"));
                            visor.resize(400, 300);
                            visor.show();
                            EXPECT_TRUE(QTest::qWaitForWindowActive(&visor));
                            visor.close();
                        }}));

} // namespace
