/*
 * Exercises the control panel TUPanel on a temporary program folder: new names through the name
 * dialogs, opening, deleting, listing and sorting, and above all importing files into the store
 * and exporting applications out of it. FakeAbiertas stands for the open applications the panel
 * consults and opens through, so a test can mark a name as open or make its opening throw. Helpers
 * write and read files and take a folder tree as a map from relative path to bytes, so checks
 * compare whole trees before and after. EscrituraFallida::Disco is kept alive around a call so
 * that writes under a folder fail with a chosen errno after a chosen number of bytes.
 */
#include "core/xml/FicheroDatos.h"
#include "core/xml/XmlDocument.h"
#include "fakes/ScriptedPrompt.h"
#include "shell/AlmacenSolicitudes.h"
#include "shell/NombreSolicitudEdit.h"
#include "shell/SolicitudesAbiertas.h"
#include "shell/TFRenombre.h"
#include "shell/TForm4.h"
#include "shell/TNsolicitud.h"
#include "shell/TSelDir.h"
#include "shell/TUPanel.h"
#include "EscrituraFallida.h"
#include "TempProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

namespace Almacen = AlmacenSolicitudes;

// nombres is the list of open applications that the panel sees.
class FakeAbiertas : public SolicitudesAbiertas
{
public:
    QStringList nombres;
    QString fallo;
    QStringList Nombres() const override { return nombres; }
    void Abrir(const QString &nombre) override
    {
        // Only the name set in fallo throws; any other name is added as open.
        if (nombre == fallo)
            throw EAppError(QStringLiteral("broken"));
        nombres << nombre;
    }
    // replaceInStrings replaces the old text wherever it occurs inside each entry.
    void Renombrar(const QString &antiguo, const QString &nuevo) override { nombres.replaceInStrings(antiguo, nuevo); }
};

void escribir(const QString &path, const QByteArray &bytes)
{
    // Missing parent folders are created first, so a path deep inside a folder can be written at
    // once.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // An ASSERT inside a void helper only leaves the helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray leer(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, so it compares equal to an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file under a folder, by its path inside it, with its bytes.
QMap<QString, QByteArray> arbol(const QString &carpeta)
{
    QMap<QString, QByteArray> ficheros;
    // Hidden and system files are included, so no leftover file escapes the comparison; keys are
    // relative, so trees in two places can be compared.
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        ficheros.insert(QDir(carpeta).relativeFilePath(path), leer(path));
    }
    return ficheros;
}

class TUPanelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The store is the "Sol·licituds" folder; fora is a folder outside it, standing for where
        // the user exports and imports.
        folder.makeFolder(QStringLiteral("Sol·licituds"));
        fora = folder.makeFolder(QStringLiteral("fora"));
    }

    QStringList listed() const
    {
        QStringList names;
        // Names as the list currently shows them, in its order.
        for (int i = 0; i < panel.cuadro()->topLevelItemCount(); ++i)
            names << panel.cuadro()->topLevelItem(i)->text(0);
        return names;
    }

    // An application file outside the store, as another machine exported it.
    QString exportada(const QString &nombre, const QString &versionproy = QStringLiteral("18/02/2019"))
    {
        // A real application is created in the store only to get a valid enciphered file; it is
        // written outside with an upper-case extension under the given name, with its version
        // field set, and then deleted, so the store is left as it was.
        Almacen::Crear(QStringLiteral("tmp-export"));
        QDomDocument documento = Xml::readEnciphered(Almacen::RutaFichero(QStringLiteral("tmp-export")));
        FicheroDatos::GetSolicitud(documento).Get_cabecera().Set_versionproy(versionproy);
        const QString path = QDir(fora).filePath(nombre + QStringLiteral(".VRK"));
        Xml::writeEnciphered(documento, path);
        Almacen::Eliminar(QStringLiteral("tmp-export"));
        return path;
    }

    TempProgramFolder folder;
    QString fora;
    ScriptedPrompt prompt;
    FakeAbiertas abiertas;
    // The panel is given the fake by reference and is declared last, so it is built after the fake
    // and destroyed before it.
    TUPanel panel{abiertas};
};

TEST_F(TUPanelTest, NewNameIsTrimmedAndRefusedCharactersCannotBeTyped)
{
    // keyClicks types one character at a time, so the refused "*", "/", ":" and "?" never get in;
    // insert adds "ú" in one piece, and Enter accepts. The text becomes "  Empresa uú  ", which is
    // trimmed to "Empresa uú".
    prompt.dialogs.push_back([](QDialog *dialog) {
        auto *nova = static_cast<TNsolicitud *>(dialog);
        QTest::keyClicks(nova->campo(), QStringLiteral("  Em*pre/sa: u?"));
        nova->campo()->insert(QStringLiteral("ú"));
        QTest::keyClicks(nova->campo(), QStringLiteral("  "));
        nova->campo()->returnPressed();
        return dialog->result();
    });
    panel.NovaExecute();
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Empresa uú")});
    // The total label counts the single new application.
    EXPECT_EQ(panel.Ltotales()->text(), QStringLiteral("1"));
}

TEST_F(TUPanelTest, PastedRefusedCharactersAreRejectedToo)
{
    // The dialog is not needed here; the edit is tested alone.
    NombreSolicitudEdit edit(50);
    edit.setFocus();
    // Text inserted at once with a refused character is turned away whole, not filtered down to
    // "a..".
    edit.insert(QStringLiteral("a/.."));
    EXPECT_TRUE(edit.text().isEmpty());
}

TEST_F(TUPanelTest, AnExistingNameIsRefusedAndTheDialogStaysOpen)
{
    // "EMPRESA" matches the stored "Empresa": the name check ignores case.
    Almacen::Crear(QStringLiteral("Empresa"));
    prompt.dialogs.push_back([](QDialog *dialog) {
        auto *nova = static_cast<TNsolicitud *>(dialog);
        nova->campo()->setText(QStringLiteral("EMPRESA"));
        nova->botonAceptar()->click();
        return dialog->result();
    });
    panel.NovaExecute();
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("Existeix una sol·licitud amb aquest nom.")});
}

// A name that cannot be an application's is refused in every name dialog with the rule it breaks,
// in the words the import uses; the dialog stays open and nothing is written.
TEST_F(TUPanelTest, ANameDialogRefusingANameSaysWhy)
{
    struct Caso
    {
        const char *dialogo;
        std::function<PedirNombreDialog *()> crear;
        QString nombre;
    };
    // Each case builds a dialog sharing the PedirNombreDialog base: leading or trailing dots or
    // spaces, or a name made only of dots, breaks the rule in every one of them.
    const Caso casos[] = {
        {"Nova", [] { return new TNsolicitud; }, QStringLiteral("nom.")},
        {"Nova", [] { return new TNsolicitud; }, QStringLiteral(" .nom ")},
        {"Nova", [] { return new TNsolicitud; }, QStringLiteral("..")},
        {"Renombra", [] { return new TFRenombre(QStringLiteral("Antiga")); }, QStringLiteral("nom.")},
        {"import name prompt", [] { return new TForm4; }, QStringLiteral("nom ")},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.dialogo) + " '" + caso.nombre.toStdString() + "'");
        // Cleared per case, so each dialog must give exactly one message.
        prompt.messages.clear();
        std::unique_ptr<PedirNombreDialog> dialogo(caso.crear());
        dialogo->campo()->setText(caso.nombre);
        dialogo->botonAceptar()->click();
        EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("El nom de la sol·licitud no és vàlid (sense punts ni espais al principi o al final, "
                                                              "ni cap dels caràcters \" * / : < > ? \\ |).")});
        EXPECT_NE(dialogo->result(), QDialog::Accepted);
        // The store folder stays empty, so no refused name reached the disk.
        EXPECT_TRUE(QDir(Almacen::Carpeta()).isEmpty());
    }
}

