/*
 * Tests the attachment helpers: how a report's file name is cleaned, how its size is read, and how
 * an external Java tool decides whether a PDF is readable. The fixture finds a java executable on
 * the path, writes one-page PDFs with QPdfWriter into a temporary user folder, and installs the
 * Java tools into a separate temporary program folder. Each tool case checks the verdict and then
 * lists the user folder, so any scratch copy the check leaves behind, or any of the user's own
 * files it removes, fails the test.
 */
#include "form/Adjunto.h"

#include "EntornoSinUtf8.h"
#include "HerramientasJava.h"
#include "TempProgramFolder.h"
#include "core/AppError.h"
#include "core/Procesos.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Adjunto, CleanNamesKeepPlainLettersDigitsAndTheExtension)
{
    // Accented vowels keep their base letter, while spaces, punctuation and letters such as ñ, Ç
    // and circumflex vowels are dropped; only the last dot stays, so "informe.final.pdf" becomes
    // "informefinal.pdf", "âêîôû.pdf" becomes just ".pdf", and a name with no dot is kept as it
    // is.
    const std::pair<const char *, const char *> casos[] = {
        {"Memòria projecte (2a).pdf", "Memoriaprojecte2a.pdf"},
        {"Àrea d'actuació.PDF", "Areadactuacio.PDF"},
        {"ÈÍÓÚ àéíóú äëïöü.pdf", "EIOUaeiouaeiou.pdf"},
        {"Niño_Çaça 2019.pdf", "Nioaa2019.pdf"},
        {"âêîôû.pdf", ".pdf"},
        {"informe.final.pdf", "informefinal.pdf"},
        {"pdf", "pdf"},
    };
    for (const auto &[nombre, limpio] : casos)
        EXPECT_EQ(Adjunto::LimpiarNombre(QString::fromUtf8(nombre)), QString::fromUtf8(limpio)) << nombre;
}

TEST(Adjunto, SizesAreReadUpToTheLimitAndNeverWrapRound)
{
    QTemporaryDir carpeta;
    // Makes a file of the requested size in the temporary folder and returns its path; the QFile
    // is closed when the lambda returns, before the size is read.
    const auto conTamano = [&](const QString &nombre, qint64 tamano) {
        QFile fichero(carpeta.filePath(nombre));
        EXPECT_TRUE(fichero.open(QIODevice::WriteOnly));
        EXPECT_TRUE(fichero.resize(tamano)); // sparse: no real disk use
        return fichero.fileName();
    };
    // A file of exactly kTamanoMaximo bytes reads back unchanged, so the limit itself is not
    // clamped.
    EXPECT_EQ(Adjunto::TamanoFichero(conTamano(QStringLiteral("limite.pdf"), Adjunto::kTamanoMaximo)), Adjunto::kTamanoMaximo);
    EXPECT_EQ(Adjunto::TamanoFichero(conTamano(QStringLiteral("vacio.pdf"), 0)), 0u);
    // 4 GB and one byte would read as 1 byte in 32 bits: it must stay too large.
    EXPECT_EQ(Adjunto::TamanoFichero(conTamano(QStringLiteral("enorme.pdf"), (qint64(1) << 32) + 1)), Adjunto::kTamanoIlegible - 1);
    // A missing file gives kTamanoIlegible, one above the value an oversized file is clamped to,
    // so a caller can tell "too large" from "cannot be read".
    EXPECT_EQ(Adjunto::TamanoFichero(carpeta.filePath(QStringLiteral("no-existeix.pdf"))), Adjunto::kTamanoIlegible);
}

class AdjuntoHerramienta : public testing::Test
{
protected:
    void SetUp() override
    {
        java = QStandardPaths::findExecutable(QStringLiteral("java"));
        // Every fixture test needs a real Java runtime, so a missing one stops each test here
        // instead of failing later inside the check.
        ASSERT_FALSE(java.isEmpty()) << "the Java runtime is installed by the project's scripts";
    }

    QString pdfDeUnaPagina(const QString &nombre) const
    {
        const QString ruta = usuario.filePath(nombre);
        QPdfWriter escritor(ruta);
        QPainter pintor(&escritor);
        pintor.drawText(100, 100, QStringLiteral("Memòria del projecte"));
        return ruta;
    }

    QStringList ficherosDelUsuario() const { return QDir(usuario.path()).entryList(QDir::Files); }

    QString java;
    QTemporaryDir usuario; // the folder the user picks the report from
    QTemporaryDir programa;
    // Members are initialised in declaration order, so programa already exists when the tools are
    // installed into its path.
    const QString carpetaJava = instalarHerramientasJava(programa.path());
};

