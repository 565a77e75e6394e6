/*
 * Tests EscribirLog, which appends a timestamped entry to the enciphered log/log.bd in the program
 * folder. Each test starts from a fresh TempProgramFolder and deciphers the file with TCrypto to
 * compare the plain text. The cases cover creating the folder, appending, starting over past
 * kLongitudMaximaLog, leaving a file that will not decipher untouched, and failing when the folder
 * cannot be made.
 */
#include "checker/Log.h"
#include "core/TCrypto.h"
#include "QStringPrinter.h"
#include "TempProgramFolder.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The times are passed in, so the "dd/MM/yyyy hh:mm:ss: " prefix of each entry is known exactly.
const QDateTime kPrimera(QDate(2019, 2, 8), QTime(9, 5, 7));
const QDateTime kSegunda(QDate(2019, 12, 31), QTime(23, 59, 0));

class EscribirLogTest : public testing::Test
{
protected:
    QString ruta() const { return m_carpeta.file(QStringLiteral("log/log.bd")); }
    QByteArray contenido() const { return TCrypto().DesencriptarFicheroStream(ruta()); }

    TempProgramFolder m_carpeta;
};

TEST_F(EscribirLogTest, FirstEntryCreatesTheFolderAndHasNoLineBreak)
{
    ASSERT_TRUE(EscribirLog(QStringLiteral("Error en ObtenerRutaJava: cap"), kFicheroLog, kPrimera));

    EXPECT_EQ(contenido(), QByteArray("08/02/2019 09:05:07: Error en ObtenerRutaJava: cap"));
    // Enciphered: the salt and IV only add to the plain length.
    EXPECT_EQ(QFileInfo(ruta()).size(), contenido().size() + TCrypto::kHeaderSize);
}

TEST_F(EscribirLogTest, LaterEntriesAreAppendedAfterCarriageReturnLineFeed)
{
    ASSERT_TRUE(EscribirLog(QStringLiteral("primera"), kFicheroLog, kPrimera));
    ASSERT_TRUE(EscribirLog(QStringLiteral("segona · è"), kFicheroLog, kSegunda));

    // Entries are joined by CRLF, and each non-ASCII character of the entry comes out as a single
    // byte.
    EXPECT_EQ(contenido(), QByteArray("08/02/2019 09:05:07: primera\r\n31/12/2019 23:59:00: segona \xB7 \xE8"));
}

TEST_F(EscribirLogTest, ALogPastTheLimitStartsOver)
{
    struct Caso {
        qsizetype longitud;
        bool seConserva;
    };
    // At exactly kLongitudMaximaLog bytes the old text is kept; one byte more and the log holds
    // only the new entry.
    for (const Caso caso : {Caso{kLongitudMaximaLog, true}, Caso{kLongitudMaximaLog + 1, false}}) {
        const QByteArray antiguo(caso.longitud, 'x');
        TCrypto().EncriptarStreamAFichero(antiguo, m_carpeta.makeFolder(QStringLiteral("log")) + QStringLiteral("/log.bd"));

        ASSERT_TRUE(EscribirLog(QStringLiteral("nova"), kFicheroLog, kPrimera));

        const QByteArray entrada("08/02/2019 09:05:07: nova");
        EXPECT_EQ(contenido(), caso.seConserva ? antiguo + "\r\n" + entrada : entrada) << caso.longitud;
    }
}

TEST_F(EscribirLogTest, ALogThatDoesNotDecipherIsLeftAsItWas)
{
    const QString carpeta = m_carpeta.makeFolder(QStringLiteral("log"));
    QFile danyat(carpeta + QStringLiteral("/log.bd"));
    ASSERT_TRUE(danyat.open(QIODevice::WriteOnly));
    danyat.write("0123456789");
    danyat.close();

    // EscribirLog returns false instead of replacing content it cannot decipher.
    EXPECT_FALSE(EscribirLog(QStringLiteral("nova"), kFicheroLog, kPrimera));

    QFile llegit(ruta());
    ASSERT_TRUE(llegit.open(QIODevice::ReadOnly));
    EXPECT_EQ(llegit.readAll(), QByteArray("0123456789"));
}

TEST_F(EscribirLogTest, AFolderThatCannotBeMadeGivesFalse)
{
    // A file where the log folder should be.
    QFile estorb(m_carpeta.file(QStringLiteral("log")));
    ASSERT_TRUE(estorb.open(QIODevice::WriteOnly));
    estorb.close();

    // A file named "log" blocks the folder, so the entry cannot be written and the call reports
    // false.
    EXPECT_FALSE(EscribirLog(QStringLiteral("nova"), kFicheroLog, kPrimera));
}

} // namespace
