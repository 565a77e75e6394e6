/*
 * Tests the checker window TFConfig and the start function CrearVentanaMovrel. The window side
 * covers the PDF reader and Java checks, the progress bar, captions per language, cancel and
 * restart, closing by button or key, and the delayed start on first showing. The start side covers
 * the messages for a missing argument, passphrase setting or request. Each test writes a request
 * into a TempProgramFolder with escribirPeticion, adds FakeRegistro values when the machine should
 * have the programs, drives Chequear or the buttons, and reads the view through lineas.
 * ScriptedPrompt collects the messages shown to the user.
 */
#include "checker/Movrel.h"
#include "checker/TFConfig.h"
#include "VentanaPrueba.h"
#include "ClaveDelAjuste.h"
#include "core/FileIO.h"
#include "core/TCrypto.h"
#include "core/xml/XmlDocument.h"
#include "fakes/FakeRegistro.h"
#include "fakes/ScriptedPrompt.h"
#include "platform/RegistroLinux.h"
#include "QStringPrinter.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

#include <gtest/gtest.h>

namespace {

constexpr auto HKLM = ClaveRaiz::HKEY_LOCAL_MACHINE;

// The expected installation lines carry the versions 5.0 and 1.4 that escribirPeticion writes into
// every request.
const QString kAcrobatCa = QStringLiteral(
    "Test de configuració d'Acrobat. És necessari tenir instal·lat el visor acrobat per a poder visualizar el PDF resultant. Versió 5.0 o superior");
const QString kJavaCa = QStringLiteral(
    "Test de configuració de Java. És necessari tenir instal·lat el runtime de Java per al correcte funcionament de l'aplicació. Versió 1.4 o superior.");
const QString kAcrobatEs = QStringLiteral(
    "Test de configuración de Acrobat. Es necesario tener instalado el visor acrobat para poder visualizar el PDF resultante. Versión 5.0 o superior");
const QString kJavaEs = QStringLiteral(
    "Test de configuración de Java. Es necesario tener instalado el runtime de Java para el correcto funcionamiento de la aplicación. Versión 1.4 o superior.");

class TFConfigTest : public testing::Test
{
protected:
    // The default Peticion asks for Acrobat and Java in Catalan with no addresses, and the zero
    // pause lets Chequear run straight through.
    std::unique_ptr<TFConfig> crear(const Peticion &peticion = {})
    {
        auto ventana = std::make_unique<TFConfig>(escribirPeticion(m_carpeta, peticion));
        ventana->setPausa(0);
        return ventana;
    }

