/*
 * Tests the report attached to an application form: the check on opening that the named file is in
 * the application folder, opening it for viewing, and attaching a new one. One fixture saves an
 * application whose report field names an empty file in its folder. The other registers the Java
 * tools, opens a new application, and answers the file dialog through prompt.fileNames before it
 * clicks the attach button. Results are read from the fake environment's entries and its show and
 * hide counters, from prompt messages, from the field's text and from the folder's listing.
 */
#include "HerramientasJava.h"
#include "PermisosPrueba.h"
#include "SolicitudesPrueba.h"
#include "core/FileIO.h"
#include "fakes/FakeRegistro.h"
#include "fakes/UrlRecorder.h"
#include "form/Adjunto.h"
#include "framework/TKWEditEx.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace {

// An application whose report field names "memoria.pdf", saved, with the file in its folder.
class AdjuntoGuardado : public SolicitudesPrueba
{
protected:
    AdjuntoGuardado()
    {
        crearSolicitud();
        // The application folder is "Sol·licituds/" plus kNombre under the test folder, and the
        // report is created empty there, since the check on opening only looks at whether the file
        // is present.
        carpetaSolicitud = carpeta.makeFolder(QStringLiteral("Sol·licituds/") + kNombre);
        informe = QDir(carpetaSolicitud).filePath(QStringLiteral("memoria.pdf"));
        QFile fichero(informe);
        EXPECT_TRUE(fichero.open(QIODevice::WriteOnly));
        fichero.close();
        TFMRQTCoop *formulario = abrir();
        // The application is saved with the field set and the form closed, and the environment is
        // then cleared, so each test starts from a stored application with no entries and zero
        // counters.
        formulario->findChild<TKWEditEx *>(QStringLiteral("ruta"))->setText(QStringLiteral("memoria.pdf"));
        formulario->GuardarSolicitud();
        formulario->close();
        procesarBorrados();
        entorno.Limpiar();
    }

    QString carpetaSolicitud;
    QString informe;
};

TEST_F(AdjuntoGuardado, OpeningChecksTheReportAndShowsTheListOnlyWhenItIsMissing)
{
    abrir();
    // A present report adds no entry and never shows the list, but the list is still hidden at
    // least once.
    EXPECT_TRUE(entorno.entradas.isEmpty());
    EXPECT_EQ(entorno.mostrada, 0);
    EXPECT_GE(entorno.ocultada, 1);

    // With the file removed, reopening adds exactly one entry, which names the file and the "ruta"
    // control, and shows the list once.
    ASSERT_TRUE(QFile::remove(informe));
    abrir();
    const QList<FakeEntornoSolicitud::Entrada> esperadas{
        {kNombre, QStringLiteral("El arxiu memoria.pdf no es troba al directori de treball."), QStringLiteral("ruta")}};
    EXPECT_EQ(entorno.entradas, esperadas);
    EXPECT_EQ(entorno.mostrada, 1);
}

TEST_F(AdjuntoGuardado, ViewingAMissingReportWarns)
{
    ASSERT_TRUE(QFile::remove(informe));
    TFMRQTCoop *formulario = abrir();
    formulario->findChild<QAbstractButton *>(QStringLiteral("bt_visor"))->click();
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("L'arxiu a adjuntat no existeix.")});
}

