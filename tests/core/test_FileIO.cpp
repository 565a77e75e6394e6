// A write that fails says why, as the system said it, and keeps the old file whole.
#include "core/AppError.h"
#include "core/FileIO.h"

#include "EscrituraFallida.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using EscrituraFallida::Limite;

class FileIOTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                                          | QFile::ExeOther));
        FileIO::writeAtomically(antiguo, "l'antic, sencer");
        FileIO::writeAtomically(origen, QByteArray(64 * 1024, 'n'));
    }

    // What the write threw, or "" when it threw nothing.
    static QString mensaje(const std::function<void()> &operacion)
    {
        try {
            operacion();
        } catch (const EAppError &error) {
            return error.message();
        }
        return {};
    }

    // The folder holds the old file and the source only: no copy was left beside them.
    void esperarIntacto()
    {
        EXPECT_EQ(FileIO::readAll(antiguo), QByteArray("l'antic, sencer"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{QStringLiteral("antic.vrk"), QStringLiteral("origen.pdf")}));
    }

    QTemporaryDir dir;
    const QString antiguo = dir.filePath(QStringLiteral("antic.vrk"));
    const QString origen = dir.filePath(QStringLiteral("origen.pdf"));
    const QByteArray nuevo = QByteArray(64 * 1024, 'x');
};

TEST_F(FileIOTest, AWriteTheDiskRefusesNamesTheReasonAndKeepsTheOldFile)
{
    const struct
    {
        const char *caso;
        int numeroError;
        qint64 permitidos;
        const char *motivo;
    } casos[] = {
        {"full from the start", ENOSPC, 0, "el disc és ple"},
        {"filling on the way", ENOSPC, 10000, "el disc és ple"},
        {"over the user's quota", EDQUOT, 5000, "el disc és ple"},
        {"read-only", EROFS, 0, "el disc només es pot llegir"},
        {"failing", EIO, 100, "el disc no respon (error d'entrada i sortida)"},
    };
    for (const auto &caso : casos) {
        for (const bool copia : {false, true}) {
            SCOPED_TRACE(std::string(caso.caso) + (copia ? ", copy" : ", write"));
            QString error;
            {
                const EscrituraFallida::Disco disco(dir.path(), caso.numeroError, caso.permitidos);
                error = mensaje([&] { copia ? FileIO::copyPrivately(origen, antiguo) : FileIO::writeAtomically(antiguo, nuevo); });
            }
            EXPECT_EQ(error.toStdString(), QStringLiteral("No es pot escriure el fitxer %1: %2").arg(antiguo, QString::fromUtf8(caso.motivo)).toStdString());
            esperarIntacto();
        }
    }
}

// The system's own refusals, met in a child process: a file larger than the process may write,
// a folder the user may not write into.
TEST_F(FileIOTest, TheSystemsRefusalsAreNamedAndKeepTheOldFile)
{
    const QString cerrada = dir.filePath(QStringLiteral("tancada"));
    ASSERT_TRUE(QDir().mkdir(cerrada));
    const QString enCerrada = QDir(cerrada).filePath(QStringLiteral("dins.vrk"));
    FileIO::writeAtomically(enCerrada, "l'antic, sencer");
    ASSERT_TRUE(QFile::setPermissions(cerrada, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    // What is copied may be read by anyone: only the writing is refused.
    ASSERT_TRUE(QFile::setPermissions(origen, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));

    const struct
    {
        const char *caso;
        Limite limite;
        QString ruta;
        const char *motivo;
    } casos[] = {
        {"larger than the process may write", Limite::TamanyoFichero, antiguo, "el fitxer és més gran del que es pot escriure en aquest disc"},
        {"a folder without the right to write", Limite::SinPermisos, enCerrada, "no hi ha permís per escriure-hi"},
    };
    for (const auto &caso : casos) {
        for (const bool copia : {false, true}) {
            SCOPED_TRACE(std::string(caso.caso) + (copia ? ", copy" : ", write"));
            const QString error = EscrituraFallida::enHijo(caso.limite, [&] {
                copia ? FileIO::copyPrivately(origen, caso.ruta) : FileIO::writeAtomically(caso.ruta, nuevo);
            });
            EXPECT_EQ(error.toStdString(), QStringLiteral("No es pot escriure el fitxer %1: %2").arg(caso.ruta, QString::fromUtf8(caso.motivo)).toStdString());
            EXPECT_EQ(FileIO::readAll(caso.ruta), QByteArray("l'antic, sencer"));
            EXPECT_EQ(QDir(QFileInfo(caso.ruta).path()).entryList(QDir::Files | QDir::Hidden).size(), caso.ruta == antiguo ? 2 : 1);
        }
    }
}

// A link where the file goes is replaced by the file once it is whole, never written through; a
// write that fails leaves the link as it was.
TEST_F(FileIOTest, ALinkIsReplacedOnlyOnceTheFileIsWhole)
{
    const QString enlace = dir.filePath(QStringLiteral("enllac.vrk"));
    ASSERT_TRUE(QFile::link(antiguo, enlace));
    {
        const EscrituraFallida::Disco disco(dir.path(), ENOSPC, 100);
        EXPECT_EQ(mensaje([&] { FileIO::writeAtomically(enlace, nuevo); }).toStdString(),
                  QStringLiteral("No es pot escriure el fitxer %1: el disc és ple").arg(enlace).toStdString());
    }
    EXPECT_EQ(QFileInfo(enlace).symLinkTarget(), antiguo);
    EXPECT_EQ(FileIO::readAll(antiguo), QByteArray("l'antic, sencer"));

    FileIO::copyPrivately(origen, enlace);
    EXPECT_FALSE(QFileInfo(enlace).isSymLink());
    EXPECT_EQ(FileIO::readAll(enlace), QByteArray(64 * 1024, 'n'));
    EXPECT_EQ(FileIO::readAll(antiguo), QByteArray("l'antic, sencer"));
}

// A folder where the file goes stays, and is named as the reason.
TEST_F(FileIOTest, AFolderWhereTheFileGoesIsNamed)
{
    const QString carpeta = dir.filePath(QStringLiteral("carpeta.vrk"));
    ASSERT_TRUE(QDir().mkdir(carpeta));
    EXPECT_EQ(mensaje([&] { FileIO::writeAtomically(carpeta, nuevo); }).toStdString(),
              QStringLiteral("No es pot escriure el fitxer %1: hi ha una carpeta amb aquest nom").arg(carpeta).toStdString());
    EXPECT_TRUE(QFileInfo(carpeta).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

} // namespace