    TempProgramFolder m_carpeta;
    // Built fresh for each test, so every test starts with an empty registry unless it calls
    // instalarTodo.
    FakeRegistro m_registro;
    ScriptedPrompt m_prompt;
};

struct CasoSecuencia {
    const char *caso;
    Peticion peticion;
    bool instalado;
    QStringList lineas;
};

// Prints just the case name when gtest shows a failing parameter.
void PrintTo(const CasoSecuencia &caso, std::ostream *salida)
{
    *salida << caso.caso;
}

class SecuenciaTest : public TFConfigTest, public testing::WithParamInterface<CasoSecuencia> {};

TEST_P(SecuenciaTest, OneLinePerRequestedTestInOrder)
{
    const CasoSecuencia &caso = GetParam();
    if (caso.instalado)
        instalarTodo(m_registro);
    const auto ventana = crear(caso.peticion);

    ventana->Chequear();

    EXPECT_EQ(lineas(*ventana), caso.lineas);
    EXPECT_TRUE(m_prompt.messages.isEmpty());
}


// Peticion fields in order are idioma, acrobat and java, and instalado means instalarTodo is
// called. The "Aplicacions" heading appears only when Acrobat is asked for, so Java alone has
// none. An empty language is Catalan here, and only "S" asks for a test, so "s" and "" give an
// empty view.
INSTANTIATE_TEST_SUITE_P(
    Casos, SecuenciaTest,
    testing::Values(
        CasoSecuencia{"BothInstalled", {}, true,
                      {QStringLiteral("Aplicacions"), QStringLiteral("[0] ") + kAcrobatCa, QStringLiteral("[0] ") + kJavaCa}},
        CasoSecuencia{"NothingInstalled", {}, false,
                      {QStringLiteral("Aplicacions"), QStringLiteral("[1] ") + kAcrobatCa, QStringLiteral("[1] ") + kJavaCa}},
        CasoSecuencia{"OnlyJavaHasNoHeading", {QStringLiteral("cat"), QStringLiteral("N"), QStringLiteral("S")}, true,
                      {QStringLiteral("[0] ") + kJavaCa}},
        CasoSecuencia{"OnlyAcrobat", {QStringLiteral("cat"), QStringLiteral("S"), QStringLiteral("N")}, true,
                      {QStringLiteral("Aplicacions"), QStringLiteral("[0] ") + kAcrobatCa}},
        CasoSecuencia{"Spanish", {QStringLiteral("es")}, true,
                      {QStringLiteral("Aplicaciones"), QStringLiteral("[0] ") + kAcrobatEs, QStringLiteral("[0] ") + kJavaEs}},
        CasoSecuencia{"EmptyLanguageIsCatalan", {QString()}, false,
                      {QStringLiteral("Aplicacions"), QStringLiteral("[1] ") + kAcrobatCa, QStringLiteral("[1] ") + kJavaCa}},
        // Only "S" asks for a test.
        CasoSecuencia{"LowerCaseDoesNotAsk", {QStringLiteral("cat"), QStringLiteral("s"), QStringLiteral("")}, true, {}}),
    [](const testing::TestParamInfo<CasoSecuencia> &info) { return std::string(info.param.caso); });

TEST_F(TFConfigTest, TheDesktopsViewerPassesTheReaderLineThoughItsVersionCannotBeKnown)
{
    for (const bool conVisor : {true, false}) {
        // A machine whose desktop has a PDF viewer, or none, as the program's registry sees it.
        QTemporaryDir maquina;
        if (conVisor) {
            // With a viewer, a desktop entry for application/pdf is written whose Exec names a
            // file the owner can run.
            QDir().mkpath(maquina.filePath(QStringLiteral("share/applications")));
            QFile visor(maquina.filePath(QStringLiteral("visor")));
            ASSERT_TRUE(visor.open(QIODevice::WriteOnly));
            visor.setPermissions(visor.permissions() | QFileDevice::ExeOwner);
            QFile entrada(maquina.filePath(QStringLiteral("share/applications/visor.desktop")));
            ASSERT_TRUE(entrada.open(QIODevice::WriteOnly));
            entrada.write("[Desktop Entry]\nExec=" + visor.fileName().toUtf8() + " %U\nMimeType=application/pdf;\n");
        }
        // RegistroLinux reads the config and share folders of this temporary machine, and
        // installing it makes it the registry the checker reads for this iteration.
        const RegistroLinux registro({{}, {{maquina.filePath(QStringLiteral("config"))}, {maquina.filePath(QStringLiteral("share"))}}});
        Registro::instalar(&registro);
        const auto ventana = crear({QStringLiteral("cat"), QStringLiteral("S"), QStringLiteral("N"), 0, 0});

        ventana->Chequear();

        // m_registro is installed again before the expectations, so the registry in use never
        // outlives the temporary machine at the end of the iteration.
        Registro::instalar(&m_registro);
        EXPECT_EQ(lineas(*ventana), QStringList({QStringLiteral("Aplicacions"), (conVisor ? QStringLiteral("[0] ") : QStringLiteral("[1] ")) + kAcrobatCa}))
            << (conVisor ? "with a viewer" : "without a viewer");
    }
}

TEST_F(TFConfigTest, ARunEndsWithCloseAndTheProgressOfItsTests)
{
    instalarTodo(m_registro);
    // Acrobat, Java and three certificates make five steps, as the bar's maximum shows.
    const auto ventana = crear({QStringLiteral("cat"), QStringLiteral("S"), QStringLiteral("S"), 0, 3});
    auto *progreso = control<QProgressBar>(*ventana, "AdvProgressBar1");

    ventana->Chequear();

    EXPECT_EQ(progreso->maximum(), 5);
    EXPECT_EQ(progreso->value(), 5);
    EXPECT_EQ(control<QPushButton>(*ventana, "BAceptar")->text(), QStringLiteral("Tancar"));
    EXPECT_TRUE(control<QPushButton>(*ventana, "BAceptar")->isEnabled());
    EXPECT_FALSE(control<QPushButton>(*ventana, "Biniciar")->isEnabled());
    // The "gif" widget is hidden once the run ends.
    EXPECT_FALSE(control<QWidget>(*ventana, "gif")->isVisible());
    EXPECT_FALSE(ventana->EnCurso());
}

TEST_F(TFConfigTest, ProgressMaximumCountsEveryRequestedTest)
{
    struct Caso {
        Peticion peticion;
        int pasos;
    };
    // Each requested installation test and each certificate counts one, and any address adds the
    // internet test once: Java, two addresses and three certificates give 1 + 1 + 2 + 3 = 7.
    const Caso casos[] = {
        {{QStringLiteral("cat"), QStringLiteral("N"), QStringLiteral("N"), 0, 0}, 0},
        {{QStringLiteral("cat"), QStringLiteral("S"), QStringLiteral("N"), 0, 0}, 1},
        {{QStringLiteral("cat"), QStringLiteral("S"), QStringLiteral("S"), 0, 0}, 2},
        // The internet test counts once beside each server address.
        {{QStringLiteral("cat"), QStringLiteral("N"), QStringLiteral("N"), 1, 0}, 2},
        {{QStringLiteral("cat"), QStringLiteral("S"), QStringLiteral("S"), 2, 0}, 5},
        {{QStringLiteral("cat"), QStringLiteral("N"), QStringLiteral("S"), 2, 3}, 7},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(crear(caso.peticion)->CalcularPasos(), caso.pasos)
            << caso.peticion.acrobat.toStdString() << caso.peticion.java.toStdString() << caso.peticion.urls << caso.peticion.certificados;
}

TEST_F(TFConfigTest, CaptionsFollowTheRequestLanguage)
{
    struct Caso {
        const char *idioma;
        const char *titulo;
        const char *progreso;
        const char *cancelar;
        const char *iniciar;
        const char *cerrar;
    };
    // Only an exact "es" gives Spanish, so "ES" and "" fall back to Catalan; after Chequear the
    // cancel caption becomes the close caption.
    const Caso casos[] = {
        {"es", "Revisión del sistema 1.0", "Progreso de la comprobación:", "Cancelar", "Iniciar", "Cerrar"},
        {"cat", "Revisió del sistema 1.0", "Progrés de la comprovació:", "Cancel·la", "Inicia", "Tancar"},
        {"", "Revisió del sistema 1.0", "Progrés de la comprovació:", "Cancel·la", "Inicia", "Tancar"},
        {"ES", "Revisió del sistema 1.0", "Progrés de la comprovació:", "Cancel·la", "Inicia", "Tancar"},
    };
    for (const Caso &caso : casos) {
        Peticion peticion;
        peticion.idioma = QString::fromUtf8(caso.idioma);
        const auto ventana = crear(peticion);
        EXPECT_EQ(ventana->windowTitle(), QString::fromUtf8(caso.titulo)) << caso.idioma;
        EXPECT_EQ(control<QLabel>(*ventana, "LComprobar")->text(), QString::fromUtf8(caso.progreso)) << caso.idioma;
        EXPECT_EQ(control<QPushButton>(*ventana, "BAceptar")->text(), QString::fromUtf8(caso.cancelar)) << caso.idioma;
        EXPECT_EQ(control<QPushButton>(*ventana, "Biniciar")->text(), QString::fromUtf8(caso.iniciar)) << caso.idioma;
        ventana->Chequear();
        EXPECT_EQ(control<QPushButton>(*ventana, "BAceptar")->text(), QString::fromUtf8(caso.cerrar)) << caso.idioma;
    }
}

TEST_F(TFConfigTest, CancelStopsTheRunAndStartAgainRunsItWhole)
{
    instalarTodo(m_registro);
    const auto ventana = crear();
    // A ten-second pause after the first line gives the 100 ms timer time to cancel while the run
    // waits.
    ventana->setPausa(10000);
    auto *aceptar = control<QPushButton>(*ventana, "BAceptar");
    auto *iniciar = control<QPushButton>(*ventana, "Biniciar");
    // Cancel while the run waits after its first line.
    QTimer::singleShot(100, aceptar, &QPushButton::click);

    ventana->Chequear();

    // Only the Acrobat line: the cancel came before Java ran.
    EXPECT_EQ(lineas(*ventana), QStringList({QStringLiteral("Aplicacions"), QStringLiteral("[0] ") + kAcrobatCa}));
    EXPECT_EQ(control<QProgressBar>(*ventana, "AdvProgressBar1")->value(), 0);
    EXPECT_TRUE(iniciar->isEnabled());
    EXPECT_EQ(aceptar->text(), QStringLiteral("Tancar"));
    EXPECT_FALSE(control<QWidget>(*ventana, "gif")->isVisible());

    ventana->setPausa(0);
    // Inicia runs the whole request again and the view is emptied first, since it ends with three
    // lines rather than five.
    iniciar->click();

    EXPECT_EQ(lineas(*ventana), QStringList({QStringLiteral("Aplicacions"), QStringLiteral("[0] ") + kAcrobatCa,
                                             QStringLiteral("[0] ") + kJavaCa}));
    EXPECT_FALSE(iniciar->isEnabled());
    // Two steps, Acrobat and Java, both done.
    EXPECT_EQ(control<QProgressBar>(*ventana, "AdvProgressBar1")->value(), 2);
    EXPECT_EQ(aceptar->text(), QStringLiteral("Tancar"));
}

TEST_F(TFConfigTest, ClosingDuringARunWaitsForItToUnwind)
{
    const auto ventana = crear();
    ventana->setPausa(10000);
    ventana->show();
    // Showing starts Timer2, the automatic start; stopping it keeps the run to this Chequear call.
    ventana->Timer2.stop();
    // The close arrives during the long pause, and the window must let the run unwind before it
    // hides.
    QTimer::singleShot(100, ventana.get(), &QWidget::close);

    ventana->Chequear();

    EXPECT_FALSE(ventana->isVisible());
    EXPECT_FALSE(ventana->EnCurso());
    // The run stopped at the cancel: the Java test never ran.
    EXPECT_EQ(lineas(*ventana), QStringList({QStringLiteral("Aplicacions"), QStringLiteral("[1] ") + kAcrobatCa}));
}

TEST_F(TFConfigTest, CloseButtonAfterTheRunClosesTheWindow)
{
    const auto ventana = crear();
    ventana->show();
    ventana->Timer2.stop();
    ventana->Chequear();

    // After the run the button reads Tancar, and clicking it closes the window.
    control<QPushButton>(*ventana, "BAceptar")->click();

    EXPECT_FALSE(ventana->isVisible());
}

// Once a run is over, Enter and Escape close the window wherever the focus is, as a dialog's
// default button does; a button with the focus answers Enter itself.
TEST_F(TFConfigTest, EnterOrEscapeAfterTheRunClosesTheWindow)
{
    // enfocado names the widget to focus; cancelada clicks cancel once Chequear first processes
    // events; cierra says whether the window should be gone after the key.
    struct Caso {
        const char *enfocado;
        Qt::Key tecla;
        bool cancelada;
        bool cierra;
    };
    const Caso casos[] = {
        {"rv1", Qt::Key_Return, false, true},
        {"rv1", Qt::Key_Enter, false, true},
        {"rv1", Qt::Key_Escape, false, true},
        {"BAceptar", Qt::Key_Return, false, true},
        {"rv1", Qt::Key_Escape, true, true},
        // After a cancel "Inicia" starts the run again.
        {"Biniciar", Qt::Key_Return, true, false},
    };
    for (const Caso &caso : casos) {
        const auto ventana = crear();
        ventana->show();
        ventana->Timer2.stop();
        // Key clicks go to the focus widget of the active window, so the window must be active
        // first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
        if (caso.cancelada)
            QTimer::singleShot(0, control<QPushButton>(*ventana, "BAceptar"), &QPushButton::click);
        ventana->Chequear();
        control<QWidget>(*ventana, caso.enfocado)->setFocus();

        QTest::keyClick(QApplication::focusWidget(), caso.tecla);

        EXPECT_EQ(ventana->isVisible(), !caso.cierra) << caso.enfocado << " " << caso.tecla;
        if (!caso.cierra) {
            // Three lines are the heading and both installation lines of a full second run.
            EXPECT_EQ(lineas(*ventana).size(), 3) << "the run started again";
        }
    }
}

// While the run goes on, Enter and Escape leave the window as it is.
TEST_F(TFConfigTest, EnterOrEscapeDuringTheRunCloseNothing)
{
    const auto ventana = crear();
    ventana->setPausa(10000);
    ventana->show();
    ventana->Timer2.stop();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    bool abierta = false;
    // The keys are sent from inside the run's pause; abierta records whether the window stayed up
    // while still running, and Cancelar then ends the run so Chequear returns.
    QTimer::singleShot(100, ventana.get(), [&] {
        control<QWidget>(*ventana, "rv1")->setFocus();
        for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Escape})
            QTest::keyClick(QApplication::focusWidget(), tecla);
        abierta = ventana->isVisible() && ventana->EnCurso();
        ventana->Cancelar();
    });

