/*
 * Tests start-up. CargarListado must read one enciphered, tab-separated list into registro
 * entries, and CargarListados must read the shipped lists with the shipped passphrase. Arrancar
 * must read the lists, create the main window and return it, or show one message and return null
 * on any failure, never throwing. ListFolder writes the lists into a temporary program folder.
 * RegistroContado counts registry questions, which shows that the Java runtime is not looked for
 * until AlMostrarse runs once the window shows. AlMostrarse is also where configuration errors and
 * Java findings are told, before the control panel opens.
 */
#include "ClaveDelAjuste.h"
#include "core/AppError.h"
#include "core/FileIO.h"
#include "core/Passphrase.h"
#include "core/ProgramFolder.h"
#include "core/TCrypto.h"
#include "fakes/FakeRegistro.h"
#include "platform/ArbolRegistro.h"
#include "fakes/ScriptedPrompt.h"
#include "shell/Arranque.h"
#include "shell/IconosAccion.h"
#include "shell/ListadosInicio.h"
#include "shell/TFJava.h"
#include "shell/TFPrincipal.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include <functional>
#include <new>
#include <stdexcept>

#include <gtest/gtest.h>

// Found by the test framework next to the type, so failures show the entries.
void PrintTo(const registro &entry, std::ostream *out)
{
    *out << '{' << entry.Codigo.toStdString() << '|' << entry.Descripcion.toStdString() << '}';
}

namespace {

// A program folder whose "Llistats" holds the given lists, enciphered with the test passphrase.
class ListFolder
{
public:
    // The folder is made on each write, so several lists can be written in any order.
    void write(const QString &name, const QByteArray &plain) const
    {
        m_folder.makeFolder(QStringLiteral("Llistats"));
        TCrypto().EncriptarStreamAFichero(plain, path(name));
    }
    QString path(const QString &name) const { return m_folder.file(QStringLiteral("Llistats/%1.bd").arg(name)); }
    // Writes the three lists Arrancar needs, each a header plus one entry named after its list;
    // for example, cnae gives the entry {"cnae1 ", "x "}.
    void writeAll() const
    {
        for (const char *name : {"IAE98", "cnae", "CodisSIC"})
            write(QString::fromLatin1(name), QByteArrayLiteral("codi\tdescripcio\r\n") + name + "1\tx\r\n");
    }

private:
    TempProgramFolder m_folder;
};

struct ListCase
{
    const char *what;
    QByteArray plain;
    L_registros expected;
};

class CargarListadoCases : public testing::TestWithParam<ListCase>
{
};

TEST_P(CargarListadoCases, ReadsEntriesAfterTheHeader)
{
    ListFolder folder;
    folder.write(QStringLiteral("prova"), GetParam().plain);
    // The list starts non-empty, so the expectations show that loading replaces its contents
    // instead of appending to them.
    L_registros list{{QStringLiteral("old "), QStringLiteral("entry ")}};
    CargarListado(list, QStringLiteral("prova"));
    EXPECT_EQ(list, GetParam().expected);
}

// A field that was empty in the file: loading appends one blank to every field.
const QString kBlank = QStringLiteral(" ");

// The header line is always skipped, and each field gets one trailing blank. A line splits at its
// first tab, and a line with no tab becomes all description. A lone line feed also ends a line,
// and the bytes are decoded as Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    ListFiles, CargarListadoCases,
    testing::Values(
        ListCase{"EmptyFile", "", {}},
        ListCase{"HeaderOnly", "codi\tdescripcio\r\n", {}},
        ListCase{"HeaderWithoutLineBreak", "codi\tdescripcio", {}},
        ListCase{"EmptyLineGivesBlanks", "codi\tdescripcio\r\n\r\n", {{kBlank, kBlank}}},
        ListCase{"CodeAndDescriptionEachGetOneBlank", "codi\tdescripcio\r\n0111\tWheat\r\n",
                 {{QStringLiteral("0111 "), QStringLiteral("Wheat ")}}},
        ListCase{"LastLineWithoutLineBreak", "codi\tdescripcio\r\n0111\tWheat",
                 {{QStringLiteral("0111 "), QStringLiteral("Wheat ")}}},
        ListCase{"LineWithoutTabIsAllDescription", "codi\tdescripcio\r\nSECCIO 1\r\n",
                 {{kBlank, QStringLiteral("SECCIO 1 ")}}},
        ListCase{"TrailingBlanksAreKept", "codi\tdescripcio\r\n 01 \tWheat  \r\n",
                 {{QStringLiteral(" 01  "), QStringLiteral("Wheat   ")}}},
        ListCase{"SplitsAtTheFirstTabOnly", "codi\tdescripcio\r\n01\ta\tb\r\n",
                 {{QStringLiteral("01 "), QStringLiteral("a\tb ")}}},
        ListCase{"LineFeedOnlyLines", "codi\tdescripcio\n01\ta\n02\tb\n",
                 {{QStringLiteral("01 "), QStringLiteral("a ")}, {QStringLiteral("02 "), QStringLiteral("b ")}}},
        ListCase{"Windows1252Text", "codi\tdescripcio\r\n0111\tCaf\xe8 \x80\r\n",
                 {{QStringLiteral("0111 "), QStringLiteral("Cafè € ")}}}),
    [](const testing::TestParamInfo<ListCase> &info) { return info.param.what; });