// "Duplica" and "Renombra" with no row selected say what "Suprimir" and "Exportar" say, and
// attempt nothing.
TEST_F(TUPanelTest, AnActionWithoutASelectedRowAsksForOneAndDoesNothing)
{
    Almacen::Crear(QStringLiteral("Primera"));
    Almacen::Crear(QStringLiteral("Segona"));
    panel.ListarSolicitudes();
    // Listing leaves no row selected.
    ASSERT_TRUE(panel.Seleccionada().isEmpty());
    // The store's entries are taken before, to show afterwards that no action touched them.
    const QStringList abans = QDir(Almacen::Carpeta()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const char *accion : {"Duplicar", "Renombrar", "Eliminar", "Exportar"}) {
        SCOPED_TRACE(accion);
        prompt.messages.clear();
        // The panel's buttons are found by their object names.
        panel.findChild<QToolButton *>(QString::fromLatin1(accion))->click();
        EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("Ha de seleccionar almenys un document.")});
        EXPECT_TRUE(prompt.questions.isEmpty());
        EXPECT_EQ(QDir(Almacen::Carpeta()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), abans);
    }
}

TEST_F(TUPanelTest, OpeningRefusesAnotherVersionAndStaysOpen)
{
    Almacen::Crear(QStringLiteral("Vella"));
    QDomDocument documento = Xml::readEnciphered(Almacen::RutaFichero(QStringLiteral("Vella")));
    // The header's version field is given another value than a newly created file's, so opening
    // takes it for another version.
    FicheroDatos::GetSolicitud(documento).Get_cabecera().Set_versionproy(QStringLiteral("01/01/2018"));
    Xml::writeEnciphered(documento, Almacen::RutaFichero(QStringLiteral("Vella")));
    panel.ListarSolicitudes();
    panel.Seleccionar(QStringLiteral("Vella"));
    panel.ObrirExecute();
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("Esta sol·licitud pertany a una versió anterior de l'aplicació")});
    // The open list is untouched: the panel never asked to open it.
    EXPECT_TRUE(abiertas.nombres.isEmpty());
}

TEST_F(TUPanelTest, OpeningAnOpenApplicationDoesNotOpenItAgain)
{
    Almacen::Crear(QStringLiteral("Oberta"));
    // Marked as open, so the panel must not open it a second time.
    abiertas.nombres << QStringLiteral("Oberta");
    panel.ListarSolicitudes();
    panel.Seleccionar(QStringLiteral("Oberta"));
    panel.ObrirExecute();
    EXPECT_EQ(abiertas.nombres, QStringList{QStringLiteral("Oberta")});
    EXPECT_TRUE(prompt.messages.isEmpty());
    // The dialog still closes as accepted, as for a successful opening.
    EXPECT_EQ(panel.result(), QDialog::Accepted);
}

TEST_F(TUPanelTest, NothingSelectedAndNothingOpenAsksForASelection)
{
    // No row selected and nothing open: the panel asks for a selection instead of opening.
    panel.ObrirExecute();
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("Ha de seleccionar una sol·licitud per poder-la obrir.")});
}

TEST_F(TUPanelTest, AFailedOpeningGivesItsMessage)
{
    Almacen::Crear(QStringLiteral("Trencada"));
    abiertas.fallo = QStringLiteral("Trencada");
    panel.ListarSolicitudes();
    panel.Seleccionar(QStringLiteral("Trencada"));
    // The exception from opening leaves ObrirExecute rather than being turned into a message here.
    EXPECT_THROW(panel.ObrirExecute(), EAppError);
}

TEST_F(TUPanelTest, DeletingAnOpenApplicationIsRefused)
{
    Almacen::Crear(QStringLiteral("Oberta"));
    abiertas.nombres << QStringLiteral("Oberta");
    panel.ListarSolicitudes();
    panel.Seleccionar(QStringLiteral("Oberta"));
    // Even a Yes to any question does not let an open application be deleted.
    prompt.answers.push_back(Prompt::Answer::Yes);
    panel.EliminarExecute();
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("No es pot eliminar una sol·licitud mentre estigui oberta.")});
    EXPECT_TRUE(Almacen::Existe(QStringLiteral("Oberta")));
}

TEST_F(TUPanelTest, ImportTakesTheGoodFileAndStopsAtAnotherKind)
{
    const QString bona = exportada(QStringLiteral("Bona"));
    escribir(QDir(fora).filePath(QStringLiteral("altre.txt")), "x");
    // The good file goes in, and the other kind stops the import with a message; the call still
    // returns true.
    EXPECT_TRUE(panel.ImportarFicheros({bona, QDir(fora).filePath(QStringLiteral("altre.txt"))}));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Bona")});
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("El fitxer no és un fitxer de dades de l'aplicació TAVEX 2019.")});
}

// A chosen file that does not decipher to an application stops the import with the name of the
// file and the reason after the usual text; what was imported before it stays.
TEST_F(TUPanelTest, ADamagedFileStopsTheImportSayingWhichAndWhy)
{
    struct Caso
    {
        const char *nombre;
        QByteArray contenido;
    };
    // Random bytes, and in the next case a short text, stand for files that do not decipher to an
    // application.
    QByteArray aleatorios(3000, Qt::Uninitialized);
    for (char &c : aleatorios)
        c = char(QRandomGenerator::global()->bounded(256));
    const Caso casos[] = {{"Aleatori", aleatorios}, {"Curt", "0123456789"}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The store is emptied in each round, so only this round's imports are listed.
        for (const QString &nombre : listed())
            Almacen::Eliminar(nombre);
        prompt.messages.clear();
        const QString danyat = QDir(fora).filePath(QString::fromUtf8(caso.nombre) + QStringLiteral(".vrk"));
        escribir(danyat, caso.contenido);
        // The first file is imported, the damaged one stops the import with a false result, and
        // the third is never reached.
        EXPECT_FALSE(panel.ImportarFicheros({exportada(QStringLiteral("Primera")), danyat, exportada(QStringLiteral("Tercera"))}));
        EXPECT_EQ(listed(), QStringList{QStringLiteral("Primera")});
        ASSERT_EQ(prompt.messages.size(), 1);
        const QStringList linies = prompt.messages.first().split(u'\n');
        ASSERT_GE(linies.size(), 2);
        EXPECT_EQ(linies.first(), QStringLiteral("Ha succeït un error important els documents."));
        EXPECT_TRUE(linies.at(1).startsWith(QString::fromUtf8(caso.nombre) + QStringLiteral(".vrk: "))) << linies.at(1).toStdString();
        // ".vrk: " is six characters, so a longer second line means a non-empty reason follows the
        // name.
        EXPECT_GT(linies.at(1).size(), QString::fromUtf8(caso.nombre).size() + 6) << "the reason follows the name";
    }
}

// An import stopped by a bad file names, after the file and why, the chosen files it did not reach,
// so that a user who chose several does not believe they went in.
TEST_F(TUPanelTest, AStoppedImportNamesTheChosenFilesItLeftOut)
{
    struct Caso
    {
        const char *parada;
        QByteArray contenido;
        QString motivo;
        bool exito;
    };
    QByteArray aleatorios(3000, Qt::Uninitialized);
    for (char &c : aleatorios)
        c = char(QRandomGenerator::global()->bounded(256));
    // The damaged file stops with a false result; the file of another kind stops with a true one;
    // both list the files left out.
    const Caso casos[] = {
        {"b_bad.vrk", aleatorios, QStringLiteral("Ha succeït un error important els documents."), false},
        {"b_other.txt", "text", QStringLiteral("El fitxer no és un fitxer de dades de l'aplicació TAVEX 2019."), true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.parada);
        for (const QString &nombre : listed())
            Almacen::Eliminar(nombre);
        prompt.messages.clear();
        const QString parada = QDir(fora).filePath(QString::fromLatin1(caso.parada));
        escribir(parada, caso.contenido);
        const QString tallat = QDir(fora).filePath(QStringLiteral("d_cut.vrk"));
        // Cut to its first 40 bytes, so it would fail too; it is listed only as not reached, since
        // the import stops earlier.
        escribir(tallat, leer(exportada(QStringLiteral("d_cut"))).left(40));

        EXPECT_EQ(panel.ImportarFicheros({exportada(QStringLiteral("a_good")), parada, exportada(QStringLiteral("c_good")), tallat}), caso.exito);
        EXPECT_EQ(listed(), QStringList{QStringLiteral("a_good")});
        ASSERT_EQ(prompt.messages.size(), 1);
        QStringList linies = prompt.messages.first().split(u'\n');
        EXPECT_EQ(linies.takeFirst(), caso.motivo);
        if (!caso.exito)
            EXPECT_TRUE(linies.takeFirst().startsWith(QString::fromLatin1(caso.parada) + QStringLiteral(": ")));
        // The files not reached are listed by file name, with the extension as given.
        EXPECT_EQ(linies, (QStringList{QStringLiteral("No s'han importat aquests fitxers perquè la importació s'ha aturat en el fitxer ")
                                           + QString::fromLatin1(caso.parada) + u':',
                                       QStringLiteral("c_good.VRK"), QStringLiteral("d_cut.vrk")}));
    }
}