    ventana->Chequear();

    EXPECT_TRUE(abierta);
    EXPECT_TRUE(ventana->isVisible());
}

TEST_F(TFConfigTest, TheRunStartsAfterTheFirstShowingOnly)
{
    instalarTodo(m_registro);
    const auto ventana = crear();
    // Building the window starts nothing.
    EXPECT_FALSE(ventana->Timer2.isActive());

    ventana->show();
    EXPECT_TRUE(ventana->Timer2.isActive());
    // The automatic run waits 2000 ms after the first showing.
    EXPECT_EQ(ventana->Timer2.interval(), 2000);
    // Restarted with a zero interval so the test does not wait two seconds.
    ventana->Timer2.setInterval(0);
    ventana->Timer2.start();
    // qWaitFor processes events until the timer's run has written lines and finished.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lineas(*ventana).isEmpty() && !ventana->EnCurso(); }));
    // The timer fires once and is not active after the run.
    EXPECT_FALSE(ventana->Timer2.isActive());

    // A message box closing or the window coming back starts nothing.
    ventana->hide();
    ventana->show();
    EXPECT_FALSE(ventana->Timer2.isActive());
}

TEST_F(TFConfigTest, EmptyPathReadsCheckXmlInTheProgramFolder)
{
    instalarTodo(m_registro);
    Peticion peticion;
    peticion.idioma = QStringLiteral("es");
    escribirPeticion(m_carpeta, peticion);

    // An empty path makes the window read check.xml from the program folder, where the Spanish
    // request was written, and the Spanish title proves it was read.
    TFConfig ventana{QString()};

    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Revisión del sistema 1.0"));
}