// "Visualitzar arxiu" hands the desktop only a PDF that lies in the application's own folder.
TEST_F(AdjuntoGuardado, ViewingOpensOnlyAPdfOfTheApplicationFolder)
{
    // A PDF outside the folder is reached through the symlink enllac.pdf inside it, and it must be
    // refused as well.
    QTemporaryDir fuera;
    const QString pdfFuera = QDir(fuera.path()).filePath(QStringLiteral("fora.pdf"));
    FileIO::writeAtomically(pdfFuera, "%PDF-1.4\n");
    const QDir carpetaDe(carpetaSolicitud);
    FileIO::writeAtomically(informe, "%PDF-1.4\n");
    // These cover an upper-case extension, which is accepted, PDF content under a non-pdf name,
    // and a pdf name with non-PDF content; both of the last two are refused.
    FileIO::writeAtomically(carpetaDe.filePath(QStringLiteral("MEMORIA2.PDF")), "%PDF-1.7\n");
    FileIO::writeAtomically(carpetaDe.filePath(QStringLiteral("executa.sh")), "%PDF-1.4\n");
    FileIO::writeAtomically(carpetaDe.filePath(QStringLiteral("script.pdf")), "#!/bin/sh\n");
    ASSERT_TRUE(QFile::link(pdfFuera, carpetaDe.filePath(QStringLiteral("enllac.pdf"))));

    const QString refusal = QStringLiteral("L'arxiu adjuntat no és un fitxer PDF de la carpeta de la sol·licitud.");
    // A null abre means the click must give the refusal and open nothing.
    const struct {
        const char *ruta;
        const char *abre;
    } casos[] = {
        {"memoria.pdf", "memoria.pdf"},
        {"MEMORIA2.PDF", "MEMORIA2.PDF"},
        {"executa.sh", nullptr},
        {"script.pdf", nullptr},
        {"enllac.pdf", nullptr},
    };
    TFMRQTCoop *formulario = abrir();
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.ruta);
        // A fresh recorder for each case, so opened holds only the URLs from this click.
        UrlRecorder escritorio;
        prompt.messages.clear();
        formulario->findChild<TKWEditEx *>(QStringLiteral("ruta"))->setText(QString::fromUtf8(caso.ruta));
        formulario->findChild<QAbstractButton *>(QStringLiteral("bt_visor"))->click();
        if (caso.abre) {
            EXPECT_TRUE(prompt.messages.isEmpty());
            EXPECT_EQ(escritorio.opened, QList<QUrl>{QUrl::fromLocalFile(carpetaDe.filePath(QString::fromUtf8(caso.abre)))});
        } else {
            EXPECT_EQ(prompt.messages, QStringList{refusal});
            EXPECT_TRUE(escritorio.opened.isEmpty());
        }
    }
}

// The user's own folder of reports, and the form of a new application, attaching from it.
class AdjuntarInforme : public SolicitudesPrueba
{
protected:
    AdjuntarInforme()
    {
        instalarHerramientasJava(carpeta.path());
        registro.RegistrarJava(QStringLiteral(TAVEX_JAVA));
        crearSolicitud();
        formulario = abrir();
    }

    // Writes a real one-page PDF, with its own name drawn as text, into the user's folder; the
    // file is finished when the painter and writer are destroyed on return.
    QString pdf(const QString &nombre) const
    {
        const QString ruta = QDir(usuario.path()).filePath(nombre);
        QPdfWriter escritor(ruta);
        QPainter pintor(&escritor);
        pintor.drawText(100, 100, nombre);
        return ruta;
    }

    // The content is written first, then the file is grown with resize when tamano is larger, so a
    // size such as kTamanoMaximo is reached without writing that many bytes.
    QString fichero(const QString &nombre, qint64 tamano, const QByteArray &contenido = {}) const
    {
        QFile f(QDir(usuario.path()).filePath(nombre));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        if (tamano > contenido.size())
            EXPECT_TRUE(f.resize(tamano));
        return f.fileName();
    }

    void adjuntar(const QString &ruta)
    {
        // The queued path is what the file dialog returns, and an empty path stands for a
        // cancelled choice.
        prompt.fileNames.push_back(ruta);
        formulario->findChild<QAbstractButton *>(QStringLiteral("bt_ruta"))->click();
    }

    QString ruta() const { return formulario->findChild<TKWEditEx *>(QStringLiteral("ruta"))->text(); }
    QStringList enLaCarpeta() const
    {
        return QDir(carpeta.file(QStringLiteral("Sol·licituds/") + kNombre)).entryList(QDir::Files);
    }

    QTemporaryDir usuario;
    FakeRegistro registro;
    TFMRQTCoop *formulario = nullptr;
};

