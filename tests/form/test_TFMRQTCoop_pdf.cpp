/*
 * Tests how the filled-in request form makes its draft PDF and hands it to a viewer. The
 * ProducirPDF fixture installs the page templates and Java tools, registers the Java runtime in a
 * fake registry, and opens and fills a valid request. Its EscritorioPrueba member points the XDG
 * desktop folders at a temporary folder, so the test decides which viewers the desktop knows. Each
 * test may script the reader warning's result and hook the desktop's URL handler through
 * Escritorio::Instalar, then calls GenerarPDF. It then checks the messages shown, whether the
 * draft exists and is a readable PDF, and that the window is usable again.
 */
#include "HerramientasJava.h"
#include "PlantillasPrueba.h"
#include "SolicitudValida.h"
#include "SolicitudesPrueba.h"
#include "fakes/FakeRegistro.h"
#include "pdf/TLibPDF.h"
#include "platform/Escritorio.h"
#include "shell/TFAcrobat.h"
#include "shell/TFJava.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <iterator>

namespace {

// Start of the message shown when no viewer opened the draft; the tests append the draft's path in
// native separators.
const QString kSinVisor = QStringLiteral("No s'ha pogut obrir el PDF amb cap visor. El document s'ha desat a:\n");

// The desktop's folders of application choices, in a temporary folder for the test's lifetime:
// empty, or with one PDF viewer that writes the arguments it was started with into a file.
class EscritorioPrueba
{
public:
    // Each original value is saved before it is replaced, so m_antes lines up index for index with
    // kVariables, which the destructor relies on. Each variable points to a subfolder of the
    // temporary folder named after itself, e.g. XDG_DATA_HOME becomes <tmp>/XDG_DATA_HOME, and
    // those folders need not exist yet.
    EscritorioPrueba()
    {
        for (const char *variable : kVariables) {
            m_antes.append(qgetenv(variable));
            qputenv(variable, m_carpeta.filePath(QString::fromLatin1(variable)).toLocal8Bit());
        }
    }

    ~EscritorioPrueba()
    {
        for (int i = 0; i < int(std::size(kVariables)); ++i) {
            // qgetenv gives a null array for a variable that was not set, so such a variable is
            // unset again rather than left set to an empty value.
            if (m_antes[i].isNull())
                qunsetenv(kVariables[i]);
            else
                qputenv(kVariables[i], m_antes[i]);
        }
    }

    // Writes a shell script and a desktop entry under XDG_DATA_HOME/applications that claims
    // application/pdf and starts the script with "--pagina 1" before the file. The script writes
    // each of its arguments on its own line.
    void instalarVisor() const
    {
        const QString programa = m_carpeta.filePath(QStringLiteral("visor"));
        // The arguments go to a .tmp file that is then renamed, so argumentosVisor, which waits
        // only for the final name, never reads a half-written file.
        escribir(programa, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"%1.tmp\" && mv \"%1.tmp\" \"%1\"\n").arg(recibido()));
        // The owner-execute bit is added so that the desktop entry's Exec line can start the
        // script.
        QFile(programa).setPermissions(QFile(programa).permissions() | QFileDevice::ExeOwner);
        // mkpath in escribir creates the missing applications folder under the redirected
        // XDG_DATA_HOME.
        escribir(m_carpeta.filePath(QStringLiteral("XDG_DATA_HOME/applications/visor.desktop")),
                 QStringLiteral("[Desktop Entry]\nName=Visor\nExec=%1 --pagina 1 %f\nMimeType=application/pdf;\n").arg(programa));
    }