TEST_F(TUPanelTest, ImportOfAnotherVersionDateSucceeds)
{
    // An application with another version date is still imported.
    EXPECT_TRUE(panel.ImportarFicheros({exportada(QStringLiteral("Antiga"), QStringLiteral("01/01/2018"))}));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Antiga")});
    // The version check gives 1 for it, the same value it gives the overwritten file in the case
    // test further down.
    EXPECT_EQ(Almacen::ComprobarVersionSolicitud(QStringLiteral("Antiga")), 1);
}

TEST_F(TUPanelTest, ACancelledNamePromptSkipsTheFile)
{
    Almacen::Crear(QStringLiteral("Doble"));
    const QByteArray before = leer(Almacen::RutaFichero(QStringLiteral("Doble")));
    // No to overwriting the existing one, then the name prompt is rejected: the file is skipped,
    // the store file keeps its bytes, and the import still succeeds.
    prompt.answers.push_back(Prompt::Answer::No);
    prompt.dialogs.push_back([](QDialog *) { return int(QDialog::Rejected); });
    EXPECT_TRUE(panel.ImportarFicheros({exportada(QStringLiteral("Doble"))}));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Doble")});
    EXPECT_EQ(leer(Almacen::RutaFichero(QStringLiteral("Doble"))), before);
}

TEST_F(TUPanelTest, ImportUnderAnotherNameAfterNo)
{
    Almacen::Crear(QStringLiteral("Doble"));
    // No to overwriting, then the name prompt gives a new name, under which the file goes in
    // beside the old one.
    prompt.answers.push_back(Prompt::Answer::No);
    prompt.dialogs.push_back([](QDialog *dialog) {
        static_cast<TForm4 *>(dialog)->campo()->setText(QStringLiteral("Segona"));
        static_cast<TForm4 *>(dialog)->botonAceptar()->click();
        return dialog->result();
    });
    EXPECT_TRUE(panel.ImportarFicheros({exportada(QStringLiteral("Doble"))}));
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("Doble"), QStringLiteral("Segona")}));
}

TEST_F(TUPanelTest, ImportNeverOverwritesAnOpenApplication)
{
    Almacen::Crear(QStringLiteral("Oberta"));
    abiertas.nombres << QStringLiteral("Oberta");
    prompt.dialogs.push_back([](QDialog *) { return int(QDialog::Rejected); });
    // An open application is not overwritten: no question, a message, then the name prompt,
    // rejected here.
    EXPECT_TRUE(panel.ImportarFicheros({exportada(QStringLiteral("Oberta"))}));
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("No es pot sobreescriure una sol·licitud mentre estigui oberta.")});
    EXPECT_TRUE(prompt.questions.isEmpty());
}

TEST_F(TUPanelTest, ExportThenReimportRoundTrips)
{
    Almacen::Crear(QStringLiteral("Viatgera"));
    // A file in the application's folder, to show that export copies the folder along with the
    // file.
    escribir(Almacen::RutaCarpeta(QStringLiteral("Viatgera")) + QStringLiteral("/m.pdf"), "pdf");
    panel.ListarSolicitudes();
    panel.Seleccionar(QStringLiteral("Viatgera"));
    ASSERT_TRUE(panel.ExportarFicheros(fora));
    EXPECT_TRUE(QFile::exists(QDir(fora).filePath(QStringLiteral("Viatgera.VRK"))));
    EXPECT_TRUE(QFile::exists(QDir(fora).filePath(QStringLiteral("Viatgera/m.pdf"))));

    // Exporting again: Yes replaces the file and the application's files in the folder; what else
    // the user keeps there stays, as export deletes nothing it did not create.
    escribir(QDir(fora).filePath(QStringLiteral("Viatgera/m.pdf")), "older export");
    escribir(QDir(fora).filePath(QStringLiteral("Viatgera/meu.txt")), "mine");
    // Two Yes answers: one for the existing file and one for the existing folder.
    prompt.answers = {Prompt::Answer::Yes, Prompt::Answer::Yes};
    ASSERT_TRUE(panel.ExportarFicheros(fora));
    QFile exportado(QDir(fora).filePath(QStringLiteral("Viatgera/m.pdf")));
    ASSERT_TRUE(exportado.open(QIODevice::ReadOnly));
    // The application's file is replaced by the store's copy.
    EXPECT_EQ(exportado.readAll(), QByteArray("pdf"));
    EXPECT_TRUE(QFile::exists(QDir(fora).filePath(QStringLiteral("Viatgera/meu.txt"))));

    Almacen::Eliminar(QStringLiteral("Viatgera"));
    // Reimporting restores the folder's files along with the application.
    EXPECT_TRUE(panel.ImportarFicheros({QDir(fora).filePath(QStringLiteral("Viatgera.VRK"))}));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Viatgera")});
    EXPECT_TRUE(QFile::exists(Almacen::RutaCarpeta(QStringLiteral("Viatgera")) + QStringLiteral("/m.pdf")));
}

// Every answer of the export is honoured: the file is written after its Yes (or when it is new),
// the folder only after its own Yes; what is not exported is said, and a refusal is no success.
// Export deletes nothing: what else the user keeps in the folder stays.
TEST_F(TUPanelTest, ExportHonoursEachAnswerAndNeverReportsARefusalAsSuccess)
{
    using enum Prompt::Answer;
    struct Caso
    {
        const char *nombre;
        bool ficheroExiste;
        std::vector<Prompt::Answer> respuestas;
        bool carpetaNueva;
        bool exito;
    };
    // Each case says whether a file already waits outside, the answers given in order, whether the
    // folder is replaced, and whether the call reports success.
    const Caso casos[] = {
        {"file Yes, folder No", true, {Yes, No}, false, false},
        {"file Yes, folder Yes", true, {Yes, Yes}, true, true},
        {"only the folder, No", false, {No}, false, false},
        {"only the folder, Yes", false, {Yes}, true, true},
    };
    Almacen::Crear(QStringLiteral("Documents"));
    escribir(Almacen::RutaCarpeta(QStringLiteral("Documents")) + QStringLiteral("/m.pdf"), "pdf");
    panel.ListarSolicitudes();
    panel.Seleccionar(QStringLiteral("Documents"));
    const QString fichero = QDir(fora).filePath(QStringLiteral("Documents.VRK"));
    const QString carpeta = QDir(fora).filePath(QStringLiteral("Documents"));
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        QFile::remove(fichero);
        if (caso.ficheroExiste)
            escribir(fichero, "old export");
        // The folder always exists beforehand, so the folder question is always the last one.
        escribir(carpeta + QStringLiteral("/m.pdf"), "old pdf");
        escribir(carpeta + QStringLiteral("/meu.txt"), "mine");
        prompt.messages.clear();
        prompt.questions.clear();
        // Afterwards the queue must be empty: every answer was used, so exactly that many
        // questions were asked.
        prompt.answers.assign(caso.respuestas.begin(), caso.respuestas.end());

        EXPECT_EQ(panel.ExportarFicheros(fora), caso.exito);
        EXPECT_TRUE(prompt.answers.empty());
        EXPECT_TRUE(prompt.questions.last().startsWith(carpeta + QStringLiteral(" ja existeix")));
        // The file is always the store's copy: replaced after its Yes, or new and written without
        // a question.
        EXPECT_EQ(leer(fichero), leer(Almacen::RutaFichero(QStringLiteral("Documents"))));
        EXPECT_EQ(leer(carpeta + QStringLiteral("/m.pdf")), caso.carpetaNueva ? QByteArray("pdf") : QByteArray("old pdf"));
        EXPECT_EQ(leer(carpeta + QStringLiteral("/meu.txt")), QByteArray("mine"));
        if (caso.carpetaNueva) {
            EXPECT_TRUE(prompt.messages.isEmpty());
        } else {
            // A folder left alone is reported in one message that names it.
            ASSERT_EQ(prompt.messages.size(), 1);
            EXPECT_TRUE(prompt.messages.first().contains(carpeta)) << prompt.messages.first().toStdString();
        }
    }
}