TEST_F(AdjuntoHerramienta, AReadablePdfPassesAndNothingIsLeftBesideIt)
{
    const QString ruta = pdfDeUnaPagina(QStringLiteral("memoria.pdf"));
    // A file of the user's with the name of a scratch copy must survive the check.
    QFile propio(usuario.filePath(QStringLiteral("pdf_memoria.pdf")));
    ASSERT_TRUE(propio.open(QIODevice::WriteOnly));
    propio.write("del usuari");
    propio.close();

    // The tool check and PDFLegible are both expected to accept the same file.
    EXPECT_TRUE(Adjunto::ComprobarConHerramienta(java, carpetaJava, ruta));
    EXPECT_TRUE(Adjunto::PDFLegible(ruta));
    // QDir::entryList sorts by name by default, so the expected list is in a fixed order.
    EXPECT_EQ(ficherosDelUsuario(), (QStringList{QStringLiteral("memoria.pdf"), QStringLiteral("pdf_memoria.pdf")}));
    ASSERT_TRUE(propio.open(QIODevice::ReadOnly));
    EXPECT_EQ(propio.readAll(), QByteArray("del usuari"));
}

// Without a UTF-8 locale a report named with accents is judged as the same file under a plain
// name, and its scratch copies go too.
TEST_F(AdjuntoHerramienta, AnAccentedNamePassesWithoutAUtf8Locale)
{
    // The guard is held for the whole test, so both names are checked without a UTF-8 locale.
    const EntornoSinUtf8 entorno;
    for (const QString &nombre : {QStringLiteral("memoria xref.pdf"), QStringLiteral("Memòria xref.pdf")}) {
        SCOPED_TRACE(nombre.toStdString());
        EXPECT_TRUE(Adjunto::ComprobarConHerramienta(java, carpetaJava, pdfDeUnaPagina(nombre)));
    }
    QStringList quedan = ficherosDelUsuario();
    // An explicit sort orders by code point, so "Memòria" ('M') comes before "memoria" ('m').
    quedan.sort();
    EXPECT_EQ(quedan, (QStringList{QStringLiteral("Memòria xref.pdf"), QStringLiteral("memoria xref.pdf")}));
}

TEST_F(AdjuntoHerramienta, AFileThatIsNoPdfFails)
{
    const QString ruta = usuario.filePath(QStringLiteral("fals.pdf"));
    QFile fals(ruta);
    ASSERT_TRUE(fals.open(QIODevice::WriteOnly));
    fals.write("això no és un PDF");
    fals.close();
    EXPECT_FALSE(Adjunto::ComprobarConHerramienta(java, carpetaJava, ruta));
    EXPECT_FALSE(Adjunto::PDFLegible(ruta));
    EXPECT_EQ(ficherosDelUsuario(), QStringList{QStringLiteral("fals.pdf")});
}

TEST_F(AdjuntoHerramienta, ACheckerThatLeavesNoReportHasNotPassedTheFile)
{
    const QString ruta = pdfDeUnaPagina(QStringLiteral("memoria.pdf"));
    // /bin/true exits successfully but writes no report, which counts as a failed check; a program
    // path that does not exist throws EAppError instead of returning false.
    EXPECT_FALSE(Adjunto::ComprobarConHerramienta(QStringLiteral("/bin/true"), carpetaJava, ruta));
    EXPECT_THROW(Adjunto::ComprobarConHerramienta(usuario.filePath(QStringLiteral("no-java")), carpetaJava, ruta), EAppError);
}

// A checker that never ends is stopped at the setting's limit; the user's file stays as it was.
TEST_F(AdjuntoHerramienta, ACheckerPastTheTimeLimitIsStoppedWithAClearError)
{
    // The limit file written into a temporary program folder sets the external tool's time limit
    // to 1 second, the "(1 s)" quoted in the expected message.
    TempProgramFolder carpeta;
    QFile limite(carpeta.file(QString::fromLatin1(Procesos::kFicheroLimite)));
    ASSERT_TRUE(limite.open(QIODevice::WriteOnly));
    limite.write("1\n");
    limite.close();
    const QString penjat = carpeta.file(QStringLiteral("java-penjat"));
    QFile guion(penjat);
    ASSERT_TRUE(guion.open(QIODevice::WriteOnly));
    // The script replaces itself with sleep through exec, so the process that is stopped at the
    // limit is the sleep itself.
    guion.write("#!/bin/sh\nexec sleep 600\n");
    guion.close();
    // The script is launched directly, so it must carry the owner's execute permission.
    ASSERT_TRUE(guion.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString ruta = pdfDeUnaPagina(QStringLiteral("memoria.pdf"));

    try {
        Adjunto::ComprobarConHerramienta(penjat, carpetaJava, ruta);
        // ADD_FAILURE records the failure without leaving the test, so the folder check below
        // still runs.
        ADD_FAILURE() << "no error";
    } catch (const EAppError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("L'eina externa no ha acabat dins del temps permès (1 s) i s'ha aturat. Torneu-ho a provar."));
    }
    EXPECT_EQ(ficherosDelUsuario(), QStringList{QStringLiteral("memoria.pdf")});
}

} // namespace