// The box is the checker's: it carries the checker's name, not the main program's.
TEST_F(TFConfigTest, StartWithoutArgumentsTellsTheUserAndHasNoWindow)
{
    // The list holds only the program name, with no request path.
    EXPECT_EQ(CrearVentanaMovrel({QStringLiteral("Movrel")}), nullptr);
    EXPECT_EQ(m_prompt.messages, QStringList{QStringLiteral("No se encuentra el fichero de checkeo.")});
    EXPECT_EQ(m_prompt.messageTitles, QStringList{QStringLiteral("Movrel")});
}

TEST_F(TFConfigTest, StartWithARequestGivesItsWindow)
{
    const auto ventana = CrearVentanaMovrel({QStringLiteral("Movrel"), escribirPeticion(m_carpeta, {})});
    ASSERT_NE(ventana, nullptr);
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Revisió del sistema 1.0"));
    EXPECT_TRUE(m_prompt.messages.isEmpty());
}

// The checker reads the same passphrase setting: without a readable one it says why and has no
// window.
TEST_F(TFConfigTest, AMissingOrInvalidPassphraseSettingShowsItsMessageAndHasNoWindow)
{
    const QString peticion = escribirPeticion(m_carpeta, {});
    const QString ajuste = m_carpeta.file(QStringLiteral("passphrase.cfg"));
    QFile sinAbrir(ajuste);
    // Opening the absent file gives the system's error text, which the first expected message
    // includes.
    sinAbrir.open(QIODevice::ReadOnly);
    // A null content writes no file, so the first case has no setting; the second writes ten bytes
    // where fifty characters are needed.
    const std::pair<QByteArray, QString> casos[] = {
        {QByteArray(), QStringLiteral("No es pot llegir el fitxer de la clau %1: %2").arg(ajuste, sinAbrir.errorString())},
        {"too short\n", QStringLiteral("El fitxer de la clau %1 no és vàlid: ha de tenir 50 caràcters.").arg(ajuste)},
    };
    for (const auto &[contenido, mensaje] : casos) {
        if (!contenido.isNull())
            FileIO::writeAtomically(ajuste, contenido);
        m_prompt.messages.clear();
        ClaveDelAjuste clave;

        EXPECT_EQ(CrearVentanaMovrel({QStringLiteral("Movrel"), peticion}), nullptr);
        EXPECT_EQ(m_prompt.messages, QStringList{mensaje});
    }
}