// No to the existing file and no name chosen in the save dialog: nothing is exported, and that is
// no success.
TEST_F(TUPanelTest, ExportWithTheFileRefusedAndNoOtherNameExportsNothing)
{
    Almacen::Crear(QStringLiteral("Viatgera"));
    escribir(Almacen::RutaCarpeta(QStringLiteral("Viatgera")) + QStringLiteral("/m.pdf"), "pdf");
    panel.ListarSolicitudes();
    panel.Seleccionar(QStringLiteral("Viatgera"));
    escribir(QDir(fora).filePath(QStringLiteral("Viatgera.VRK")), "old export");
    // No to the existing file, then the save dialog returns an empty name: nothing is written.
    prompt.answers.push_back(Prompt::Answer::No);
    prompt.fileNames.push_back(QString());
    EXPECT_FALSE(panel.ExportarFicheros(fora));
    EXPECT_EQ(leer(QDir(fora).filePath(QStringLiteral("Viatgera.VRK"))), QByteArray("old export"));
    EXPECT_FALSE(QFileInfo::exists(QDir(fora).filePath(QStringLiteral("Viatgera"))));
}

// After No to the existing file, the save dialog asks only about the name the user typed: a file
// the export would write under another spelling of that name is asked about before it is replaced,
// and No writes nothing and is no success.
TEST_F(TUPanelTest, ExportUnderAnotherNameReplacesNoFileTheUserWasNotAskedAbout)
{
    using enum Prompt::Answer;
    struct Caso
    {
        const char *elegido;
        std::vector<Prompt::Answer> respuestas;
        bool exito;
        bool ficheroNuevo;
        bool carpetaNueva;
    };
    // Answers in order: to the existing A9.VRK, then to the existing A2.VRK, then to the A2
    // folder. Typing "A2" or "A2.vrk" leads to A2.VRK, so the export asks about it itself; with
    // {"A2", {No, Yes, No}} the file is written but the folder is refused, so the call returns
    // false.
    const Caso casos[] = {
        {"A2", {No, No}, false, false, false},
        {"A2.vrk", {No, No}, false, false, false},
        {"A2", {No, Yes, No}, false, true, false},
        {"A2.vrk", {No, Yes, Yes}, true, true, true},
        // The dialog itself asked about this very file.
        {"A2.VRK", {No, Yes}, true, true, true},
    };
    Almacen::Crear(QStringLiteral("A9"));
    escribir(Almacen::RutaCarpeta(QStringLiteral("A9")) + QStringLiteral("/m.pdf"), "pdf");
    panel.ListarSolicitudes();
    panel.Seleccionar(QStringLiteral("A9"));
    const QString a2 = QDir(fora).filePath(QStringLiteral("A2.VRK"));
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.elegido) + " " + std::to_string(caso.respuestas.size()) + " answers");
        // Each case starts from a fresh folder holding A9.VRK, A2.VRK and A2/m.pdf, all with old
        // bytes.
        QDir(fora).removeRecursively();
        escribir(QDir(fora).filePath(QStringLiteral("A9.VRK")), "old A9");
        escribir(a2, "old A2");
        escribir(QDir(fora).filePath(QStringLiteral("A2/m.pdf")), "old pdf");
        const QMap<QString, QByteArray> abans = arbol(fora);
        prompt.messages.clear();
        prompt.questions.clear();
        prompt.answers.assign(caso.respuestas.begin(), caso.respuestas.end());
        // The save dialog returns this path after the No to A9.VRK.
        prompt.fileNames.push_back(QDir(fora).filePath(QString::fromLatin1(caso.elegido)));

        EXPECT_EQ(panel.ExportarFicheros(fora), caso.exito);
        EXPECT_TRUE(prompt.answers.empty());
        // value() gives an empty string when fewer questions were asked, so the comparison fails
        // instead of crashing.
        EXPECT_EQ(prompt.questions.value(0), QDir(fora).filePath(QStringLiteral("A9.VRK")) + QStringLiteral(" ja existeix. Desitja sobreescriure'l?"));
        if (QString::fromLatin1(caso.elegido) != QStringLiteral("A2.VRK"))
            EXPECT_EQ(prompt.questions.value(1), a2 + QStringLiteral(" ja existeix. Desitja sobreescriure'l?"));
        QMap<QString, QByteArray> esperat = abans;
        if (caso.ficheroNuevo)
            esperat[QStringLiteral("A2.VRK")] = leer(Almacen::RutaFichero(QStringLiteral("A9")));
        if (caso.carpetaNueva)
            esperat[QStringLiteral("A2/m.pdf")] = "pdf";
        // Apart from what the answers allowed, the folder's tree is exactly as before.
        EXPECT_EQ(arbol(fora), esperat);
    }
}