TEST(CargarListado, MissingOrUndecipherableFileThrowsAndKeepsTheList)
{
    ListFolder folder;
    // A valid file is cut to 10 bytes so that deciphering fails, while "absent" is never written,
    // so both kinds of failure are covered.
    folder.write(QStringLiteral("curt"), "x");
    QFile truncated(folder.path(QStringLiteral("curt")));
    ASSERT_TRUE(truncated.resize(10));

    const L_registros before{{QStringLiteral("a "), QStringLiteral("b ")}};
    for (const char *name : {"absent", "curt"}) {
        L_registros list = before;
        try {
            CargarListado(list, QString::fromLatin1(name));
            ADD_FAILURE() << name << " loaded";
        } catch (const EAppError &error) {
            // The error must name the .bd file, and a failed load leaves the caller's list exactly
            // as before.
            EXPECT_TRUE(error.message().contains(QString::fromLatin1(name) + QStringLiteral(".bd"))) << error.message().toStdString();
        }
        EXPECT_EQ(list, before) << name;
    }
}

// The lists the build ships, read as the program reads them: enciphered with the shipped
// passphrase and recoded to Windows-1252 on the way.
TEST(CargarListados, ReadsTheShippedLists)
{
    struct ShippedSetting
    {
        // Member initialisers run before the constructor body, so this keeps the test passphrase
        // before the shipped one replaces it. The destructor restores both settings so later tests
        // are unaffected.
        const QByteArray testPassphrase = Passphrase::current();
        ShippedSetting()
        {
            Passphrase::setCurrent(Passphrase::load(QStringLiteral(TAVEX_DIST_DIR "/passphrase.cfg")));
            ProgramFolder::setPath(QStringLiteral(TAVEX_DIST_DIR));
        }
        ~ShippedSetting()
        {
            ProgramFolder::setPath(QString());
            Passphrase::setCurrent(testPassphrase);
        }
    } shipped;
    CargarListados();

    // Every line of the plain source but its header.
    auto entries = [](const char *name) {
        // Counts line feeds minus the header, so each line of the plain source, the last included,
        // is expected to end with one.
        return FileIO::readAll(QStringLiteral(TAVEX_SOURCE_DIR "/data/Llistats/%1.txt").arg(QLatin1String(name))).count('\n') - 1;
    };
    EXPECT_EQ(ListaIAE98.size(), entries("IAE98"));
    EXPECT_EQ(ListaCnae.size(), entries("cnae"));
    EXPECT_EQ(ListaCodisSIC.size(), entries("CodisSIC"));
    ASSERT_FALSE(ListaIAE98.isEmpty());
    // The first entry shows the accented text decoded and one blank appended to both fields.
    EXPECT_EQ(ListaIAE98.first(), (registro{QStringLiteral("1 "), QStringLiteral("SECCIÓN 1: ACTIVIDADES EMPRESARIALES ")}));
}

TEST(Arrancar, CreatesTheMainWindowOnceTheListsAreRead)
{
    ScriptedPrompt prompt;
    ListFolder folder;
    folder.writeAll();
    // A Java runtime is installed: nothing to say about it.
    FakeRegistro registro;
    // An empty bin/java under a JavaHome registered for a runtime is enough for start-up to find
    // Java and say nothing about it.
    const QString home = ProgramFolder::file(QStringLiteral("jvm"));
    ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/bin")));
    ASSERT_TRUE(QFile(home + QStringLiteral("/bin/java")).open(QIODevice::WriteOnly));
    registro.PonerValor(ClaveRaiz::HKEY_LOCAL_MACHINE, QStringLiteral("\\SOFTWARE\\JavaSoft\\Java Runtime Environment\\17"),
                        QStringLiteral("JavaHome"), home);
    // Arrancar hands over ownership of the main window; a null pointer means start-up failed.
    const std::unique_ptr<TFPrincipal> window = Arrancar();
    ASSERT_TRUE(window);
    EXPECT_TRUE(prompt.messages.isEmpty());
    // The lists were really read from the folder: cnae holds the one entry writeAll wrote.
    EXPECT_EQ(ListaCnae, (L_registros{{QStringLiteral("cnae1 "), QStringLiteral("x ")}}));
}