    // The arguments the viewer was started with, once it has run (empty after some seconds without).
    QStringList argumentosVisor() const
    {
        // The viewer runs as a separate process and may finish after GenerarPDF returns, so the
        // file is polled every 50 ms for up to 10 seconds.
        const QDeadlineTimer limite(10000);
        while (!QFileInfo::exists(recibido()) && !limite.hasExpired())
            QThread::msleep(50);
        QFile fichero(recibido());
        // If the file never appeared, the open fails and the empty list makes the caller's
        // comparison fail.
        if (!fichero.open(QIODevice::ReadOnly))
            return {};
        // SkipEmptyParts drops the empty entry that the script's last newline would leave.
        return QString::fromLocal8Bit(fichero.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    static constexpr const char *kVariables[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"};

    QString recibido() const { return m_carpeta.filePath(QStringLiteral("argumentos.txt")); }

    static void escribir(const QString &ruta, const QString &texto)
    {
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        QFile fichero(ruta);
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
        fichero.write(texto.toLocal8Bit());
    }

    // QTemporaryDir removes the folder and all it holds when the fixture is destroyed. It is
    // declared before m_antes, and the constructor body needs it already built.
    QTemporaryDir m_carpeta;
    QList<QByteArray> m_antes;
};

// An application ready to print, in a program folder with the shipped page templates and Java
// tools, on a machine whose registry knows the Java runtime and no PDF reader.
class ProducirPDF : public SolicitudesPrueba
{
protected:
    // The templates, the Java tools and the Java registry entry are all in place before the
    // request is created and the form opened and filled.
    ProducirPDF()
    {
        instalarPlantillas(carpeta);
        instalarHerramientasJava(carpeta.path());

        registro.RegistrarJava(QStringLiteral(TAVEX_JAVA));

        crearSolicitud();
        formulario = abrir();
        rellenarSolicitudValida(*formulario);
    }

    // The reader's warning closed with its result.
    void avisoLector(int resultado)
    {
        // Queues a handler for the next dialog shown through the scripted prompt. It checks that
        // the dialog is the reader warning (TFAcrobat) and closes it with the given result.
        prompt.dialogs.push_back([resultado](QDialog *dialogo) {
            EXPECT_NE(qobject_cast<TFAcrobat *>(dialogo), nullptr);
            return resultado;
        });
    }

    // The expected draft: PDF/Esborrany_<kNombre>.pdf inside the program folder.
    QString borrador() const { return carpeta.file(QStringLiteral("PDF/Esborrany_") + kNombre + QStringLiteral(".pdf")); }

    // The keys the machine's registry gives for the desktop's PDF viewer.
    void registrarVisorEscritorio()
    {
        // Adds an Acrobat key and an install path to the fake registry. The tests that call this
        // queue no reader warning, and the draft then goes to the desktop's handler or viewer.
        registro.CrearClave(ClaveRaiz::HKEY_LOCAL_MACHINE, QStringLiteral("\\SOFTWARE\\Adobe\\Acrobat\\0.0"));
        registro.PonerValor(ClaveRaiz::HKEY_LOCAL_MACHINE, QStringLiteral("\\SOFTWARE\\Adobe\\Adobe Acrobat\\0.0\\InstallPath"), QString(),
                            QStringLiteral("/usr/bin"));
    }

    EscritorioPrueba escritorio;
    FakeRegistro registro;
    TFMRQTCoop *formulario = nullptr;
};

// Both ways of closing the warning end the same way. The draft is written, its place is reported
// once, the window is enabled again and no wait form is left.
TEST_F(ProducirPDF, WithoutAReaderTheDraftIsStillMadeAndTheUserToldWhereItIs)
{
    // The warning closed with "Seguir" or with the window's close box.
    for (const int resultado : {int(TFAcrobat::mrOk), int(TFAcrobat::mrCancel)}) {
        // The old draft is removed first, so each pass has to write the file anew.
        QFile::remove(borrador());
        prompt.messages.clear();
        avisoLector(resultado);
        formulario->GenerarPDF(true, nullptr);
        EXPECT_EQ(prompt.messages, QStringList{kSinVisor + QDir::toNativeSeparators(borrador())}) << resultado;
        EXPECT_TRUE(TLibPDF::legible(borrador())) << resultado;
        EXPECT_TRUE(formulario->window()->isEnabled());
        EXPECT_EQ(formulario->FormEspera(), nullptr);
    }
}

TEST_F(ProducirPDF, UpdatingTheReaderMakesNothing)
{
    // Closing the warning with mrAbort stops the build: no message shows and no draft is written.
    avisoLector(TFAcrobat::mrAbort);
    formulario->GenerarPDF(true, nullptr);
    EXPECT_TRUE(prompt.messages.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(borrador()));
}

TEST_F(ProducirPDF, TheDraftGoesToTheDesktopsReaderOrTheUserIsToldWhereItIs)
{
    registrarVisorEscritorio();
    // When the desktop handler reports success no message shows, and when it reports failure the
    // no-viewer message does. In both cases the handler receives exactly one URL, the draft's
    // local path.
    for (const bool abierto : {true, false}) {
        QList<QUrl> entregados;
        Escritorio::Instalar([&](const QUrl &url) {
            entregados.append(url);
            return abierto;
        });
        prompt.messages.clear();
        formulario->GenerarPDF(true, nullptr);
        // The hook captures entregados by reference, so it is cleared before that list goes out of
        // scope at the end of the pass.
        Escritorio::Instalar({});

        ASSERT_EQ(entregados.size(), 1);
        EXPECT_EQ(entregados.first().toLocalFile(), borrador());
        EXPECT_TRUE(TLibPDF::legible(borrador()));
        EXPECT_EQ(prompt.messages, abierto ? QStringList() : QStringList{kSinVisor + QDir::toNativeSeparators(borrador())});
    }
}

// A machine without the desktop's helper program that hands files on: the viewer that the
// desktop entry names opens the draft itself.
TEST_F(ProducirPDF, TheViewerTheDesktopNamesOpensTheDraft)
{
    registrarVisorEscritorio();
    escritorio.instalarVisor();
    bool escritorioPreguntado = false;
    // The hook returns false, yet no message shows and the hook is never called. The viewer named
    // by the desktop entry opened the draft without going through it.
    Escritorio::Instalar([&](const QUrl &) {
        escritorioPreguntado = true;
        return false;
    });
    formulario->GenerarPDF(true, nullptr);
    Escritorio::Instalar({});

    // The desktop entry's %f was replaced by the draft's path after the fixed "--pagina 1"
    // arguments.
    EXPECT_EQ(escritorio.argumentosVisor(), (QStringList{QStringLiteral("--pagina"), QStringLiteral("1"), borrador()}));
    EXPECT_FALSE(escritorioPreguntado);
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(u'|').toStdString();
    EXPECT_TRUE(TLibPDF::legible(borrador()));
}

TEST_F(ProducirPDF, WithoutJavaOnlyTheJavaMessageShows)
{
    FakeRegistro sinJava;
    avisoLector(TFAcrobat::mrCancel);
    formulario->GenerarPDF(true, nullptr);
    EXPECT_EQ(prompt.messages, QStringList{TFJava::kSinJava});
    EXPECT_FALSE(QFileInfo::exists(borrador()));
}

TEST_F(ProducirPDF, AnOutputThatCannotBeWrittenIsNamedAndTheWaitBarGoes)
{
    // A folder where the draft file should go makes opening the output for writing fail.
    QDir().mkpath(borrador()); // a folder where the file should go
    avisoLector(TFAcrobat::mrCancel);
    formulario->GenerarPDF(true, nullptr);
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("No s'ha pogut crear el Formulari.\nComprovi que l'arxiu\n'prova.pdf'\nno estiga sent "
                                                          "utilitzat.")});
    // After the failure the window is enabled again, so the wait state does not outlive the error.
    EXPECT_TRUE(formulario->window()->isEnabled());
}

TEST_F(ProducirPDF, AFailedBuildIsReportedWithItsError)
{
    // Removing the page-one template makes the build fail. The error text, which names the
    // template's full path and ends with a full stop, is appended to the generic failure message.
    const QString plantilla = carpeta.file(QStringLiteral("Plantillas/TAVEX19_formulari_pag1.bd"));
    QFile::remove(plantilla);
    avisoLector(TFAcrobat::mrCancel);
    formulario->GenerarPDF(true, nullptr);
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("Formulari No Generat\nS'ha produït el següent error: No es troba la plantilla ")
                                           + plantilla + u'.'});
    EXPECT_FALSE(QFileInfo::exists(borrador()));
    EXPECT_TRUE(formulario->window()->isEnabled());
}

} // namespace