// Exporting into the store or into the application's own folder would delete or nest the
// application's files: it is refused with a message before any question.
TEST_F(TUPanelTest, ExportIntoTheStoreIsRefusedWithAMessage)
{
    Almacen::Crear(QStringLiteral("Propia"));
    escribir(Almacen::RutaCarpeta(QStringLiteral("Propia")) + QStringLiteral("/m.pdf"), "pdf");
    panel.ListarSolicitudes();
    panel.Seleccionar(QStringLiteral("Propia"));
    // Both the store itself and the application's own folder are refused as targets.
    for (const QString &destino : {Almacen::Carpeta(), Almacen::RutaCarpeta(QStringLiteral("Propia"))}) {
        SCOPED_TRACE(destino.toStdString());
        prompt.messages.clear();
        EXPECT_FALSE(panel.ExportarFicheros(destino));
        // The refusal is the store's own message, shown before any question.
        EXPECT_EQ(prompt.messages, QStringList{Almacen::kExportacionEnAlmacen});
        EXPECT_TRUE(prompt.questions.isEmpty());
        EXPECT_EQ(listed(), QStringList{QStringLiteral("Propia")});
        EXPECT_EQ(QDir(Almacen::RutaCarpeta(QStringLiteral("Propia"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("m.pdf")});
    }
}

// The files that differ between two trees (in one of them only, or with other bytes), so that a
// failure names them rather than printing their bytes.
QStringList diferencias(const QMap<QString, QByteArray> &una, const QMap<QString, QByteArray> &otra)
{
    QStringList rutas;
    for (auto it = una.begin(); it != una.end(); ++it) {
        // A path missing from the other tree yields the placeholder, so it is listed even when the
        // file is empty here.
        if (otra.value(it.key(), QByteArray("(cap)")) != it.value())
            rutas << it.key();
    }
    for (auto it = otra.begin(); it != otra.end(); ++it) {
        // The second loop adds only paths missing from the first tree, so a path whose bytes
        // differ is listed once.
        if (!una.contains(it.key()))
            rutas << it.key();
    }
    return rutas;
}

// What an entry of a folder is, for comparing it before and after: a link (by where it leads),
// a folder (by its entries), a file (by its bytes) or nothing.
QString entrada(const QString &ruta)
{
    const QFileInfo info(ruta);
    // Links are checked first because QFileInfo's isDir and exists follow them; a link to nowhere
    // would otherwise read as nothing.
    if (info.isSymLink())
        return QStringLiteral("enllaç a ") + info.symLinkTarget();
    if (info.isDir())
        return QStringLiteral("carpeta amb ") + QDir(ruta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name).join(u", ");
    if (info.exists())
        return QStringLiteral("fitxer ") + QString::fromLatin1(leer(ruta).toHex());
    return QStringLiteral("res");
}

// Every entry an export writes (the file, the folder, and each file and folder inside it) may find
// something already there: a file, a folder, or a link into the store, out of it or to nowhere. It
// is replaced only after its Yes, and as the entry it is: a link is replaced, never written
// through, so that no link leads the export into the store or to any file the user was not asked
// about. What it will not replace (a folder where a file goes, a file where a folder goes) is
// refused before anything is asked or written, naming it.
TEST_F(TUPanelTest, ExportReplacesWhatIsAtEachTargetAndNeverWritesThroughALink)
{
    // What may already stand at an export target before the export runs.
    enum class Tipo { Nada, Fichero, Carpeta, EnlaceAFicheroDelAlmacen, EnlaceACarpetaDelAlmacen, EnlaceFuera, EnlaceRoto };
    const std::pair<Tipo, const char *> tipos[] = {
        {Tipo::Nada, "nothing"},
        {Tipo::Fichero, "a file"},
        {Tipo::Carpeta, "a folder"},
        {Tipo::EnlaceAFicheroDelAlmacen, "a link to a file of the store"},
        {Tipo::EnlaceACarpetaDelAlmacen, "a link to a folder of the store"},
        {Tipo::EnlaceFuera, "a link to a file outside the store"},
        {Tipo::EnlaceRoto, "a link to nowhere (in the store)"},
    };
    // Where the export writes: its file, its folder, a file and a folder inside that folder.
    const QString posiciones[] = {QStringLiteral("demo.VRK"), QStringLiteral("demo"), QStringLiteral("demo/m.pdf"), QStringLiteral("demo/annex")};

    Almacen::Crear(QStringLiteral("demo"));
    escribir(Almacen::RutaCarpeta(QStringLiteral("demo")) + QStringLiteral("/m.pdf"), "pdf");
    escribir(Almacen::RutaCarpeta(QStringLiteral("demo")) + QStringLiteral("/annex/a.pdf"), "annex");
    Almacen::Crear(QStringLiteral("pres16"));
    escribir(Almacen::RutaCarpeta(QStringLiteral("pres16")) + QStringLiteral("/informe.pdf"), "informe");
    // A file outside both the store and the export folder, which a link can point to.
    const QString alie = folder.file(QStringLiteral("alie.txt"));
    escribir(alie, "alie");
    panel.ListarSolicitudes();
    panel.Seleccionar(QStringLiteral("demo"));
    // The store as it was at the start, restored before every row and compared after it.
    const QMap<QString, QByteArray> almacen = arbol(Almacen::Carpeta());
    // The description the exported file must have: the store file's bytes.
    const QString exportado = QStringLiteral("fitxer ") + QString::fromLatin1(leer(Almacen::RutaFichero(QStringLiteral("demo"))).toHex());
    const QString fichero = QDir(fora).filePath(QStringLiteral("demo.VRK"));
    const QString carpeta = QDir(fora).filePath(QStringLiteral("demo"));
    const QString error = QStringLiteral("Ha succeït un error exportant els documents.\n");

    for (const QString &posicion : posiciones) {
        for (const auto &[tipo, descripcion] : tipos) {
            // si is the single answer given to the one question a row can ask.
            for (const bool si : {true, false}) {
                // Targets inside the folder need the folder to exist first, so the folder question
                // is always asked for them.
                const bool dentro = posicion.startsWith(QStringLiteral("demo/"));
                // Nothing there: nothing is asked.
                if (tipo == Tipo::Nada && !dentro && !si)
                    continue;
                SCOPED_TRACE((posicion + QStringLiteral(" is ") + QString::fromLatin1(descripcion) + (si ? QStringLiteral(", Yes") : QStringLiteral(", No"))).toStdString());
                QDir(fora).removeRecursively();
                // For an inside target the export folder is made first; for the others only the
                // parent folder.
                QDir().mkpath(dentro ? carpeta : fora);
                // Each row starts from the same store and outside file, whatever an earlier one did.
                QDir(Almacen::Carpeta()).removeRecursively();
                for (auto it = almacen.begin(); it != almacen.end(); ++it)
                    escribir(QDir(Almacen::Carpeta()).filePath(it.key()), it.value());
                escribir(alie, "alie");
                const QString ruta = QDir(fora).filePath(posicion);
                QString rechazo;
                // A folder where a file goes, or a file where a folder goes, is refused with a
                // message naming that path.
                if (tipo == Tipo::Carpeta && (posicion == QStringLiteral("demo.VRK") || posicion == QStringLiteral("demo/m.pdf")))
                    rechazo = QStringLiteral("No es pot escriure el fitxer %1: hi ha una carpeta amb aquest nom, que l'exportació no substitueix. "
                                             "No s'ha escrit res.").arg(ruta);
                else if (tipo == Tipo::Fichero && (posicion == QStringLiteral("demo") || posicion == QStringLiteral("demo/annex")))
                    rechazo = QStringLiteral("No es pot crear la carpeta %1: hi ha un fitxer amb aquest nom, que l'exportació no substitueix. "
                                             "No s'ha escrit res.").arg(ruta);
                // Nothing is asked before the refusal: one row is enough.
                if (!rechazo.isEmpty() && !si)
                    continue;
                // Puts the row's kind of entry at the target path.
                switch (tipo) {
                case Tipo::Nada: break;
                case Tipo::Fichero: escribir(ruta, "meu"); break;
                case Tipo::Carpeta: escribir(ruta + QStringLiteral("/meu.txt"), "meu"); break;
                case Tipo::EnlaceAFicheroDelAlmacen: ASSERT_TRUE(QFile::link(Almacen::RutaFichero(QStringLiteral("pres16")), ruta)); break;
                case Tipo::EnlaceACarpetaDelAlmacen: ASSERT_TRUE(QFile::link(Almacen::RutaCarpeta(QStringLiteral("pres16")), ruta)); break;
                case Tipo::EnlaceFuera: ASSERT_TRUE(QFile::link(alie, ruta)); break;
                // A link to a file the store lacks: if the export wrote through it, a new file
                // would show up in the store.
                case Tipo::EnlaceRoto: ASSERT_TRUE(QFile::link(Almacen::Carpeta() + QStringLiteral("/nova.vrk"), ruta)); break;
                }
                // The target's description before the export, for the rows where it must not
                // change.
                const QString antes = entrada(ruta);
                prompt.messages.clear();
                prompt.questions.clear();
                prompt.answers = {si ? Prompt::Answer::Yes : Prompt::Answer::No};
                prompt.fileNames.clear();
                // Only the file target is asked about by its own path; every other target is
                // covered by the question about the folder.
                const QString preguntado = posicion == QStringLiteral("demo.VRK") ? fichero : carpeta;
                // A question is expected whenever something stands at the target, and always for
                // targets inside the folder.
                const bool preguntar = tipo != Tipo::Nada || dentro;
                // No to the file opens the save dialog, cancelled here.
                if (!si && posicion == QStringLiteral("demo.VRK"))
                    prompt.fileNames.push_back(QString());

                const QString ficheroAntes = entrada(fichero);
                const bool exito = panel.ExportarFicheros(fora);

                // In every row the store is unchanged, so no link led the export into it.
                EXPECT_EQ(diferencias(arbol(Almacen::Carpeta()), almacen), QStringList());
                EXPECT_EQ(QString::fromLatin1(leer(alie)), QStringLiteral("alie"));
                // An empty queue shows the save dialog was shown exactly when a name was queued
                // for it.
                EXPECT_TRUE(prompt.fileNames.empty());
                if (!rechazo.isEmpty()) {
                    EXPECT_FALSE(exito);
                    EXPECT_TRUE(prompt.questions.isEmpty()) << prompt.questions.join(u'\n').toStdString();
                    EXPECT_EQ(prompt.messages, QStringList{rechazo});
                    // A refusal leaves both the target and the export file as they were.
                    EXPECT_EQ(entrada(ruta), antes);
                    EXPECT_EQ(entrada(fichero), ficheroAntes);
                    continue;
                }
                if (preguntar) {
                    EXPECT_EQ(prompt.questions, QStringList{preguntado + QStringLiteral(" ja existeix. Desitja sobreescriure'l?")});
                    EXPECT_TRUE(prompt.answers.empty());
                } else {
                    EXPECT_TRUE(prompt.questions.isEmpty());
                }
                if (!si) {
                    EXPECT_FALSE(exito);
                    // After No the target is left as it was.
                    EXPECT_EQ(entrada(ruta), antes);
                    if (posicion == QStringLiteral("demo.VRK")) {
                        EXPECT_TRUE(prompt.messages.isEmpty());
                    } else {
                        // No to the folder still leaves the file written, and the message says the
                        // folder was not.
                        EXPECT_EQ(entrada(fichero), exportado);
                        ASSERT_EQ(prompt.messages.size(), 1);
                        EXPECT_TRUE(prompt.messages.first().contains(QStringLiteral("però no la carpeta"))) << prompt.messages.first().toStdString();
                    }
                    continue;
                }
                EXPECT_TRUE(exito);
                EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(u'\n').toStdString();
                // suya marks the user's own folder at the target: its contents are merged rather
                // than replaced.
                const bool suya = tipo == Tipo::Carpeta;
                EXPECT_EQ(entrada(fichero), exportado);
                // The exported folder is a real folder with the application's entries, plus the
                // user's file when the user's folder stood at the folder itself.
                EXPECT_EQ(entrada(carpeta), QStringLiteral("carpeta amb annex, m.pdf") + (suya && posicion == QStringLiteral("demo") ? QStringLiteral(", meu.txt") : QString()));
                EXPECT_EQ(entrada(carpeta + QStringLiteral("/m.pdf")), QStringLiteral("fitxer ") + QString::fromLatin1(QByteArray("pdf").toHex()));
                // annex is a real folder too, even where a link or a file of the user's stood
                // before.
                EXPECT_EQ(entrada(carpeta + QStringLiteral("/annex")), QStringLiteral("carpeta amb a.pdf") + (suya && posicion == QStringLiteral("demo/annex") ? QStringLiteral(", meu.txt") : QString()));
                EXPECT_EQ(entrada(carpeta + QStringLiteral("/annex/a.pdf")), QStringLiteral("fitxer ") + QString::fromLatin1(QByteArray("annex").toHex()));
                if (suya) {
                    EXPECT_EQ(leer(ruta + QStringLiteral("/meu.txt")), QByteArray("meu"));
                }
            }
        }
    }
}

// The name typed in the save dialog is the name the file will be imported under: one whose base is
// empty, "." or "..", or that no application could have, is refused with the reason and the dialog
// is shown again; a good one lands in the folder the dialog shows. Nothing else is written, in the
// user's folders or in the store.
TEST_F(TUPanelTest, ExportUnderANameNoApplicationCanHaveIsRefusedWithTheReason)
{
    struct Caso
    {
        const char *elegido;
        // The exported file without its extension, from the chosen folder; empty when refused.
        const char *escrito;
    };
    // A non-empty escrito marks an accepted name. "a\\b.VRK" is a\b.VRK at run time, and the
    // backslash is refused.
    const Caso casos[] = {
        {".VRK", ""},
        {".", ""},
        {"..", ""},
        {" .VRK", ""},
        {"a\\b.VRK", ""},
        {"sub/Altre.VRK", "sub/Altre"},
        {"Altre.VRK", "Altre"},
    };
    Almacen::Crear(QStringLiteral("demo"));
    escribir(Almacen::RutaCarpeta(QStringLiteral("demo")) + QStringLiteral("/m.pdf"), "pdf");
    panel.ListarSolicitudes();
    panel.Seleccionar(QStringLiteral("demo"));
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.elegido);
        QDir(fora).removeRecursively();
        escribir(QDir(fora).filePath(QStringLiteral("demo.VRK")), "old export");
        // The user's own file of the same name as one of the application's.
        escribir(QDir(fora).filePath(QStringLiteral("m.pdf")), "meu");
        QDir().mkpath(QDir(fora).filePath(QStringLiteral("sub")));
        // The whole program folder, store included, is taken before, so the check also covers
        // writes in the store.
        const QMap<QString, QByteArray> antes = arbol(folder.path());
        const QString elegido = QDir(fora).filePath(QString::fromLatin1(caso.elegido));
        // An empty escrito string marks a refused name.
        const bool valido = *caso.escrito != 0;
        prompt.messages.clear();
        prompt.questions.clear();
        prompt.answers = {Prompt::Answer::No};
        prompt.fileNames = {elegido};
        // A refused name shows the save dialog again, which is cancelled here with an empty name.
        if (!valido)
            prompt.fileNames.push_back(QString());

        EXPECT_EQ(panel.ExportarFicheros(fora), valido);
        EXPECT_TRUE(prompt.answers.empty());
        EXPECT_TRUE(prompt.fileNames.empty());
        EXPECT_EQ(prompt.questions, QStringList{QDir(fora).filePath(QStringLiteral("demo.VRK")) + QStringLiteral(" ja existeix. Desitja sobreescriure'l?")});
        QMap<QString, QByteArray> esperado = antes;
        if (valido) {
            EXPECT_TRUE(prompt.messages.isEmpty());
            // The path relative to the program folder: "sub/Altre" gives fora/sub/Altre.VRK and
            // fora/sub/Altre/m.pdf, and the user's fora/m.pdf keeps its bytes.
            const QString escrito = QDir(folder.path()).relativeFilePath(QDir(fora).filePath(QString::fromLatin1(caso.escrito)));
            esperado[escrito + QStringLiteral(".VRK")] = leer(Almacen::RutaFichero(QStringLiteral("demo")));
            esperado[escrito + QStringLiteral("/m.pdf")] = "pdf";
        } else {
            // The message quotes only the file name typed, without its folder.
            EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("No es pot exportar amb el nom \"") + QFileInfo(elegido).fileName()
                                                   + QStringLiteral("\": sense l'extensió, ha de ser un nom de sol·licitud (no buit, sense punts ni espais "
                                                                    "al principi o al final, ni cap dels caràcters \" * / : < > ? \\ |).")});
        }
        EXPECT_EQ(diferencias(arbol(folder.path()), esperado), QStringList());
    }
}