TEST_F(AdjuntarInforme, AReadablePdfIsCopiedUnderItsCleanNameAndSaved)
{
    // The copied name drops accents, blanks and brackets but keeps the extension, so "Memòria
    // projecte (2a).pdf" becomes "Memoriaprojecte2a.pdf".
    adjuntar(pdf(QStringLiteral("Memòria projecte (2a).pdf")));
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("Fitxer adjuntat correctament.")});
    EXPECT_EQ(ruta(), QStringLiteral("Memoriaprojecte2a.pdf"));
    EXPECT_EQ(enLaCarpeta(), QStringList{QStringLiteral("Memoriaprojecte2a.pdf")});
    // The window must be enabled again after attaching.
    EXPECT_TRUE(formulario->SinCambios()) << "the application was saved with its report";
    EXPECT_TRUE(formulario->window()->isEnabled());

    // A second report replaces the first, whose file the save removes.
    adjuntar(pdf(QStringLiteral("Àrea d'actuació.PDF")));
    // Here ".PDF" keeps its upper case, and "Àrea d'actuació" loses its accents and apostrophe.
    EXPECT_EQ(ruta(), QStringLiteral("Areadactuacio.PDF"));
    EXPECT_EQ(enLaCarpeta(), QStringList{QStringLiteral("Areadactuacio.PDF")});
}

// The report's copy in the application folder is the user's only, whatever the chosen file's mode.
TEST_F(AdjuntarInforme, TheReportsCopyIsTheOwnersOnly)
{
    const QString elegido = pdf(QStringLiteral("memoria.pdf"));
    PermisosPrueba::abiertoATodos(elegido);
    adjuntar(elegido);
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("Fitxer adjuntat correctament.")});
    PermisosPrueba::esperarSoloPropietario(carpeta.file(QStringLiteral("Sol·licituds/") + kNombre + QStringLiteral("/memoria.pdf")));
}

TEST_F(AdjuntarInforme, RefusedFilesLeaveTheFieldAndTheFolderAsTheyWere)
{
    // A valid report goes in first, so that each refusal can be shown to leave it in place.
    adjuntar(pdf(QStringLiteral("memoria.pdf")));
    prompt.messages.clear();
    const std::pair<QString, QString> casos[] = {
        {fichero(QStringLiteral("memoria.txt"), 10), QStringLiteral("El fitxer que desitja adjuntar no és un fitxer PDF.")},
        {fichero(QStringLiteral("gran.pdf"), qint64(Adjunto::kTamanoMaximo) + 1), QStringLiteral("El fitxer adjuntat és més gran de 15 Mb.")},
        // At the limit the size passes and the content is judged.
        {fichero(QStringLiteral("limit.pdf"), Adjunto::kTamanoMaximo), QStringLiteral("El fitxer PDF seleccionat no és vàlid")},
        {fichero(QStringLiteral("fals.pdf"), 0, "no és un pdf"), QStringLiteral("El fitxer PDF seleccionat no és vàlid")},
        {pdf(QStringLiteral("memòria.pdf")), QStringLiteral("El fitxer ja existeix a la carpeta de l'aplicació.")},
    };
    for (const auto &[elegido, mensaje] : casos) {
        adjuntar(elegido);
        EXPECT_EQ(prompt.messages, QStringList{mensaje}) << elegido.toStdString();
        prompt.messages.clear();
        EXPECT_EQ(ruta(), QStringLiteral("memoria.pdf"));
        EXPECT_EQ(enLaCarpeta(), QStringList{QStringLiteral("memoria.pdf")});
        EXPECT_TRUE(formulario->window()->isEnabled());
    }
}

TEST_F(AdjuntarInforme, CancellingTheChoiceDoesNothing)
{
    // Cancelling gives no message and leaves the field empty.
    adjuntar(QString());
    EXPECT_TRUE(prompt.messages.isEmpty());
    EXPECT_EQ(ruta(), QString());
}

} // namespace