// An application's window maximised in the main window shows its icon at the left of the menu
// bar: it is the program's, not the style's stand-in (Qt's logo).
TEST(Arrancar, TheProgramsWindowsCarryItsOwnIcon)
{
    ScriptedPrompt prompt;
    ListFolder folder;
    folder.writeAll();
    FakeRegistro registro;
    registro.RegistrarJava(QStringLiteral("/usr/bin/java"));
    const std::unique_ptr<TFPrincipal> window = Arrancar();
    ASSERT_TRUE(window);
    // A bare widget in a maximised sub-window makes its icon appear at the left of the menu bar;
    // icons are compared as 16×16 images.
    QMdiSubWindow *marco = window->mdiArea()->addSubWindow(new QWidget);
    marco->showMaximized();
    const auto imagen = [](const QIcon &icono) { return icono.pixmap(16, 16).toImage(); };
    const QImage logoDelEstilo = imagen(marco->style()->standardIcon(QStyle::SP_TitleBarMenuButton, nullptr, marco));
    for (const QWidget *ventana : {static_cast<const QWidget *>(window.get()), static_cast<const QWidget *>(marco)}) {
        ASSERT_FALSE(ventana->windowIcon().isNull());
        EXPECT_NE(imagen(ventana->windowIcon()), logoDelEstilo);
        EXPECT_EQ(imagen(ventana->windowIcon()), imagen(IconoPrograma()));
    }
}

TEST(Arrancar, DamagedConfigurationIsReportedAndTheProgramRunsOn)
{
    FakeRegistro registro;
    registro.RegistrarJava(QStringLiteral("/usr/bin/java"));
    ScriptedPrompt prompt;
    ListFolder folder;
    folder.writeAll();
    // conf.bd holds plain text, so it cannot be deciphered. Start-up still returns a window, and
    // the error is shown only when AlMostrarse runs.
    QFile configuracion(ProgramFolder::file(QStringLiteral("conf.bd")));
    ASSERT_TRUE(configuracion.open(QIODevice::WriteOnly));
    configuracion.write("not enciphered");
    configuracion.close();

    const std::unique_ptr<TFPrincipal> window = Arrancar();
    ASSERT_TRUE(window);
    // Returning 0 closes the control panel; an empty queue at the end proves the panel was opened.
    prompt.dialogs.push_back([](QDialog *) { return 0; }); // the control panel
    AlMostrarse(window.get());
    ASSERT_EQ(prompt.messages.size(), 1);
    // Exactly one message, and it is the configuration error.
    EXPECT_TRUE(prompt.messages.first().startsWith(QStringLiteral("ERROR al leer el fichero de configuración:")));
    EXPECT_TRUE(prompt.dialogs.empty());
}

// The registry's answers, counting the questions; looking at the machine is what takes time.
class RegistroContado final : public Registro
{
public:
    // Installs itself as the registry for its lifetime and uninstalls on destruction, so no later
    // test reaches a destroyed object.
    RegistroContado() { Registro::instalar(this); }
    ~RegistroContado() override { Registro::instalar(nullptr); }

    // Every question is counted before it is answered from m_arbol, so a test can prove when the
    // machine was first looked at.
    bool ExisteClave(ClaveRaiz raiz, const QString &clave) const override
    {
        ++preguntas;
        return m_arbol.ExisteClave(raiz, clave);
    }
    std::optional<QStringList> SubclavesRegistro(ClaveRaiz raiz, const QString &clave) const override
    {
        ++preguntas;
        return m_arbol.SubclavesRegistro(raiz, clave);
    }
    bool LeerValorRegistro(ClaveRaiz raiz, const QString &clave, const QString &nombre, QVariant &valor) const override
    {
        ++preguntas;
        return m_arbol.LeerValorRegistro(raiz, clave, nombre, valor);
    }
    // Counts the calls and runs the optional hook, which lets a test throw from inside Arrancar.
    void adelantar() const override
    {
        ++adelantos;
        if (alAdelantar)
            alAdelantar();
    }

    mutable int preguntas = 0;
    mutable int adelantos = 0;
    std::function<void()> alAdelantar;

private:
    ArbolRegistro m_arbol;
};

