// What the program creates after start is its user's only, including what the outside programs
// it starts create.
#include "core/FileIO.h"
#include "core/Permisos.h"
#include "core/TCrypto.h"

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

} // namespace
