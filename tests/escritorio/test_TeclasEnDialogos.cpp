// While a dialog of the program has the keyboard, the page and window keys act on nothing behind
// it: with two applications open, maximised, the application worked in, its page and the open
// windows stay as they were, the dialog stays open, and once it is closed the keys go on as before.
#include "EscritorioPrueba.h"

#include "core/TCrypto.h"

namespace {

class TeclasEnDialogos;

bool esCaja(QWidget *ventana, const QString &texto)
{
    const auto *caja = qobject_cast<QMessageBox *>(ventana);
    return caja && caja->text() == texto;
}

struct Dialogo
{
    const char *nombre;
    // What the user does in the second application until the dialog opens.
    std::function<void(TeclasEnDialogos &)> abrir;
    // The text of the message box, or the class of the dialog.
    const char *dialogo;
    // The key that closes it.
    const char *cierre;
    // Checked once it is closed.
    std::function<void(TeclasEnDialogos &)> despues;
};

void PrintTo(const Dialogo &caso, std::ostream *os)
{
    *os << caso.nombre;
}

// Every key that changes the page or the application window.
const QStringList kTeclas = {"ctrl+Tab", "ctrl+shift+Tab", "ctrl+Next", "ctrl+Prior", "ctrl+F6", "ctrl+shift+F6", "ctrl+F4", "ctrl+w"};

class TeclasEnDialogos : public EscritorioPrueba, public testing::WithParamInterface<Dialogo>
{
public:
    // What lies behind the dialog: the active application, every open one and its page in front.
    QStringList detras() const
    {
        QStringList estado;
        QMdiSubWindow *activa = principal->mdiArea()->activeSubWindow();
        for (QMdiSubWindow *marco : principal->mdiArea()->subWindowList()) {
            auto *paginas = marco->widget()->findChild<QTabWidget *>(QStringLiteral("AdvPageControl1"));
            estado << marco->windowTitle() + (marco == activa ? QStringLiteral(" (active) ") : QStringLiteral(" "))
                          + paginas->currentWidget()->objectName();
        }
        return estado;
    }

    // The help page of the company name's field, as the program ships it.
    void instalarAyuda()
    {
        carpeta.makeFolder(QStringLiteral("Ajuda"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAVEX_DIST_DIR "/Ajuda/ajuda11.html"), carpeta.file(QStringLiteral("Ajuda/ajuda11.html"))));
    }

    // A list of postal codes where 43812 is the code of two towns.
    void instalarCodigosPostales()
    {
        carpeta.makeFolder(QStringLiteral("Llistats"));
        TCrypto().EncriptarStreamAFichero("cp\tmunicipi\tcomarca\r\n43812\tMontferri\tAlt Camp\r\n43812\tPuigpelat\tAlt Camp\r\n",
                                          carpeta.file(QStringLiteral("Llistats/cp.bd")));
    }

    // The field of the second application clicked and the text typed there.
    void escribirEn(const char *campo, const QString &texto)
    {
        clicar(control(segona, campo));
        teclejar(texto);
    }

    // Types into the field that has the focus, and checks that `campo` of the second application
    // shows it.
    void escritoEn(const char *campo, const QString &texto)
    {
        auto *enfocado = control<QLineEdit>(segona, campo);
        EXPECT_TRUE(QTest::qWaitFor([enfocado] { return QApplication::focusWidget() == enfocado; }, 5000))
            << "the focus is not in " << campo;
        teclejar(texto);
        EXPECT_TRUE(QTest::qWaitFor([enfocado, texto] { return enfocado->text().endsWith(texto); }, 5000)) << campo;
    }

    QWidget *primera = nullptr;
    QWidget *segona = nullptr;
};

