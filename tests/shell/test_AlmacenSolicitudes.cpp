#include "core/AppError.h"
#include "core/ProgramConstants.h"
#include "core/TCrypto.h"
#include "core/xml/FicheroDatos.h"
#include "core/xml/XmlDocument.h"
#include "shell/AlmacenSolicitudes.h"
#include "TempProgramFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace Almacen = AlmacenSolicitudes;

void escribir(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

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
        auto cabecera = FicheroDatos::GetSolicitud(documento).Get_cabecera();
        cabecera.Set_codigoVORIK(QStringLiteral("ABC123"));
        cabecera.Set_estado(QStringLiteral("Presentada"));
        Xml::writeEnciphered(documento, Almacen::RutaFichero(nombre));
        escribir(Almacen::RutaCarpeta(nombre) + QStringLiteral("/memoria.pdf"), "%PDF-1.4");
    }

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
    EXPECT_THROW(Almacen::RutaFichero(QStringLiteral("..")), EAppError);
    EXPECT_THROW(Almacen::RutaCarpeta(QString()), EAppError);
    EXPECT_THROW(Almacen::Eliminar(QStringLiteral("../conf")), EAppError);
}

TEST_F(AlmacenTest, NewApplicationHoldsTheHeaderOnlyEnciphered)
{
    Almacen::Crear(QStringLiteral("Nova"));
    const QString fichero = folder.file(QStringLiteral("Sol·licituds/Nova.vrk"));
    const QByteArray plain = TCrypto().DesencriptarFicheroStream(fichero);
    EXPECT_EQ(QFile(fichero).size(), plain.size() + 24);
    QDomDocument documento = Xml::parse(plain, fichero);
    const QDomElement cabecera = documento.documentElement().firstChildElement(QStringLiteral("cabecera"));
    QStringList leaves;
    for (QDomElement e = cabecera.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        leaves << e.tagName() + QLatin1Char('=') + e.text();
    EXPECT_EQ(leaves, (QStringList{QStringLiteral("versionform=TAV19"), QStringLiteral("versionproy=18/02/2019"), QStringLiteral("version=1.1"),
                                   QStringLiteral("hash="), QStringLiteral("estado="), QStringLiteral("codigoVORIK=")}));
    EXPECT_TRUE(documento.documentElement().firstChildElement(QStringLiteral("datos")).isNull());
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("Sol·licituds/Nova"))).isDir());
    EXPECT_TRUE(Almacen::Existe(QStringLiteral("NOVA")));
}

TEST_F(AlmacenTest, AnOrphanFolderOfTheNameCountsAsCreated)
{
    folder.makeFolder(QStringLiteral("Sol·licituds/Antiga"));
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
    EXPECT_EQ(Almacen::Duplicar(QStringLiteral("X")), QStringLiteral("Copia de X"));
    EXPECT_EQ(Almacen::Duplicar(QStringLiteral("X")), QStringLiteral("Copia (2) de X"));
    EXPECT_EQ(Almacen::Duplicar(QStringLiteral("X")), QStringLiteral("Copia (3) de X"));
    for (const QString &copia : {QStringLiteral("Copia de X"), QStringLiteral("Copia (3) de X")}) {
        QDomDocument documento = Xml::readEnciphered(Almacen::RutaFichero(copia));
        const auto solicitud = FicheroDatos::GetSolicitud(documento);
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
    escribir(folder.file(QStringLiteral("Sol·licituds/Trencada.vrk")), "not an enciphered application");
    EXPECT_THROW(Almacen::Duplicar(QStringLiteral("Trencada")), EAppError);
    EXPECT_FALSE(Almacen::Existe(QStringLiteral("Copia de Trencada")));
}

TEST_F(AlmacenTest, RenameMovesFileAndFolderAndRefusesAnExistingName)
{
    crearPresentada(QStringLiteral("Vell"));
    Almacen::Crear(QStringLiteral("Altre"));
    EXPECT_THROW(Almacen::Renombrar(QStringLiteral("Vell"), QStringLiteral("altre")), EAppError);
    Almacen::Renombrar(QStringLiteral("Vell"), QStringLiteral("Nou"));
    EXPECT_FALSE(QFile::exists(Almacen::RutaFichero(QStringLiteral("Vell"))));
    EXPECT_FALSE(QFile::exists(Almacen::RutaCarpeta(QStringLiteral("Vell"))));
    EXPECT_EQ(leer(Almacen::RutaCarpeta(QStringLiteral("Nou")) + QStringLiteral("/memoria.pdf")), QByteArray("%PDF-1.4"));
    EXPECT_EQ(Almacen::ComprobarVersionSolicitud(QStringLiteral("Nou")), 0);
}

TEST_F(AlmacenTest, DeletingOneApplicationLeavesEveryOtherUntouched)
{
    crearPresentada(QStringLiteral("A"));
    crearPresentada(QStringLiteral("AB"));
    const QByteArray before = leer(Almacen::RutaFichero(QStringLiteral("AB")));
    EXPECT_TRUE(Almacen::Eliminar(QStringLiteral("A")));
    EXPECT_FALSE(QFile::exists(Almacen::RutaFichero(QStringLiteral("A"))));
    EXPECT_FALSE(QFile::exists(Almacen::RutaCarpeta(QStringLiteral("A"))));
    EXPECT_EQ(leer(Almacen::RutaFichero(QStringLiteral("AB"))), before);
    EXPECT_TRUE(QFile::exists(Almacen::RutaCarpeta(QStringLiteral("AB")) + QStringLiteral("/memoria.pdf")));
    EXPECT_FALSE(Almacen::Eliminar(QStringLiteral("A")));
}

TEST_F(AlmacenTest, ListsOnlyTheStoresOwnFiles)
{
    Almacen::Crear(QStringLiteral("B"));
    Almacen::Crear(QStringLiteral("A"));
    escribir(Almacen::RutaCarpeta(QStringLiteral("A")) + QStringLiteral("/amagada.vrk"), "x");
    QStringList noms;
    for (const auto &entrada : Almacen::Listar())
        noms << entrada.nombre;
    EXPECT_EQ(noms, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

TEST_F(AlmacenTest, ImportCopiesTheFolderBesideWithoutFollowingLinks)
{
    const QString fora = folder.makeFolder(QStringLiteral("fora"));
    Almacen::Crear(QStringLiteral("Font"));
    QFile::copy(Almacen::RutaFichero(QStringLiteral("Font")), fora + QStringLiteral("/Importada.vrk"));
    escribir(fora + QStringLiteral("/Importada/doc.pdf"), "pdf");
    escribir(folder.file(QStringLiteral("secret.txt")), "secret");
    ASSERT_TRUE(QFile::link(folder.file(QStringLiteral("secret.txt")), fora + QStringLiteral("/Importada/enllac")));

    Almacen::Importar(fora + QStringLiteral("/Importada.vrk"), QStringLiteral("Importada"));
    EXPECT_EQ(Almacen::ComprobarVersionSolicitud(QStringLiteral("Importada")), 0);
    EXPECT_EQ(leer(Almacen::RutaCarpeta(QStringLiteral("Importada")) + QStringLiteral("/doc.pdf")), QByteArray("pdf"));
    EXPECT_FALSE(QFileInfo::exists(Almacen::RutaCarpeta(QStringLiteral("Importada")) + QStringLiteral("/enllac")));
}

} // namespace