// A file chosen inside the store, also through a link, is that application itself: it is nothing to
// import, and its file and folder stay byte for byte, whatever the user would answer.
TEST_F(TUPanelTest, ImportingTheStoresOwnFileLeavesItAsItIs)
{
    Almacen::Crear(QStringLiteral("X"));
    escribir(Almacen::RutaCarpeta(QStringLiteral("X")) + QStringLiteral("/memoria.pdf"), "%PDF-1.4");
    // A link outside the store that leads into it, so the second choice reaches the store's file
    // by another path.
    ASSERT_TRUE(QFile::link(Almacen::Carpeta(), QDir(fora).filePath(QStringLiteral("enllac"))));
    const QMap<QString, QByteArray> abans = arbol(Almacen::Carpeta());
    for (const QString &triat : {Almacen::RutaFichero(QStringLiteral("X")), QDir(fora).filePath(QStringLiteral("enllac/X.vrk"))}) {
        SCOPED_TRACE(triat.toStdString());
        prompt.questions.clear();
        // A Yes is queued, but no question may be asked.
        prompt.answers = {Prompt::Answer::Yes};
        EXPECT_TRUE(panel.ImportarFicheros({triat}));
        EXPECT_TRUE(prompt.questions.isEmpty());
        EXPECT_TRUE(prompt.messages.isEmpty());
        EXPECT_EQ(arbol(Almacen::Carpeta()), abans);
        EXPECT_EQ(listed(), QStringList{QStringLiteral("X")});
    }
}

