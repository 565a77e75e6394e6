// A value refused when the user leaves its field keeps the focus in that field once the message is
// closed, whatever the window manager does when the main window is activated again.
#include "EscritorioPrueba.h"
#include "QStringPrinter.h"

#include <QDir>
#include <QDomDocument>
#include <QTemporaryDir>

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

} // namespace

namespace {

// The program itself, started from a copy of its program folder with one new application in the
// store, on the desktop of the test; the positions are those of its maximised window on the
// 1600 x 1000 screen that scripts/con-gestor-finestres gives.
class ProgramaEnEscritorio : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run through scripts/con-gestor-finestres";
        const QDir dist(QStringLiteral(TAVEX_DIST_DIR));
        for (const QString &fichero : dist.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(dist.filePath(fichero), carpeta.filePath(fichero))) << fichero.toStdString();
        for (const char *subcarpeta : {"Llistats", "Ajuda"}) {
            QDir(carpeta.path()).mkpath(QString::fromLatin1(subcarpeta));
            const QDir origen(dist.filePath(QString::fromLatin1(subcarpeta)));
            for (const QString &fichero : origen.entryList(QDir::Files))
                QFile::copy(origen.filePath(fichero), carpeta.filePath(QString::fromLatin1(subcarpeta) + u'/' + fichero));
        }
        QDir(carpeta.path()).mkpath(QStringLiteral("Sol·licituds/prova"));
        QFile nueva(carpeta.filePath(QStringLiteral("nova.xml")));
        ASSERT_TRUE(nueva.open(QIODevice::WriteOnly));
        nueva.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><solicitud><cabecera><versionform>TAV19</versionform>"
                    "<versionproy>18/02/2019</versionproy><version>1.1</version><hash/><estado/><codigoVORIK/>"
                    "</cabecera></solicitud>");
        nueva.close();
        ASSERT_EQ(QProcess::execute(carpeta.filePath(QStringLiteral("tavex-crypt")),
                                    {QStringLiteral("encipher"), nueva.fileName(), fichero()}),
                  0);
        programa.start(carpeta.filePath(QStringLiteral("TAVEX2019")), QStringList());
        ASSERT_TRUE(programa.waitForStarted());
        QTest::qWait(6000); // the control panel greets the user
    }

    void TearDown() override
    {
        programa.kill();
        programa.waitForFinished();
    }

    QString fichero() const { return carpeta.filePath(QStringLiteral("Sol·licituds/prova.vrk")); }

    // The fields of the stored application that hold text, as "name=value" (the totals hold "0,00").
    QStringList camposConTexto()
    {
        const QString plano = carpeta.filePath(QStringLiteral("prova.xml"));
        EXPECT_EQ(QProcess::execute(carpeta.filePath(QStringLiteral("tavex-crypt")), {QStringLiteral("decipher"), fichero(), plano}), 0);
        QFile leido(plano);
        EXPECT_TRUE(leido.open(QIODevice::ReadOnly));
        QDomDocument documento;
        documento.setContent(&leido);
        QStringList campos;
        const QDomNodeList lista = documento.elementsByTagName(QStringLiteral("campo"));
        for (int i = 0; i < lista.count(); ++i) {
            const QDomElement campo = lista.at(i).toElement();
            const QString valor = campo.firstChildElement(QStringLiteral("valor")).text();
            if (!valor.isEmpty() && valor != QLatin1String("N") && valor != QLatin1String("-1"))
                campos << campo.firstChildElement(QStringLiteral("nombre")).text() + u'=' + valor;
        }
        return campos;
    }

    static void clic(int x, int y, int veces = 1)
    {
        EscritorioPrueba::xdotool({"mousemove", "--sync", QString::number(x), QString::number(y), "click", "--repeat",
                                   QString::number(veces), "--delay", "80", "1"});
        QTest::qWait(1500);
    }

    QTemporaryDir carpeta;
    QProcess programa;
};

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
