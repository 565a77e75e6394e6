// What the program creates after start is its user's only, including what the outside programs
// it starts create.
#include "core/AppError.h"
#include "core/FileIO.h"
#include "core/Permisos.h"
#include "core/TCrypto.h"

#include "PermisosPrueba.h"
#include "TempProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

constexpr QFile::Permissions kAjenos = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                     | QFile::WriteOther | QFile::ExeOther;

// Puts the process's creation mask back after the test.
class MascaraGuardada
{
public:
    MascaraGuardada() : m_anterior(::umask(0022)) {}
    ~MascaraGuardada() { ::umask(m_anterior); }

private:
    mode_t m_anterior;
};

TEST(Permisos, FilesAndFoldersCreatedAfterStartAreTheOwnersOnly)
{
    const MascaraGuardada mascara;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Permisos::SoloPropietario();

    FileIO::writeAtomically(dir.filePath(QStringLiteral("solicitud.xml")), "<a/>");
    TCrypto(QByteArray(50, 'k')).EncriptarStreamAFichero("dades", dir.filePath(QStringLiteral("conf.bd")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Sol·licituds/Prova")));
    // An outside program started afterwards inherits the rule.
    QProcess eina;
    eina.setWorkingDirectory(dir.path());
    eina.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo x > pagina.xml && mkdir temporals")});
    ASSERT_TRUE(eina.waitForFinished(60000));

    const struct
    {
        const char *ruta;
        QFile::Permissions propios;
    } casos[] = {
        {"solicitud.xml", QFile::ReadOwner | QFile::WriteOwner},
        {"conf.bd", QFile::ReadOwner | QFile::WriteOwner},
        {"pagina.xml", QFile::ReadOwner | QFile::WriteOwner},
        {"Sol·licituds", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner},
        {"Sol·licituds/Prova", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner},
        {"temporals", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner},
    };
    for (const auto &caso : casos) {
        const QFileInfo info(dir.filePath(QString::fromUtf8(caso.ruta)));
        ASSERT_TRUE(info.exists()) << caso.ruta;
        EXPECT_EQ(info.permissions() & kAjenos, QFile::Permissions()) << caso.ruta;
        EXPECT_EQ(info.permissions() & caso.propios, caso.propios) << caso.ruta;
    }
}

// A file the program writes or copies is its owner's only, whatever the mode of the file it
// replaces or copies (a report downloaded as 0644, an application exported earlier).
TEST(Permisos, WrittenAndCopiedFilesAreTheOwnersOnlyWhateverTheModeBefore)
{
    QTemporaryDir dir;
    const auto ruta = [&](const char *nombre) { return dir.filePath(QString::fromUtf8(nombre)); };
    for (const char *nombre : {"escrit.xml", "origen.pdf", "copia_sobre.pdf"}) {
        FileIO::writeAtomically(ruta(nombre), "abans");
        PermisosPrueba::abiertoATodos(ruta(nombre));
    }
    FileIO::writeAtomically(ruta("escrit.xml"), "<a/>");
    FileIO::copyPrivately(ruta("origen.pdf"), ruta("copia_nova.pdf"));
    FileIO::writeAtomically(ruta("origen.pdf"), "%PDF-1.4");
    PermisosPrueba::abiertoATodos(ruta("origen.pdf"));
    FileIO::copyPrivately(ruta("origen.pdf"), ruta("copia_sobre.pdf"));

    for (const char *nombre : {"escrit.xml", "copia_nova.pdf", "copia_sobre.pdf"})
        PermisosPrueba::esperarSoloPropietario(ruta(nombre));
    EXPECT_EQ(FileIO::readAll(ruta("copia_nova.pdf")), QByteArray("abans"));
    EXPECT_EQ(FileIO::readAll(ruta("copia_sobre.pdf")), QByteArray("%PDF-1.4"));
    // The source keeps its own mode: only what the program makes is changed.
    EXPECT_TRUE(QFileInfo(ruta("origen.pdf")).permissions().testFlag(QFile::ReadOther));
    EXPECT_THROW(FileIO::copyPrivately(ruta("no-existeix.pdf"), ruta("res.pdf")), EAppError);
    EXPECT_FALSE(QFileInfo::exists(ruta("res.pdf")));
}

// At start the folders that hold the applicant's data are closed to others when a build or an
// unpacked copy left them open; the other folders of the program folder stay as they are.
TEST(Permisos, TheDataFoldersAreClosedToOthersAtStart)
{
    const TempProgramFolder programa;
    const QStringList propias = {QStringLiteral("Sol·licituds"), QStringLiteral("PDF"), QStringLiteral("java/temporals"),
                                 QStringLiteral("log")};
    for (const QString &carpeta : propias + QStringList{QStringLiteral("Llistats"), QStringLiteral("java")})
        PermisosPrueba::abiertoATodos(programa.makeFolder(carpeta));

    Permisos::CerrarCarpetasPropias();

    for (const QString &carpeta : propias) {
        PermisosPrueba::esperarSoloPropietario(programa.file(carpeta));
        EXPECT_TRUE(QFileInfo(programa.file(carpeta)).permissions().testFlag(QFile::ExeOwner));
    }
    EXPECT_TRUE(QFileInfo(programa.file(QStringLiteral("Llistats"))).permissions().testFlag(QFile::ReadOther));
    EXPECT_TRUE(QFileInfo(programa.file(QStringLiteral("java"))).permissions().testFlag(QFile::ReadOther));

    // A folder the program has not made yet is not made here.
    QDir(programa.file(QStringLiteral("log"))).removeRecursively();
    Permisos::CerrarCarpetasPropias();
    EXPECT_FALSE(QFileInfo::exists(programa.file(QStringLiteral("log"))));
}

} // namespace