// Names are compared as the store compares them: a file whose name differs only in case asks to
// overwrite the application, and Yes replaces it rather than adding a second one.
TEST_F(TUPanelTest, ImportOfANameInAnotherCaseOverwritesTheApplication)
{
    Almacen::Crear(QStringLiteral("Prova"));
    prompt.answers.push_back(Prompt::Answer::Yes);
    // "PROVA" differs from the stored "Prova" only in case, so the import asks to overwrite it.
    EXPECT_TRUE(panel.ImportarFicheros({exportada(QStringLiteral("PROVA"), QStringLiteral("01/01/2018"))}));
    EXPECT_EQ(prompt.questions, QStringList{QStringLiteral("Ja hi ha una sol·licitud amb el nom 'Prova'. Desitja sobreescriure-la?")});
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Prova")});
    // 1 is what the version check gives for the other-version file, so the stored file was
    // replaced by it.
    EXPECT_EQ(Almacen::ComprobarVersionSolicitud(QStringLiteral("Prova")), 1) << "the imported file replaced it";

    // Open under its own spelling, it is not overwritten whatever the case of the file.
    abiertas.nombres << QStringLiteral("Prova");
    prompt.questions.clear();
    prompt.dialogs.push_back([](QDialog *) { return int(QDialog::Rejected); });
    EXPECT_TRUE(panel.ImportarFicheros({exportada(QStringLiteral("prova"))}));
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("No es pot sobreescriure una sol·licitud mentre estigui oberta.")});
    EXPECT_TRUE(prompt.questions.isEmpty());
    // The version check still gives 1, so the stored application was not overwritten.
    EXPECT_EQ(Almacen::ComprobarVersionSolicitud(QStringLiteral("Prova")), 1);
}

// Files whose names cannot be applications are not imported, and the user is told which.
TEST_F(TUPanelTest, ImportTellsWhichFilesItDidNotTakeAndWhy)
{
    // A leading space and a trailing dot make two of the three names impossible for an
    // application.
    const QStringList ficheros = {exportada(QStringLiteral(" Espai")), exportada(QStringLiteral("Bona")),
                                  exportada(QStringLiteral("Punt."))};
    EXPECT_TRUE(panel.ImportarFicheros(ficheros));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Bona")});
    // The refused files are listed by file name with their extension, one per line, after the
    // rule.
    EXPECT_EQ(prompt.messages,
              QStringList{QStringLiteral("No s'han importat aquests fitxers perquè el seu nom no pot ser el d'una sol·licitud "
                                         "(sense punts ni espais al principi o al final, ni cap dels caràcters \" * / : < > ? \\ |):\n"
                                         " Espai.VRK\nPunt..VRK")});
}

TEST_F(TUPanelTest, ExportFolderDialogRefusesAMissingFolder)
{
    TSelDir dialog;
    dialog.campoRuta()->setText(QDir(fora).filePath(QStringLiteral("no-hi-es")));
    // AcceptaClick runs the button's check directly; a path that does not exist keeps the dialog
    // from accepting.
    dialog.AcceptaClick();
    EXPECT_FALSE(dialog.Aceptado);
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("La ruta especificada no hi és vàlida.")});
}

TEST_F(TUPanelTest, ListNarrowsItsNameColumnFromFourteenRowsAndSortsByDate)
{
    // arg(i, 2, 10, '0') pads to two digits, S00 to S12, thirteen applications.
    for (int i = 0; i < 13; ++i)
        Almacen::Crear(QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')));
    panel.ListarSolicitudes();
    // With thirteen rows the name column is 265 pixels wide; a fourteenth row narrows it to 247.
    EXPECT_EQ(panel.cuadro()->columnWidth(0), 265);
    Almacen::Crear(QStringLiteral("S13"));
    panel.ListarSolicitudes();
    EXPECT_EQ(panel.cuadro()->columnWidth(0), 247);
    EXPECT_EQ(panel.Ltotales()->text(), QStringLiteral("14"));

    // S00's file is removed; S05's date is moved a day ahead, so it is the newest.
    QFile::remove(Almacen::RutaFichero(QStringLiteral("S00")));
    QFile touched(Almacen::RutaFichero(QStringLiteral("S05")));
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
    touched.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime);
    touched.close();
    panel.ListarSolicitudes();
    // Two clicks on the date column sort it descending, putting S05 first.
    panel.cuadro()->header()->sectionClicked(1);
    panel.cuadro()->header()->sectionClicked(1);
    EXPECT_EQ(panel.cuadro()->topLevelItem(0)->text(0), QStringLiteral("S05"));
}

void cambiarFecha(const QString &nombre, const QDateTime &fecha)
{
    QFile fichero(Almacen::RutaFichero(nombre));
    // The file must be open to set its time.
    ASSERT_TRUE(fichero.open(QIODevice::ReadWrite));
    ASSERT_TRUE(fichero.setFileTime(fecha, QFileDevice::FileModificationTime));
}

TEST_F(TUPanelTest, AHeaderClickSortsByItsColumnAndASecondOneReversesWithTheSelectionKept)
{
    // gamma is the oldest, Alfa the next and beta the newest; names and dates sort in different
    // orders.
    const QList<std::pair<QString, QDateTime>> solicitudes = {
        {QStringLiteral("beta"), QDateTime(QDate(2026, 3, 5), QTime(9, 7, 3))},
        {QStringLiteral("Alfa"), QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59))},
        {QStringLiteral("gamma"), QDateTime(QDate(2024, 1, 2), QTime(8, 0, 0))},
    };
    for (const auto &[nombre, fecha] : solicitudes) {
        Almacen::Crear(nombre);
        cambiarFecha(nombre, fecha);
    }
    panel.show();
    panel.Seleccionar(QStringLiteral("beta"));
    QHeaderView *cabecera = panel.cuadro()->header();
    const auto clic = [&](int columna) {
        // Clicks ten pixels into the column's section, half way down the header.
        QTest::mouseClick(cabecera->viewport(), Qt::LeftButton, {}, QPoint(cabecera->sectionViewportPosition(columna) + 10, cabecera->height() / 2));
    };

    // Names as exact text: capitals first.
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("Alfa"), QStringLiteral("beta"), QStringLiteral("gamma")}));
    // Dates as a Catalan user writes them, whatever the machine's language.
    EXPECT_EQ(panel.cuadro()->topLevelItem(1)->text(1), QStringLiteral("05/03/2026 09:07:03"));
    // Dates ascending: oldest first.
    clic(1);
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("gamma"), QStringLiteral("Alfa"), QStringLiteral("beta")}));
    EXPECT_EQ(cabecera->sortIndicatorOrder(), Qt::AscendingOrder);
    // A second click on the same column reverses the order.
    clic(1);
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("beta"), QStringLiteral("Alfa"), QStringLiteral("gamma")}));
    EXPECT_EQ(cabecera->sortIndicatorOrder(), Qt::DescendingOrder);
    // Back to the name column, which sorts ascending again.
    clic(0);
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("Alfa"), QStringLiteral("beta"), QStringLiteral("gamma")}));
    EXPECT_EQ(cabecera->sortIndicatorSection(), 0);
    // The selection stays on beta through every sort.
    EXPECT_EQ(panel.Seleccionada(), QStringLiteral("beta"));
}

TEST_F(TUPanelTest, TheSelectedRowStandsOutFromTheListAlsoWhileAButtonHasTheFocus)
{
    Almacen::Crear(QStringLiteral("Primera"));
    Almacen::Crear(QStringLiteral("Segona"));
    panel.show();
    panel.Seleccionar(QStringLiteral("Segona"));
    // The focus moves to a button, so the list no longer has it.
    panel.findChild<QWidget *>(QStringLiteral("Eliminar"))->setFocus();

    const auto lightness = [&](int fila) {
        QTreeWidget *cuadro = panel.cuadro();
        const QRect celda = cuadro->visualItemRect(cuadro->topLevelItem(fila));
        // Right of the name, where only the row's background shows.
        const QPoint punto(cuadro->columnWidth(0) - 10, celda.center().y());
        return cuadro->viewport()->grab().toImage().pixelColor(punto).lightness();
    };
    // A lightness gap of more than 100 of 255 between the unselected and the selected row.
    EXPECT_GT(lightness(0) - lightness(1), 100);
}

