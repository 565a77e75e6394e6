/*
 * Checks that the help pages the build ships load with some text. It covers every help context of
 * the form catalogue and the capital dialog, the form's help buttons, the empty jobs fields when
 * entered, and the presentation, connection-settings and main web help. The fixture copies the
 * shipped help folder into a temporary program folder. paginaDeContexto loads a page straight from
 * its context number. esperarAyuda queues a handler on the scripted prompt that checks the next
 * help dialog and accepts it, and each test then expects that queue to be empty.
 */
#include "TempProgramFolder.h"
#include "core/ProgramFolder.h"
#include "core/TCrypto.h"
#include "core/Configuracion.h"
#include "fakes/ScriptedPrompt.h"
#include "form/Catalogo.h"
#include "form/TFMRQTCoop.h"
#include "form/dialogs/TFCapital.h"
#include "framework/FieldFocus.h"
#include "framework/TKWEditEx.h"
#include "shell/TFAjudaWeb.h"
#include "shell/TFAyuda00.h"
#include "submission/TFConexionInternet.h"
#include "submission/TFPresentar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A program folder holding the help pages the build ships, and nothing else of the program's.
class PaginasAyuda : public testing::Test
{
protected:
    PaginasAyuda()
    {
        // Only plain files of the shipped folder are copied; subfolders are skipped.
        const QDir enviadas(QStringLiteral(TAVEX_DIST_DIR "/Ajuda"));
        carpeta.makeFolder(QStringLiteral("Ajuda"));
        for (const QString &pagina : enviadas.entryList(QDir::Files))
            QFile::copy(enviadas.filePath(pagina), carpeta.file(QStringLiteral("Ajuda/") + pagina));
    }

    // The help window that the next help opens: its page must say something.
    void esperarAyuda(const QString &quien)
    {
        // The handler stands in for showing the next dialog, and its return value is what that
        // dialog reports, so the help window ends as accepted.
        prompt.dialogs.push_back([quien](QDialog *d) {
            auto *ayuda = qobject_cast<TFAyuda00 *>(d);
            EXPECT_NE(ayuda, nullptr) << quien.toStdString();
            if (ayuda)
                EXPECT_FALSE(ayuda->view()->toPlainText().trimmed().isEmpty()) << quien.toStdString();
            return int(QDialog::Accepted);
        });
    }

    // The page a help context names, loaded as the help window loads it.
    static QString paginaDeContexto(int contexto)
    {
        TFAyuda00 ayuda;
        // The context number builds the file name, so context 12 loads "ajuda12.rvf".
        ayuda.CargarAyuda(200, 300, QStringLiteral("ajuda%1.rvf").arg(contexto));
        return ayuda.view()->toPlainText().trimmed();
    }

    TempProgramFolder carpeta;
    ScriptedPrompt prompt;
};

TEST_F(PaginasAyuda, EveryHelpContextOfTheFormAndItsDialogsHasAPage)
{
    for (const Catalogo::Elemento &elemento : Catalogo::elementos()) {
        // A zero context means the element has no help, so it is skipped.
        if (elemento.ayuda)
            EXPECT_FALSE(paginaDeContexto(elemento.ayuda).isEmpty()) << elemento.nombre;
    }
    TFCapital capital;
    for (const TKWEditEx *campo : capital.findChildren<TKWEditEx *>()) {
        if (campo->HelpContext())
            EXPECT_FALSE(paginaDeContexto(campo->HelpContext()).isEmpty()) << campo->objectName().toStdString();
    }
}

// The duration is computed in years; its page and the pages of the two dates it comes from say so.
TEST_F(PaginasAyuda, TheDurationAndItsDatesAreExplainedInYears)
{
    for (const char *nombre : {"projdurada", "dadgfini", "dadgffin"}) {
        const QString pagina = paginaDeContexto(Catalogo::buscar(nombre)->ayuda);
        EXPECT_TRUE(pagina.contains(QStringLiteral(" en anys"))) << nombre << ": " << pagina.toStdString();
        EXPECT_FALSE(pagina.contains(QStringLiteral("mesos"))) << nombre << ": " << pagina.toStdString();
    }
}