TEST_P(TeclasEnDialogos, ThePageAndWindowKeysActOnNothingBehindIt)
{
    const Dialogo &caso = GetParam();
    primera = abrir(QStringLiteral("primera"));
    segona = abrir(QStringLiteral("segona"));
    ASSERT_TRUE(primera && segona && primera != segona);
    clicarPrimeraPagina(segona);

    const QString esperado = QString::fromUtf8(caso.dialogo);
    bool atendido = false;
    alActivarse(
        [esperado](QWidget *ventana) {
            return esCaja(ventana, esperado) || QString::fromLatin1(ventana->metaObject()->className()) == esperado;
        },
        [this, &atendido, &caso](QWidget *dialogo) {
            const QStringList antes = detras();
            for (const QString &tecla : kTeclas) {
                teclas({tecla});
                EXPECT_EQ(detras(), antes) << tecla.toStdString();
                EXPECT_EQ(QApplication::activeModalWidget(), dialogo) << tecla.toStdString();
            }
            atendido = true;
            // Sent without waiting here: the dialog's own loop ends as soon as it closes.
            EXPECT_TRUE(QProcess::startDetached(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(caso.cierre)}));
        });
    caso.abrir(*this);
    ASSERT_TRUE(QTest::qWaitFor([&atendido] { return atendido && !QApplication::activeModalWidget(); }, 30000))
        << "the dialog did not open or did not close";
    esperarPrincipalActiva();

    caso.despues(*this);
}

using T = TeclasEnDialogos;

INSTANTIATE_TEST_SUITE_P(
    AmbGestorDeFinestres, TeclasEnDialogos,
    testing::Values(
        Dialogo{"the message of a refused value",
                [](T &t) {
                    t.escribirEn("soldiaf", QStringLiteral("45"));
                    t.tecla(QStringLiteral("Tab"));
                },
                "El dia ha de ser un número entre 1 i 31.", "Return",
                [](T &t) { t.escritoEn("soldiaf", QStringLiteral("15")); }},
        Dialogo{"the help of an empty field",
                [](T &t) {
                    t.instalarAyuda();
                    t.clicar(t.control(t.segona, "solemp"));
                },
                "TFAyuda00", "Return",
                [](T &t) { t.escritoEn("solemp", QStringLiteral("MOBLES")); }},
        Dialogo{"the town list of a postal code",
                [](T &t) {
                    t.instalarCodigosPostales();
                    T::mostrarPagina(t.control(t.segona, "dadescp"));
                    t.escribirEn("dadescp", QStringLiteral("43812"));
                    t.tecla(QStringLiteral("Tab"));
                },
                "TFpobl", "Escape",
                [](T &t) { EXPECT_EQ(t.principal->mdiArea()->activeSubWindow()->widget(), t.segona); }},
        Dialogo{"the save question",
                [](T &t) {
                    t.escribirEn("solmunif", QStringLiteral("Girona"));
                    t.tecla(QStringLiteral("ctrl+F4"));
                },
                "Desitja guardar les dades de segona?", "Escape",
                [](T &t) {
                    EXPECT_EQ(t.principal->mdiArea()->subWindowList().size(), 2);
                    EXPECT_EQ(t.principal->mdiArea()->activeSubWindow()->widget(), t.segona);
                }},
        Dialogo{"the exit question",
                [](T &t) {
                    t.clicar(t.control(t.segona, "solmunif"));
                    t.tecla(QStringLiteral("alt+f"));
                    t.tecla(QStringLiteral("s"));
                },
                "Desitja sortir?", "Escape",
                [](T &t) { t.escritoEn("solmunif", QStringLiteral("Girona")); }},
        Dialogo{"the save question on the way out",
                [](T &t) {
                    t.escribirEn("solmunif", QStringLiteral("Girona"));
                    // Sí to the exit; the first application is asked first, then the second.
                    t.responderCaja(EscritorioPrueba::Respuesta::Teclat);
                    t.alActivarse([](QWidget *ventana) { return esCaja(ventana, QStringLiteral("Desitja guardar les dades de segona?")); },
                                  [](QWidget *) { EXPECT_TRUE(QProcess::startDetached(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")})); });
                    t.tecla(QStringLiteral("alt+f"));
                    t.tecla(QStringLiteral("s"));
                },
                "Desitja guardar les dades de primera?", "Escape",
                [](T &t) {
                    EXPECT_EQ(t.mensajes, QStringList{QStringLiteral("Desitja sortir?")});
                    EXPECT_EQ(t.principal->mdiArea()->subWindowList().size(), 2);
                    EXPECT_TRUE(t.principal->isVisible());
                }}),
    [](const testing::TestParamInfo<Dialogo> &info) {
        std::string nombre = info.param.nombre;
        std::replace(nombre.begin(), nombre.end(), ' ', '_');
        return nombre;
    });

} // namespace