// The disk fills while the export writes. What stood where it writes (a file of the user's, a link,
// nothing) stands there as before until the copy that replaces it is whole, no half copy is left
// beside it, and the message says that the disk is full and exactly what had been written.
TEST_F(TUPanelTest, AFullDiskStopsTheExportKeepingWhatStoodThereAndSayingWhatWasWritten)
{
    Almacen::Crear(QStringLiteral("demo"));
    escribir(Almacen::RutaCarpeta(QStringLiteral("demo")) + QStringLiteral("/m.pdf"), "pdf");
    escribir(Almacen::RutaCarpeta(QStringLiteral("demo")) + QStringLiteral("/annex/a.pdf"), "annex");
    const QString alie = folder.makeFolder(QStringLiteral("alie"));
    escribir(alie + QStringLiteral("/alie.txt"), "alie");
    panel.ListarSolicitudes();
    panel.Seleccionar(QStringLiteral("demo"));
    const QString fichero = QDir(fora).filePath(QStringLiteral("demo.VRK"));
    const QString carpeta = QDir(fora).filePath(QStringLiteral("demo"));
    // The size of the application's file, from which the byte allowances below are counted.
    const qint64 mida = QFileInfo(Almacen::RutaFichero(QStringLiteral("demo"))).size();
    const QString error = QStringLiteral("Ha succeït un error exportant els documents.\n");
    const QString res = QStringLiteral("Abans de l'error no s'ha escrit res.");
    const QString escrit = QStringLiteral("Abans de l'error s'han escrit aquests fitxers:\n");

    enum class Alli { Res, Fitxer, EnllacFitxer, EnllacCarpeta };
    const struct
    {
        const char *caso;
        Alli ficheroAntes;
        Alli carpetaAntes;
        qint64 permitidos;
        QString mensaje;
    } casos[] = {
        {"a file of the user's where the file goes", Alli::Fitxer, Alli::Res, 100,
         QStringLiteral("No es pot escriure el fitxer %1: el disc és ple\n").arg(fichero) + res},
        {"a link where the file goes", Alli::EnllacFitxer, Alli::Res, 0,
         QStringLiteral("No es pot escriure el fitxer %1: el disc és ple\n").arg(fichero) + res},
        {"a link where the folder goes", Alli::Res, Alli::EnllacCarpeta, mida + 2,
         QStringLiteral("No es pot escriure el fitxer %1: el disc és ple\n").arg(carpeta + QStringLiteral("/annex/a.pdf")) + escrit + fichero},
        {"nothing where the folder goes", Alli::Res, Alli::Res, mida + 5 + 2,
         QStringLiteral("No es pot escriure el fitxer %1: el disc és ple\n").arg(carpeta + QStringLiteral("/m.pdf")) + escrit + fichero},
        {"a link where the file goes, full at the folder", Alli::EnllacFitxer, Alli::Res, mida,
         QStringLiteral("No es pot escriure el fitxer %1: el disc és ple\n").arg(carpeta + QStringLiteral("/annex/a.pdf")) + escrit + fichero
             + QStringLiteral(" (en lloc de l'enllaç que hi havia)")},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        QDir(fora).removeRecursively();
        QDir().mkpath(fora);
        switch (caso.ficheroAntes) {
        case Alli::Fitxer: escribir(fichero, "meu"); break;
        case Alli::EnllacFitxer: ASSERT_TRUE(QFile::link(alie + QStringLiteral("/alie.txt"), fichero)); break;
        default: break;
        }
        if (caso.carpetaAntes == Alli::EnllacCarpeta) {
            ASSERT_TRUE(QFile::link(alie, carpeta));
        }
        const QString ficheroAntes = entrada(fichero);
        const QString carpetaAntes = entrada(carpeta);
        prompt.messages.clear();
        prompt.questions.clear();
        prompt.answers = {Prompt::Answer::Yes};

        bool exito = true;
        {
            // The full-disk condition lasts only for this block, so the checks after it can read
            // and list freely.
            const EscrituraFallida::Disco disco(fora, ENOSPC, caso.permitidos);
            exito = panel.ExportarFicheros(fora);
        }

        EXPECT_FALSE(exito);
        EXPECT_EQ(prompt.messages, QStringList{error + caso.mensaje});
        // When nothing was written the file entry is as before; otherwise it is the whole exported
        // file.
        if (caso.mensaje.endsWith(res)) {
            EXPECT_EQ(entrada(fichero), ficheroAntes);
        } else {
            EXPECT_EQ(leer(fichero), leer(Almacen::RutaFichero(QStringLiteral("demo"))));
        }
        // Whatever stood where the folder goes, or nothing, is still there unchanged.
        EXPECT_EQ(entrada(carpeta), carpetaAntes);
        EXPECT_EQ(entrada(alie), QStringLiteral("carpeta amb alie.txt"));
        // The folder a link pointed to keeps its single file and its bytes.
        EXPECT_EQ(leer(alie + QStringLiteral("/alie.txt")), QByteArray("alie"));
        // No half copy beside them.
        QStringList quedan = QDir(fora).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        quedan.removeAll(QStringLiteral("demo"));
        quedan.removeAll(QStringLiteral("demo.VRK"));
        EXPECT_EQ(quedan, QStringList());
    }
}

// A full disk while the store is written: an import over an application, a duplicate. The user is
// told so, and the application in the store is as it was, with no half copy beside it.
TEST_F(TUPanelTest, AFullDiskInTheStoreIsNamedAndKeepsTheApplications)
{
    Almacen::Crear(QStringLiteral("Doble"));
    escribir(Almacen::RutaCarpeta(QStringLiteral("Doble")) + QStringLiteral("/m.pdf"), "pdf");
    const QMap<QString, QByteArray> almacen = arbol(Almacen::Carpeta());
    const QString importada = exportada(QStringLiteral("Doble"));
    escribir(QDir(fora).filePath(QStringLiteral("Doble/nou.pdf")), "nou");
    panel.ListarSolicitudes();
    panel.Seleccionar(QStringLiteral("Doble"));

    // With 0 bytes the first write fails; with the file's size the new file fits and the copy of
    // its folder fails.
    for (const qint64 permitidos : {qint64(0), QFileInfo(importada).size()}) {
        SCOPED_TRACE(permitidos);
        prompt.messages.clear();
        prompt.answers = {Prompt::Answer::Yes};
        {
            const EscrituraFallida::Disco disco(Almacen::Carpeta(), ENOSPC, permitidos);
            EXPECT_FALSE(panel.ImportarFicheros({importada}));
        }
        ASSERT_EQ(prompt.messages.size(), 1);
        // The message names the general import error, the file, and the path that could not be
        // written.
        EXPECT_TRUE(prompt.messages.first().startsWith(QStringLiteral("Ha succeït un error important els documents.\nDoble.VRK: No es pot escriure el fitxer ")))
            << prompt.messages.first().toStdString();
        EXPECT_TRUE(prompt.messages.first().endsWith(QStringLiteral(": el disc és ple"))) << prompt.messages.first().toStdString();
        // With the larger allowance the application's file holds the imported bytes; its folder is
        // unchanged.
        const QStringList cambiados = permitidos == 0 ? QStringList() : QStringList{QStringLiteral("Doble.vrk")};
        EXPECT_EQ(diferencias(arbol(Almacen::Carpeta()), almacen), cambiados);
        // No other entry, half copies included, is left in the store.
        EXPECT_EQ(QDir(Almacen::Carpeta()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  (QStringList{QStringLiteral("Doble"), QStringLiteral("Doble.vrk")}));
    }

    prompt.messages.clear();
    {
        // Duplicating with no room at all must throw, with the duplicate message followed by the
        // full-disk line naming the copy's path.
        const EscrituraFallida::Disco disco(Almacen::Carpeta(), ENOSPC, 0);
        try {
            panel.DuplicarExecute();
            // Reached only if no exception was thrown.
            ADD_FAILURE() << "no error";
        } catch (const EAppError &error) {
            EXPECT_EQ(error.message().toStdString(),
                      QStringLiteral("No s'ha pogut duplicar el fitxer. Comprovi que el fitxer existeix i té permisos d'accés.\n"
                                     "No es pot escriure el fitxer %1: el disc és ple")
                          .arg(Almacen::RutaFichero(QStringLiteral("Copia de Doble")))
                          .toStdString());
        }
    }
    // No copy is left in the store after the failed duplicate.
    EXPECT_EQ(QDir(Almacen::Carpeta()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("Doble"), QStringLiteral("Doble.vrk")}));
}

} // namespace
