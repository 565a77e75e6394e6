/*
 * Checks that Sistema::LeerFichero returns every byte of a file and, for a missing file or a
 * folder, throws EAppError naming the path.
 */
#include "core/AppError.h"
#include "core/Sistema.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(LeerFichero, GivesEveryByteOfTheFile)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("Sol·licitud.bin"));
    // A zero byte, CR LF and 0xFF, repeated to 30000 bytes, catch a reader that stops early or
    // converts line ends.
    const QByteArray contenido = QByteArray("a\0b\r\n\xff", 6).repeated(5000);
    QFile fichero(ruta);
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.write(contenido);
    fichero.close();

    EXPECT_EQ(Sistema::LeerFichero(ruta), contenido);
}

TEST(LeerFichero, UnreadablePathsNameThePathInTheError)
{
    QTemporaryDir carpeta;
    for (const QString &ruta : {carpeta.filePath(QStringLiteral("no existeix.txt")), carpeta.path()}) {
        try {
            Sistema::LeerFichero(ruta);
            ADD_FAILURE() << "no error for " << ruta.toStdString();
        } catch (const EAppError &error) {
            EXPECT_EQ(error.message(), QStringLiteral("Error leyendo archivo: ") + ruta);
        }
    }
}

} // namespace
