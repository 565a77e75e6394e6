/*
 * Tests AlmacenSolicitudes, the store that keeps each application N as an enciphered N.vrk file
 * with a folder N beside it, inside "Sol·licituds" of a temporary program folder. The cases cover
 * name checks, creation, the header version check, duplicate, rename, delete, listing and the
 * cleanup of temporary copies, lookup without regard to case, export and import around links and
 * nested folders, and owner-only file modes. The fixture makes the store folder before each test.
 * Its helpers change a header by reading the file with Xml::readEnciphered, setting FicheroDatos
 * fields and writing it back with Xml::writeEnciphered.
 */
#include "core/AppError.h"
#include "core/ProgramConstants.h"
#include "core/TCrypto.h"
#include "core/xml/FicheroDatos.h"
#include "core/xml/XmlDocument.h"
#include "shell/AlmacenSolicitudes.h"
#include "PermisosPrueba.h"
#include "TempProgramFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace Almacen = AlmacenSolicitudes;

// Parent folders are made first; an ASSERT_TRUE failure returns only from this helper, and the
// QFile destructor closes the file.
void escribir(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives an empty array when the file cannot be opened, so a missing file compares equal to empty
// contents.
QByteArray leer(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class AlmacenTest : public testing::Test
{
protected:
    void SetUp() override { folder.makeFolder(QStringLiteral("Sol·licituds")); }

    // An application with a code, a state and a file in its folder.
    void crearPresentada(const QString &nombre)
    {
        Almacen::Crear(nombre);
        QDomDocument documento = Xml::readEnciphered(Almacen::RutaFichero(nombre));
        // The fields are set through the header taken from documento, and documento is what is
        // written back.
        auto cabecera = FicheroDatos::GetSolicitud(documento).Get_cabecera();
        cabecera.Set_codigoVORIK(QStringLiteral("ABC123"));
        cabecera.Set_estado(QStringLiteral("Presentada"));
        Xml::writeEnciphered(documento, Almacen::RutaFichero(nombre));
        // A presented application has a code, a state and a file in its folder, so copies show
        // what is cleared and what is carried over.
        escribir(Almacen::RutaCarpeta(nombre) + QStringLiteral("/memoria.pdf"), "%PDF-1.4");
    }

    // Changes only versionform and versionproy, the two fields the version check compares.
    void cabecera(const QString &nombre, const QString &versionform, const QString &versionproy)
    {
        QDomDocument documento = Xml::readEnciphered(Almacen::RutaFichero(nombre));
        auto header = FicheroDatos::GetSolicitud(documento).Get_cabecera();
        header.Set_versionform(versionform);
        header.Set_versionproy(versionproy);
        Xml::writeEnciphered(documento, Almacen::RutaFichero(nombre));
    }

    TempProgramFolder folder;
};

struct NameCase
{
    const char *name;
    QString text;
    bool valid;
};

class NombreValido : public testing::TestWithParam<NameCase> {};

// A name must serve as a plain file name: not empty, "." or "..", with no separator, none of
// "*:<>?| or a quote, no control character, no leading blank and no trailing dot. Accents, "·" and
// inner spaces are accepted.
TEST_P(NombreValido, RefusesEveryNameThatIsNoPlainFileName)
{
    EXPECT_EQ(Almacen::NombreValido(GetParam().text), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Names, NombreValido, testing::Values(
    NameCase{"plain", QStringLiteral("Empresa 2019"), true},
    NameCase{"accents", QStringLiteral("Sol·licitud àéíòú ç"), true},
    NameCase{"empty", QString(), false},
    NameCase{"dot", QStringLiteral("."), false},
    NameCase{"dotdot", QStringLiteral(".."), false},
    NameCase{"slash", QStringLiteral("a/b"), false},
    NameCase{"backslash", QStringLiteral("a\\b"), false},
    NameCase{"quote", QStringLiteral("a\"b"), false},
    NameCase{"asterisk", QStringLiteral("a*b"), false},
    NameCase{"colon", QStringLiteral("a:b"), false},
    NameCase{"less", QStringLiteral("a<b"), false},
    NameCase{"greater", QStringLiteral("a>b"), false},
    NameCase{"question", QStringLiteral("a?b"), false},
    NameCase{"bar", QStringLiteral("a|b"), false},
    NameCase{"control", QStringLiteral("a\tb"), false},
    NameCase{"leading_blank", QStringLiteral(" a"), false},
    NameCase{"trailing_dot", QStringLiteral("a."), false}),
    [](const testing::TestParamInfo<NameCase> &info) { return std::string(info.param.name); });

TEST_F(AlmacenTest, PathsOfUnsafeNamesAreRefused)
{
    // For a refused name the path functions throw EAppError instead of returning a path, so
    // "../conf" cannot lead Eliminar out of the store.
    EXPECT_THROW(Almacen::RutaFichero(QStringLiteral("..")), EAppError);
    EXPECT_THROW(Almacen::RutaCarpeta(QString()), EAppError);
    EXPECT_THROW(Almacen::Eliminar(QStringLiteral("../conf")), EAppError);
}

TEST_F(AlmacenTest, NewApplicationHoldsTheHeaderOnlyEnciphered)
{
    Almacen::Crear(QStringLiteral("Nova"));
    const QString fichero = folder.file(QStringLiteral("Sol·licituds/Nova.vrk"));
    const QByteArray plain = TCrypto().DesencriptarFicheroStream(fichero);
    // The enciphered file is exactly 24 bytes longer than its plain text.
    EXPECT_EQ(QFile(fichero).size(), plain.size() + 24);
    QDomDocument documento = Xml::parse(plain, fichero);
    const QDomElement cabecera = documento.documentElement().firstChildElement(QStringLiteral("cabecera"));
    QStringList leaves;
    for (QDomElement e = cabecera.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        leaves << e.tagName() + QLatin1Char('=') + e.text();
    // A new header holds this program's versionform TAV19 and versionproy 18/02/2019, version 1.1,
    // and an empty hash, state and code, in that order; there is no datos element yet.
    EXPECT_EQ(leaves, (QStringList{QStringLiteral("versionform=TAV19"), QStringLiteral("versionproy=18/02/2019"), QStringLiteral("version=1.1"),
                                   QStringLiteral("hash="), QStringLiteral("estado="), QStringLiteral("codigoVORIK=")}));
    EXPECT_TRUE(documento.documentElement().firstChildElement(QStringLiteral("datos")).isNull());
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("Sol·licituds/Nova"))).isDir());
    // Asked as "NOVA", so lookup ignores case.
    EXPECT_TRUE(Almacen::Existe(QStringLiteral("NOVA")));
}

TEST_F(AlmacenTest, AnOrphanFolderOfTheNameCountsAsCreated)
{
    folder.makeFolder(QStringLiteral("Sol·licituds/Antiga"));
    // A folder left with no file of the name does not make Crear throw, and the file it writes
    // passes the version check.
    EXPECT_NO_THROW(Almacen::Crear(QStringLiteral("Antiga")));
    EXPECT_EQ(Almacen::ComprobarVersionSolicitud(QStringLiteral("Antiga")), 0);
}

struct VersionCase
{
    const char *name;
    QString versionform;
    QString versionproy;
    int result;
};

class VersionCheck : public AlmacenTest, public testing::WithParamInterface<VersionCase> {};

// 0 when both fields match this program; -1 when either is empty or only the code differs; 1 when
// the date differs, whatever the code. Example: XYZ with 18/02/2019 gives -1, XYZ with 01/01/2018
// gives 1.
TEST_P(VersionCheck, ComparesTheDateBeforeTheProgramCode)
{
    Almacen::Crear(QStringLiteral("V"));
    cabecera(QStringLiteral("V"), GetParam().versionform, GetParam().versionproy);
    EXPECT_EQ(Almacen::ComprobarVersionSolicitud(QStringLiteral("V")), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Headers, VersionCheck, testing::Values(
    VersionCase{"this_program", QStringLiteral("TAV19"), QStringLiteral("18/02/2019"), 0},
    VersionCase{"empty_code", QString(), QStringLiteral("18/02/2019"), -1},
    VersionCase{"empty_date", QStringLiteral("TAV19"), QString(), -1},
    VersionCase{"another_date", QStringLiteral("TAV19"), QStringLiteral("01/01/2018"), 1},
    VersionCase{"another_code_and_date", QStringLiteral("XYZ"), QStringLiteral("01/01/2018"), 1},
    VersionCase{"another_code", QStringLiteral("XYZ"), QStringLiteral("18/02/2019"), -1}),
    [](const testing::TestParamInfo<VersionCase> &info) { return std::string(info.param.name); });

TEST_F(AlmacenTest, DuplicatesGetNumberedNamesEmptyCodeFreshHashAndTheirOwnFolder)
{
    crearPresentada(QStringLiteral("X"));
    // Each call copies X again and takes the next free name: "Copia de X", then "Copia (2) de X",
    // then "Copia (3) de X".
    EXPECT_EQ(Almacen::Duplicar(QStringLiteral("X")), QStringLiteral("Copia de X"));
    EXPECT_EQ(Almacen::Duplicar(QStringLiteral("X")), QStringLiteral("Copia (2) de X"));
    EXPECT_EQ(Almacen::Duplicar(QStringLiteral("X")), QStringLiteral("Copia (3) de X"));
    for (const QString &copia : {QStringLiteral("Copia de X"), QStringLiteral("Copia (3) de X")}) {
        QDomDocument documento = Xml::readEnciphered(Almacen::RutaFichero(copia));
        const auto solicitud = FicheroDatos::GetSolicitud(documento);
        // A copy has its code and state cleared and a fresh 64-character hash equal to what
        // ActualizarHash computes, and its folder gets the original's files.
        EXPECT_TRUE(solicitud.Get_cabecera().Get_codigoVORIK().isEmpty());
        EXPECT_TRUE(solicitud.Get_cabecera().Get_estado().isEmpty());
        const QString stored = solicitud.Get_cabecera().Get_hash();
        EXPECT_EQ(stored.size(), 64);
        EXPECT_EQ(FicheroDatos::ActualizarHash(solicitud), stored);
        EXPECT_EQ(leer(Almacen::RutaCarpeta(copia) + QStringLiteral("/memoria.pdf")), QByteArray("%PDF-1.4"));
    }
    // The original keeps its code.
    QDomDocument original = Xml::readEnciphered(Almacen::RutaFichero(QStringLiteral("X")));
    EXPECT_EQ(FicheroDatos::GetSolicitud(original).Get_cabecera().Get_codigoVORIK(), QStringLiteral("ABC123"));
}

TEST_F(AlmacenTest, AFailedDuplicateLeavesNoCopy)
{
    // A file that cannot be deciphered makes Duplicar throw, and no "Copia de Trencada" is left
    // behind.
    escribir(folder.file(QStringLiteral("Sol·licituds/Trencada.vrk")), "not an enciphered application");
    EXPECT_THROW(Almacen::Duplicar(QStringLiteral("Trencada")), EAppError);
    EXPECT_FALSE(Almacen::Existe(QStringLiteral("Copia de Trencada")));
}

TEST_F(AlmacenTest, RenameMovesFileAndFolderAndRefusesAnExistingName)
{
    crearPresentada(QStringLiteral("Vell"));
    Almacen::Crear(QStringLiteral("Altre"));
    // "altre" clashes with "Altre" because names compare without case; the refusal leaves Vell in
    // place for the rename that follows.
    EXPECT_THROW(Almacen::Renombrar(QStringLiteral("Vell"), QStringLiteral("altre")), EAppError);
    Almacen::Renombrar(QStringLiteral("Vell"), QStringLiteral("Nou"));
    EXPECT_FALSE(QFile::exists(Almacen::RutaFichero(QStringLiteral("Vell"))));
    EXPECT_FALSE(QFile::exists(Almacen::RutaCarpeta(QStringLiteral("Vell"))));
    EXPECT_EQ(leer(Almacen::RutaCarpeta(QStringLiteral("Nou")) + QStringLiteral("/memoria.pdf")), QByteArray("%PDF-1.4"));
    // The moved file still passes the version check under its new name.
    EXPECT_EQ(Almacen::ComprobarVersionSolicitud(QStringLiteral("Nou")), 0);
}

TEST_F(AlmacenTest, DeletingOneApplicationLeavesEveryOtherUntouched)
{
    crearPresentada(QStringLiteral("A"));
    // "AB" starts with "A", so deleting A must touch nothing whose name merely begins the same
    // way.
    crearPresentada(QStringLiteral("AB"));
    const QByteArray before = leer(Almacen::RutaFichero(QStringLiteral("AB")));
    EXPECT_TRUE(Almacen::Eliminar(QStringLiteral("A")));
    EXPECT_FALSE(QFile::exists(Almacen::RutaFichero(QStringLiteral("A"))));
    EXPECT_FALSE(QFile::exists(Almacen::RutaCarpeta(QStringLiteral("A"))));
    EXPECT_EQ(leer(Almacen::RutaFichero(QStringLiteral("AB"))), before);
    EXPECT_TRUE(QFile::exists(Almacen::RutaCarpeta(QStringLiteral("AB")) + QStringLiteral("/memoria.pdf")));
    // Returns false once nothing of the name is left.
    EXPECT_FALSE(Almacen::Eliminar(QStringLiteral("A")));
}

TEST_F(AlmacenTest, ListsOnlyTheStoresOwnFiles)
{
    Almacen::Crear(QStringLiteral("B"));
    Almacen::Crear(QStringLiteral("A"));
    // A .vrk inside an application's folder is not listed, and A comes before B although B was
    // made first.
    escribir(Almacen::RutaCarpeta(QStringLiteral("A")) + QStringLiteral("/amagada.vrk"), "x");
    QStringList noms;
    for (const auto &entrada : Almacen::Listar())
        noms << entrada.nombre;
    EXPECT_EQ(noms, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

// Every operation uses N.vrk: a file of the extension in another case is no application of the
// store, so no name is ever listed twice.
TEST_F(AlmacenTest, ListsEachApplicationOnceByItsStoreFile)
{
    Almacen::Crear(QStringLiteral("A"));
    // Upper-case "A.VRK" beside A.vrk and "B.Vrk" alone: neither counts, so only "A" is listed,
    // once.
    escribir(folder.file(QStringLiteral("Sol·licituds/A.VRK")), "exported beside it");
    escribir(folder.file(QStringLiteral("Sol·licituds/B.Vrk")), "copied by hand");
    QStringList noms;
    for (const auto &entrada : Almacen::Listar())
        noms << entrada.nombre;
    EXPECT_EQ(noms, QStringList{QStringLiteral("A")});
}

// A save killed before its final rename leaves its complete temporary copy beside the file: the
// listing removes such copies once they are stale, and nothing else.
TEST_F(AlmacenTest, ListingRemovesStaleTemporaryCopiesOfItsOwnSaves)
{
    Almacen::Crear(QStringLiteral("A"));
    const QDir almacen(Almacen::Carpeta());
    const auto conFecha = [&](const QString &nombre, qint64 segundos) {
        escribir(almacen.filePath(nombre), "x");
        QFile fichero(almacen.filePath(nombre));
        ASSERT_TRUE(fichero.open(QIODevice::ReadWrite));
        ASSERT_TRUE(fichero.setFileTime(QDateTime::currentDateTime().addSecs(segundos), QFileDevice::FileModificationTime));
    };
    // An hour old, with a six-character suffix after ".vrk": both are removed, B's although no
    // B.vrk exists.
    conFecha(QStringLiteral("A.vrk.aBcDeF"), -3600);
    conFecha(QStringLiteral("B.vrk.Xy12Zw"), -3600);
    // One being written right now by another instance of the program.
    conFecha(QStringLiteral("A.vrk.GhIjKl"), 3600);
    // Files that are not such copies.
    conFecha(QStringLiteral("A.vrk.bak"), -3600);
    // Although an hour old, ".bak" and a seven-character suffix have other shapes and stay, as
    // does the copy inside folder A.
    conFecha(QStringLiteral("notes.vrk.abcdefg"), -3600);
    conFecha(QStringLiteral("A/A.vrk.aBcDeF"), -3600);

    // The cleanup happens during this Listar call, which still returns just A.
    ASSERT_EQ(Almacen::Listar().size(), 1);
    EXPECT_EQ(almacen.entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("A.vrk"), QStringLiteral("A.vrk.GhIjKl"), QStringLiteral("A.vrk.bak"),
                           QStringLiteral("notes.vrk.abcdefg")}));
    EXPECT_TRUE(QFile::exists(almacen.filePath(QStringLiteral("A/A.vrk.aBcDeF"))));
}

// A store folder that is a link leads outside the store: duplicating it is refused, as import
// refuses to follow a linked folder, and nothing of the outside folder is copied.
TEST_F(AlmacenTest, DuplicatingAnApplicationWhoseFolderIsALinkIsRefused)
{
    Almacen::Crear(QStringLiteral("Enllacada"));
    // The real folder is removed first so a link to "fora" can take its place.
    Almacen::BorrarCarpeta(Almacen::RutaCarpeta(QStringLiteral("Enllacada")));
    const QString fora = folder.makeFolder(QStringLiteral("fora"));
    escribir(fora + QStringLiteral("/privat.txt"), "not the store's");
    ASSERT_TRUE(QFile::link(fora, Almacen::RutaCarpeta(QStringLiteral("Enllacada"))));

    EXPECT_THROW(Almacen::Duplicar(QStringLiteral("Enllacada")), EAppError);
    EXPECT_FALSE(Almacen::Existe(QStringLiteral("Copia de Enllacada")));
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Sol·licituds/Copia de Enllacada/privat.txt"))));
}

// The store's spelling of a name, compared without regard to case as the store compares names.
TEST_F(AlmacenTest, NamesAreFoundWhateverTheirCase)
{
    Almacen::Crear(QStringLiteral("Prova"));
    // A folder with no file still counts: NombreEnAlmacen gives the store's spelling "Carpeta
    // Sola" and Existe is true, while an unknown name gives an empty string.
    QDir(Almacen::Carpeta()).mkdir(QStringLiteral("Carpeta Sola"));
    const std::pair<const char *, const char *> casos[] = {
        {"prova", "Prova"}, {"PROVA", "Prova"}, {"Prova", "Prova"}, {"carpeta sola", "Carpeta Sola"}, {"Altra", ""},
    };
    for (const auto &[nombre, enAlmacen] : casos) {
        EXPECT_EQ(Almacen::NombreEnAlmacen(QString::fromUtf8(nombre)), QString::fromUtf8(enAlmacen)) << nombre;
        // *enAlmacen != 0 is true for any non-empty expected spelling.
        EXPECT_EQ(Almacen::Existe(QString::fromUtf8(nombre)), *enAlmacen != 0) << nombre;
    }
}

// Export never writes into the store: not beside the applications, not into the application's own
// folder (nor into one reached through a link); and it deletes nothing it did not create.
TEST_F(AlmacenTest, ExportIntoTheStoreIsRefusedAndNothingIsDeleted)
{
    crearPresentada(QStringLiteral("X"));
    const QString fora = folder.makeFolder(QStringLiteral("fora"));
    ASSERT_TRUE(QFile::link(Almacen::RutaCarpeta(QStringLiteral("X")), fora + QStringLiteral("/enllac")));
    // The store itself, the application's folder, a subfolder of it, and a link outside that
    // resolves to the application's folder.
    const QString destinos[] = {
        Almacen::Carpeta(),
        Almacen::RutaCarpeta(QStringLiteral("X")),
        Almacen::RutaCarpeta(QStringLiteral("X")) + QStringLiteral("/sub"),
        fora + QStringLiteral("/enllac"),
    };
    for (const QString &destino : destinos) {
        SCOPED_TRACE(destino.toStdString());
        // Each destination is made first, so only the store rule can refuse the export.
        QDir().mkpath(destino);
        try {
            Almacen::Exportar(QStringLiteral("X"), destino + QStringLiteral("/X.VRK"), destino + QStringLiteral("/X"));
            ADD_FAILURE() << "exported";
        } catch (const EAppError &error) {
            // The refusal carries exactly kExportacionEnAlmacen.
            EXPECT_EQ(error.message(), Almacen::kExportacionEnAlmacen);
        }
        EXPECT_EQ(leer(Almacen::RutaCarpeta(QStringLiteral("X")) + QStringLiteral("/memoria.pdf")), QByteArray("%PDF-1.4"));
        EXPECT_FALSE(QFileInfo::exists(destino + QStringLiteral("/X.VRK")));
        // When the destination is the store, destino + "/X" is the application's own folder, which
        // must still exist, so the check is skipped there.
        if (destino != Almacen::Carpeta())
            EXPECT_FALSE(QFileInfo::exists(destino + QStringLiteral("/X")));
    }

    // A folder named like the store beside it is the store itself, by its name alone.
    Almacen::Crear(QStringLiteral("Sol·licituds"));
    // folder.file("Sol·licituds") is the store itself, so exporting an application of that name
    // beside it is refused.
    EXPECT_THROW(Almacen::ComprobarDestinoExportacion(QStringLiteral("Sol·licituds"), folder.file(QStringLiteral("Sol·licituds.VRK")),
                                                      folder.file(QStringLiteral("Sol·licituds"))),
                 EAppError);

    // Outside the store an existing folder takes the application's files; the user's stay.
    escribir(fora + QStringLiteral("/X/meu.txt"), "mine");
    escribir(fora + QStringLiteral("/X/memoria.pdf"), "older export");
    // Into an existing folder outside the store: memoria.pdf is replaced by the store's, meu.txt
    // stays, and the .VRK copy equals the stored file byte for byte.
    Almacen::Exportar(QStringLiteral("X"), fora + QStringLiteral("/X.VRK"), fora + QStringLiteral("/X"));
    EXPECT_EQ(leer(fora + QStringLiteral("/X.VRK")), leer(Almacen::RutaFichero(QStringLiteral("X"))));
    EXPECT_EQ(leer(fora + QStringLiteral("/X/memoria.pdf")), QByteArray("%PDF-1.4"));
    EXPECT_EQ(leer(fora + QStringLiteral("/X/meu.txt")), QByteArray("mine"));
}

TEST_F(AlmacenTest, ImportCopiesTheFolderBesideWithoutFollowingLinks)
{
    const QString fora = folder.makeFolder(QStringLiteral("fora"));
    Almacen::Crear(QStringLiteral("Font"));
    QFile::copy(Almacen::RutaFichero(QStringLiteral("Font")), fora + QStringLiteral("/Importada.vrk"));
    escribir(fora + QStringLiteral("/Importada/doc.pdf"), "pdf");
    escribir(folder.file(QStringLiteral("secret.txt")), "secret");
    // A link inside the source folder points outside it; Importar copies doc.pdf but not the link.
    ASSERT_TRUE(QFile::link(folder.file(QStringLiteral("secret.txt")), fora + QStringLiteral("/Importada/enllac")));

    Almacen::Importar(fora + QStringLiteral("/Importada.vrk"), QStringLiteral("Importada"));
    // The imported file passes the version check under its new name.
    EXPECT_EQ(Almacen::ComprobarVersionSolicitud(QStringLiteral("Importada")), 0);
    EXPECT_EQ(leer(Almacen::RutaCarpeta(QStringLiteral("Importada")) + QStringLiteral("/doc.pdf")), QByteArray("pdf"));
    EXPECT_FALSE(QFileInfo::exists(Almacen::RutaCarpeta(QStringLiteral("Importada")) + QStringLiteral("/enllac")));
}

// The folder beside the imported file is never deleted to make room for its own copy: when it is
// the application's folder already (links resolved) it stays as it is, and when one of the two
// folders holds the other the import is refused before anything is written.
TEST_F(AlmacenTest, ImportNeverDeletesTheFolderItCopiesFrom)
{
    crearPresentada(QStringLiteral("X"));
    const QString fora = folder.makeFolder(QStringLiteral("fora"));
    ASSERT_TRUE(QFile::link(Almacen::Carpeta(), fora + QStringLiteral("/enllac")));
    // Sources: a copy of X.vrk inside X's folder with a folder X beside it, the store reached
    // through a link in "fora", and a copy named Sol·licituds.vrk beside the store.
    escribir(Almacen::RutaCarpeta(QStringLiteral("X")) + QStringLiteral("/X.vrk"), leer(Almacen::RutaFichero(QStringLiteral("X"))));
    escribir(Almacen::RutaCarpeta(QStringLiteral("X")) + QStringLiteral("/X/annex.pdf"), "annex");
    escribir(folder.file(QStringLiteral("Sol·licituds.vrk")), leer(Almacen::RutaFichero(QStringLiteral("X"))));
    struct Caso
    {
        QString origen;
        QString nombre;
        bool rebutjat;
    };
    // Importing X's own file, directly or through the link, is accepted and changes nothing; the
    // other two are refused with a message holding "l'una és dins de l'altra".
    const Caso casos[] = {
        {Almacen::RutaFichero(QStringLiteral("X")), QStringLiteral("X"), false},
        {fora + QStringLiteral("/enllac/X.vrk"), QStringLiteral("X"), false},
        // The folder beside the file lies inside the application's folder.
        {Almacen::RutaCarpeta(QStringLiteral("X")) + QStringLiteral("/X.vrk"), QStringLiteral("X"), true},
        // The folder beside the file is the store, which holds the application's folder.
        {folder.file(QStringLiteral("Sol·licituds.vrk")), QStringLiteral("Sol·licituds"), true},
    };
    const QStringList entradas = QDir(Almacen::Carpeta()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QByteArray fichero = leer(Almacen::RutaFichero(QStringLiteral("X")));
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.origen.toStdString());
        bool rebutjat = false;
        try {
            Almacen::Importar(caso.origen, caso.nombre);
        } catch (const EAppError &error) {
            rebutjat = true;
            EXPECT_TRUE(error.message().contains(QStringLiteral("l'una és dins de l'altra"))) << error.message().toStdString();
        }
        EXPECT_EQ(rebutjat, caso.rebutjat);
        // After every case, accepted or refused, the store's entries, X's file, memoria.pdf and
        // annex.pdf are as they were.
        EXPECT_EQ(QDir(Almacen::Carpeta()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entradas);
        EXPECT_EQ(leer(Almacen::RutaFichero(QStringLiteral("X"))), fichero);
        EXPECT_EQ(leer(Almacen::RutaCarpeta(QStringLiteral("X")) + QStringLiteral("/memoria.pdf")), QByteArray("%PDF-1.4"));
        EXPECT_EQ(leer(Almacen::RutaCarpeta(QStringLiteral("X")) + QStringLiteral("/X/annex.pdf")), QByteArray("annex"));
    }
}

// What import and export copy is the owner's only, whatever the source's mode or that of an
// earlier export it replaces.
TEST_F(AlmacenTest, ImportAndExportCopiesAreTheOwnersOnly)
{
    const QString fora = folder.makeFolder(QStringLiteral("fora"));
    Almacen::Crear(QStringLiteral("Font"));
    QFile::copy(Almacen::RutaFichero(QStringLiteral("Font")), fora + QStringLiteral("/Importada.vrk"));
    escribir(fora + QStringLiteral("/Importada/memoria.pdf"), "%PDF-1.4");
    // The sources are opened to all first, so the owner-only modes checked next must come from
    // Importar.
    for (const QString &font : {fora + QStringLiteral("/Importada.vrk"), fora + QStringLiteral("/Importada/memoria.pdf")})
        PermisosPrueba::abiertoATodos(font);

    Almacen::Importar(fora + QStringLiteral("/Importada.vrk"), QStringLiteral("Importada"));
    PermisosPrueba::esperarSoloPropietario(Almacen::RutaFichero(QStringLiteral("Importada")));
    PermisosPrueba::esperarSoloPropietario(Almacen::RutaCarpeta(QStringLiteral("Importada")) + QStringLiteral("/memoria.pdf"));

    const QString exportada = folder.makeFolder(QStringLiteral("exportada"));
    escribir(exportada + QStringLiteral("/I.vrk"), "older export");
    escribir(exportada + QStringLiteral("/I/memoria.pdf"), "older export");
    // The earlier export is opened to all too; Exportar must leave both files owner-only and
    // replace the old memoria.pdf content.
    for (const QString &anterior : {exportada + QStringLiteral("/I.vrk"), exportada + QStringLiteral("/I/memoria.pdf")})
        PermisosPrueba::abiertoATodos(anterior);
    Almacen::Exportar(QStringLiteral("Importada"), exportada + QStringLiteral("/I.vrk"), exportada + QStringLiteral("/I"));
    PermisosPrueba::esperarSoloPropietario(exportada + QStringLiteral("/I.vrk"));
    PermisosPrueba::esperarSoloPropietario(exportada + QStringLiteral("/I/memoria.pdf"));
    EXPECT_EQ(leer(exportada + QStringLiteral("/I/memoria.pdf")), QByteArray("%PDF-1.4"));
}

} // namespace