TEST_F(PaginasAyuda, EveryHelpButtonOfTheFormOpensItsPage)
{
    const std::unique_ptr<TFMRQTCoop> formulario(CrearFMRQTCoop());
    for (const Catalogo::Elemento &elemento : Catalogo::elementos()) {
        // Only buttons captioned "AJUDA" are treated as help buttons.
        if (elemento.tipo != Catalogo::Tipo::Boton || qstrcmp(elemento.texto, "AJUDA") != 0)
            continue;
        const QString nombre = QString::fromUtf8(elemento.nombre);
        esperarAyuda(nombre);
        formulario->findChild<QPushButton *>(nombre)->click();
        // Opening a help dialog consumes the queued handler, so a handler still queued means no
        // window opened. Clearing the queue keeps a leftover handler from answering the next
        // button.
        EXPECT_TRUE(prompt.dialogs.empty()) << "no help window for " << elemento.nombre;
        prompt.dialogs.clear();
    }
}

TEST_F(PaginasAyuda, EnteringAnEmptyJobsFieldShowsItsPage)
{
    const std::unique_ptr<TFMRQTCoop> formulario(CrearFMRQTCoop());
    for (const char *nombre : {"lloctreballinici", "lloctreballfin", "llocstreball1", "llocstreball2"}) {
        auto *campo = formulario->findChild<TKWEditEx *>(QString::fromLatin1(nombre));
        esperarAyuda(QString::fromLatin1(nombre));
        // Entering the field while it is empty is what opens its help; processEvents lets the
        // queued focus handling run before the check.
        FieldFocus::moveTo(campo);
        QCoreApplication::processEvents();
        EXPECT_TRUE(prompt.dialogs.empty()) << "no help window for " << nombre;
        prompt.dialogs.clear();
        // A field that holds a value opens nothing.
        campo->setText(QStringLiteral("3,00"));
        // Focus goes to the tab bar first, so the next move is a fresh entry into the field, and
        // this time no handler is queued.
        FieldFocus::moveTo(formulario->Paginas()->tabBar());
        FieldFocus::moveTo(campo);
        QCoreApplication::processEvents();
        // Leaving the field again means the next name's check starts from outside any field.
        FieldFocus::moveTo(formulario->Paginas()->tabBar());
    }
}

TEST_F(PaginasAyuda, ThePresentationAndConnectionSettingsHelpAndTheMainHelpHaveTheirPages)
{
    const std::unique_ptr<TFMRQTCoop> formulario(CrearFMRQTCoop());
    TFPresentar presentar(formulario.get());
    esperarAyuda(QStringLiteral("presentation"));
    presentar.findChild<QPushButton *>(QStringLiteral("BitBtn3"))->click();
    EXPECT_TRUE(prompt.dialogs.empty()) << "no help window for the presentation";

    // The connection dialog reads its settings from the encrypted configuration file, so a file
    // with the proxy off is written before the dialog is built.
    TCrypto().EncriptarStreamAFichero("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ini><proxy><activo>no</activo></proxy></ini>",
                                      Configuracion::Ruta());
    TFConexionInternet conexion;
    esperarAyuda(QStringLiteral("connection settings"));
    conexion.findChild<QPushButton *>(QStringLiteral("BitBtn3"))->click();
    EXPECT_TRUE(prompt.dialogs.empty()) << "no help window for the connection settings";

    TFAjudaWeb web;
    // Context 1 of the web help must also load some text.
    web.CargarAyudaWeb(1);
    EXPECT_FALSE(web.findChild<QTextBrowser *>()->toPlainText().trimmed().isEmpty());
}

} // namespace