TEST_F(TFConfigTest, ARequestThatCannotBeReadShowsItsErrorAndHasNoWindow)
{
    const QString ruta = m_carpeta.file(QStringLiteral("peticio.xml"));
    // What the XML reader says is the parser's own wording; the rest of each message is ours.
    const QString noEsXml = QStringLiteral("El document %1 no és un XML vàlid (línia 1, columna 1): ").arg(ruta);
    struct Caso {
        const char *caso;
        QByteArray plano;  // written as is when `xifrat` is false
        bool xifrat;
        QString missatge;
        bool seguitDelMotiuDelLector = false;
    };
    // NotEnciphered is plain XML, so after deciphering it is not XML; TooShort has ten bytes, too
    // few for salt and vector; AnotherDocument is valid XML whose root is not Movrel.
    const Caso casos[] = {
        {"Missing", {}, false, cannotOpenMessage(ruta)},
        {"NotEnciphered", "<?xml version=\"1.0\"?><Movrel><idioma>cat</idioma></Movrel>", false, noEsXml, true},
        {"TooShort", "0123456789", false,
         QStringLiteral("Les dades xifrades són incompletes: falten la sal o el vector inicial. (%1)").arg(ruta)},
        {"NotXml", "Movrel sense etiquetes", true, noEsXml, true},
        {"AnotherDocument", "<?xml version=\"1.0\"?><ini/>", true,
         QStringLiteral("L'element arrel del document és \"ini\" i s'esperava \"Movrel\".")},
    };
    for (const Caso &caso : casos) {
        // Removing the file first keeps a case from reading the previous case's file, and the
        // Missing case then writes nothing.
        QFile::remove(ruta);
        if (caso.xifrat) {
            TCrypto().EncriptarStreamAFichero(caso.plano, ruta);
        } else if (!caso.plano.isEmpty()) {
            QFile fitxer(ruta);
            ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
            fitxer.write(caso.plano);
        }
        m_prompt.messages.clear();

        EXPECT_EQ(CrearVentanaMovrel({QStringLiteral("Movrel"), ruta}), nullptr) << caso.caso;
        // Exactly one message for each case, with no window.
        ASSERT_EQ(m_prompt.messages.size(), 1) << caso.caso;
        if (caso.seguitDelMotiuDelLector) {
            EXPECT_TRUE(m_prompt.messages.first().startsWith(caso.missatge)) << caso.caso << " " << m_prompt.messages.first().toStdString();
            EXPECT_GT(m_prompt.messages.first().size(), caso.missatge.size()) << caso.caso;
        } else {
            EXPECT_EQ(m_prompt.messages.first(), caso.missatge) << caso.caso;
        }
    }
}

} // namespace