// Nothing waits for the Java runtime before the main window: the machine is looked at in the
// background meanwhile, and what it found is told once the window shows, before the control panel.
TEST(Arrancar, TheJavaRuntimeIsLookedForWhileTheWindowComesUp)
{
    ScriptedPrompt prompt;
    ListFolder folder;
    folder.writeAll();
    RegistroContado registro;

    const std::unique_ptr<TFPrincipal> window = Arrancar();
    ASSERT_TRUE(window);
    // Start-up calls adelantar once but asks nothing, so the window does not wait for the Java
    // search.
    EXPECT_EQ(registro.adelantos, 1);
    EXPECT_EQ(registro.preguntas, 0);
    EXPECT_TRUE(prompt.messages.isEmpty());

    QStringList vistosAntesDelPanel;
    // Copies the messages at the moment the panel opens, to prove the Java message came before it.
    prompt.dialogs.push_back([&](QDialog *) {
        vistosAntesDelPanel = prompt.messages;
        return 0;
    });
    AlMostrarse(window.get());
    EXPECT_GT(registro.preguntas, 0);
    EXPECT_EQ(vistosAntesDelPanel, QStringList{TFJava::kSinJava});
    EXPECT_TRUE(prompt.dialogs.empty());
}

// Without a readable passphrase setting nothing can be deciphered: the program says why and ends
// before any window.
TEST(Arrancar, AMissingOrInvalidPassphraseSettingShowsItsMessageAndCreatesNoWindow)
{
    struct Caso
    {
        const char *nombre;
        // A null array means no file is written; an empty but non-null one would write an empty
        // file.
        QByteArray contenido; // of passphrase.cfg; none when null
        bool invalido;
    };
    const Caso casos[] = {
        {"missing", QByteArray(), false},
        {"too_short", "only forty-nine characters long, one too few ....\n", true},
        {"outside_windows_1252", "fifty characters, but one of them is not in 1252 \xCE\xA9\n", true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ScriptedPrompt prompt;
        ListFolder folder;
        folder.writeAll();
        const QString ajuste = ProgramFolder::file(QStringLiteral("passphrase.cfg"));
        if (!caso.contenido.isNull())
            FileIO::writeAtomically(ajuste, caso.contenido);
        // Opening the absent file yields the error string the "missing" message is expected to
        // quote; for the other cases the invalid-length message is used.
        QFile sinAbrir(ajuste);
        sinAbrir.open(QIODevice::ReadOnly);
        const QString mensaje = caso.invalido
                                    ? QStringLiteral("El fitxer de la clau %1 no és vàlid: ha de tenir 50 caràcters.").arg(ajuste)
                                    : QStringLiteral("No es pot llegir el fitxer de la clau %1: %2").arg(ajuste, sinAbrir.errorString());
        ClaveDelAjuste clave;

        EXPECT_FALSE(Arrancar());
        EXPECT_EQ(prompt.messages, QStringList{mensaje});
        // No TFPrincipal is among the top-level widgets, so no window was even created and then
        // left hidden.
        for (QWidget *widget : QApplication::topLevelWidgets())
            EXPECT_EQ(qobject_cast<TFPrincipal *>(widget), nullptr);
    }
}

TEST(Arrancar, MissingListShowsItsMessageAndCreatesNoWindow)
{
    ScriptedPrompt prompt;
    ListFolder folder;
    folder.writeAll();
    QFile::remove(folder.path(QStringLiteral("cnae")));

    EXPECT_FALSE(Arrancar());
    // The message names the path of the missing cnae list.
    EXPECT_EQ(prompt.messages, QStringList{cannotOpenMessage(folder.path(QStringLiteral("cnae")))});
    for (QWidget *widget : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TFPrincipal *>(widget), nullptr);
}

// A failure of any kind at start-up, not only the program's own errors, is told before the program
// ends, and no window is left.
TEST(Arrancar, AnyFailureShowsAMessageAndCreatesNoWindow)
{
    // Each case throws a different kind of exception from inside adelantar. Standard exceptions
    // add their what() text to the message, while an unknown one gives only the fixed sentence.
    const struct {
        const char *nombre;
        std::function<void()> fallo;
        QString mensaje;
    } casos[] = {
        {"standard_error", [] { throw std::runtime_error("no queden fils"); },
         QStringLiteral("No s'ha pogut iniciar el programa. no queden fils")},
        {"out_of_memory", [] { throw std::bad_alloc(); }, QStringLiteral("No s'ha pogut iniciar el programa. std::bad_alloc")},
        {"unknown", [] { throw 7; }, QStringLiteral("No s'ha pogut iniciar el programa.")},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ScriptedPrompt prompt;
        ListFolder folder;
        folder.writeAll();
        RegistroContado registro;
        registro.alAdelantar = caso.fallo;

        std::unique_ptr<TFPrincipal> window;
        // Arrancar must catch every exception itself, show its message and return null.
        EXPECT_NO_THROW(window = Arrancar());
        EXPECT_FALSE(window);
        EXPECT_EQ(prompt.messages, QStringList{caso.mensaje});
        for (QWidget *widget : QApplication::topLevelWidgets())
            EXPECT_EQ(qobject_cast<TFPrincipal *>(widget), nullptr);
    }
}

} // namespace
