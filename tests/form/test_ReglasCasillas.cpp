/*
 * Checks the check-box rules of the application form through the FormularioReglas fixture, whose
 * `prompt` answers questions and scripted dialogs in queue order and records every question and
 * message. The declaration tests run twice, once setting boxes from code and once clicking them,
 * so each rule must hold for both paths. A checked box shows its page and sets its flag field.
 * Hiding a page asks first, and only a Yes unchecks, empties and hides it. The attachment tests
 * use a temporary application folder and counted save calls to check what deleting the attachment
 * removes, saves and reports.
 */
#include "FormularioReglas.h"

#include <QDir>

namespace {

// Compared whole against `prompt.questions`, so any change to the wording breaks the tests that
// leave page 5.
const QString kPreguntaMateixes =
    QStringLiteral("Ha modificat la declaració de les ajudes rebudes/sol·licitades per a les mateixes despeses, això pot "
                   "afectar a les dades descrites al full adjunt, desitja continuar?");

// How a test changes a box: from code, or as the user clicking it.
enum class Mano { Codigo, Usuario };

// Each test of this fixture runs once per `Mano` value, so a rule tied only to user clicks or only
// to state changes fails one of the runs.
class CasillaDeclaracion : public FormularioReglas, public testing::WithParamInterface<Mano>
{
protected:
    // Under `Usuario` a click toggles the box, so it clicks only when the state differs;
    // `marcar(x, false)` on a checked box clicks once. The click lands 5 pixels from the left
    // edge, at half the box's height.
    void marcar(const char *nombre, bool marcada)
    {
        TCheckBoxEx *c = casilla(nombre);
        if (GetParam() == Mano::Codigo)
            c->setChecked(marcada);
        else if (c->isChecked() != marcada)
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, c->height() / 2));
    }
};

// Checking sol2 shows pagina5, sets C_152 to 1 and opens the help window once. The counter staying
// at 1 later shows that hiding the page opens no help.
TEST_P(CasillaDeclaracion, YesShowsThePageAndNoAsksBeforeHidingAndEmptyingIt)
{
    ayuda(QStringLiteral("36"));
    enlazar();
    int ayudas = 0;
    // The comma expression counts the dialog and then returns Accepted to close it.
    prompt.dialogs.push_back([&ayudas](QDialog *) { return ++ayudas, int(QDialog::Accepted); });

    marcar("sol2", true);
    EXPECT_TRUE(paginaMostrada("pagina5"));
    EXPECT_EQ(edit("C_152")->text(), QStringLiteral("1"));
    EXPECT_EQ(ayudas, 1);
    // This text is there so the test can see whether the No answer keeps the table and the Yes
    // answer empties it.
    grid("mem2_5")->SetCell(0, 1, QStringLiteral("Agència"));

    // No: the yes box is checked again and the other is left unchecked.
    prompt.answers.push_back(Prompt::Answer::No);
    marcar("sol1", true);
    EXPECT_EQ(prompt.questions, QStringList{kPreguntaMateixes});
    EXPECT_TRUE(casilla("sol2")->isChecked());
    EXPECT_FALSE(casilla("sol1")->isChecked());
    EXPECT_TRUE(paginaMostrada("pagina5"));
    EXPECT_EQ(grid("mem2_5")->Cell(0, 1), QStringLiteral("Agència"));

    // Yes: the page goes, with its table and flag.
    prompt.answers.push_back(Prompt::Answer::Yes);
    // After Yes the table is reset to two rows with an empty cell, the same empty state the budget
    // tests expect after deleting the only row.
    marcar("sol1", true);
    EXPECT_EQ(prompt.questions.size(), 2);
    EXPECT_FALSE(casilla("sol2")->isChecked());
    EXPECT_TRUE(casilla("sol1")->isChecked());
    EXPECT_FALSE(paginaMostrada("pagina5"));
    EXPECT_EQ(edit("C_152")->text(), QString());
    EXPECT_EQ(grid("mem2_5")->RowCount(), 2);
    EXPECT_EQ(grid("mem2_5")->Cell(0, 1), QString());
    EXPECT_EQ(ayudas, 1);
}

// Only the Yes answer is queued, so switching to sol3_2 must raise the hiding question exactly
// once. Hiding pagina6c also unchecks mesura10 and turns its text box back to grey, disabled, not
// required and empty.
TEST_P(CasillaDeclaracion, MeasuresPageMakesTheMeasuresRequiredAndHidingUnticksThem)
{
    enlazar();
    marcar("sol4_2", true);
    EXPECT_TRUE(paginaMostrada("pagina6c"));
    EXPECT_TRUE(grupo("mesures")->Obligado());
    marcar("mesura10", true);
    EXPECT_TRUE(altresMesures()->isEnabled());
    EXPECT_TRUE(altresMesures()->Obligado());
    EXPECT_EQ(altresMesures()->Color(), TColor::Cream);
    altresMesures()->setPlainText(QStringLiteral("Protocol intern"));

    prompt.answers.push_back(Prompt::Answer::Yes);
    marcar("sol3_2", true);
    EXPECT_FALSE(paginaMostrada("pagina6c"));
    EXPECT_FALSE(grupo("mesures")->Obligado());
    EXPECT_FALSE(casilla("mesura10")->isChecked());
    EXPECT_FALSE(altresMesures()->isEnabled());
    EXPECT_FALSE(altresMesures()->Obligado());
    EXPECT_EQ(altresMesures()->Color(), TColor::Grey);
    EXPECT_EQ(altresMesures()->toPlainText(), QString());
}

// sol5, sol6 and sol7 act as a group: checking one unchecks the others. Unchecking the checked one
// leaves none checked, because no box is checked in its place.
TEST_P(CasillaDeclaracion, CheckingOneBoxOfAGroupUnchecksTheOthers)
{
    enlazar();
    marcar("sol5", true);
    marcar("sol7", true);
    EXPECT_FALSE(casilla("sol5")->isChecked());
    marcar("sol7", false);
    for (const char *nombre : {"sol5", "sol6", "sol7"})
        EXPECT_FALSE(casilla(nombre)->isChecked()) << nombre;
}

INSTANTIATE_TEST_SUITE_P(DesdeCodigoYPorElUsuari, CasillaDeclaracion, testing::Values(Mano::Codigo, Mano::Usuario));

// No dialog is scripted, so if a help window opened while `cargando` is set, the fixture would
// fail the test. The page and its flag field must still follow the box.
TEST_F(FormularioReglas, PagesShowWithoutHelpWhileAnApplicationLoads)
{
    ayuda(QStringLiteral("37"));
    enlazar();
    cargando = true;
    casilla("sol4")->setChecked(true); // an unscripted help window would fail the test
    EXPECT_TRUE(paginaMostrada("pagina6"));
    EXPECT_EQ(edit("C_153")->text(), QStringLiteral("1"));
}

// Runs each attachment test against a real memoria.pdf in a temporary application folder. The save
// service is counted and, by default, removes the file, so a test can choose whether the file is
// still there after saving.
class AdjuntoFormulario : public FormularioReglas
{
protected:
    void SetUp() override
    {
        carpetaSolicitud = carpeta.makeFolder(QStringLiteral("Sol·licituds/prova"));
        servicios.carpetaSolicitud = [this] { return carpetaSolicitud; };
        // `borrarAlGuardar` lets a test keep the file after a save, so the failure message can be
        // checked.
        servicios.guardarSolicitud = [this] {
            ++guardados;
            if (borrarAlGuardar)
                QFile::remove(QDir(carpetaSolicitud).filePath(QStringLiteral("memoria.pdf")));
        };
        // Creates the attachment as an empty file. The fields are set after `enlazar()`, so the
        // rules see the form as holding an attachment.
        QFile fichero(QDir(carpetaSolicitud).filePath(QStringLiteral("memoria.pdf")));
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
        enlazar();
        edit("ruta")->setText(QStringLiteral("memoria.pdf"));
        edit("rutacodificada")->setText(QStringLiteral("bWVtb3JpYQ=="));
    }

    void suprimir() { ventana->findChild<QPushButton *>(QStringLiteral("bt_suprimir"))->click(); }

    QString carpetaSolicitud;
    int guardados = 0;
    bool borrarAlGuardar = true;
};

// No keeps the name and does not save. Yes saves once, clears both the name and the coded name,
// and reports success.
TEST_F(AdjuntoFormulario, DeletingTheAttachmentSavesAndReportsOnlyWhatHappened)
{
    prompt.answers.push_back(Prompt::Answer::No);
    suprimir();
    EXPECT_EQ(prompt.questions, QStringList{QStringLiteral("Desitja esborrar l'arxiu adjunt?")});
    EXPECT_EQ(edit("ruta")->text(), QStringLiteral("memoria.pdf"));
    EXPECT_EQ(guardados, 0);

    prompt.answers.push_back(Prompt::Answer::Yes);
    suprimir();
    EXPECT_EQ(guardados, 1);
    EXPECT_EQ(edit("ruta")->text(), QString());
    EXPECT_EQ(edit("rutacodificada")->text(), QString());
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("Fitxer esborrat correctament.")});
}

// The file is still there after the save, so the only message is the failure text, which names the
// file.
TEST_F(AdjuntoFormulario, AFileThatStaysIsNotReportedAsDeleted)
{
    borrarAlGuardar = false;
    prompt.answers.push_back(Prompt::Answer::Yes);
    suprimir();
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("No s'ha pogut esborrar el fitxer memoria.pdf.")});
}

TEST_F(AdjuntoFormulario, AMissingOrOutsideFileIsNotDeletedButItsNameCanBeLetGo)
{
    const QString pregunta =
        QStringLiteral("El fitxer no es troba al directori.\nDesitja treure'l de la sol·licitud?");
    for (const char *ruta : {"falta.pdf", "../prova/memoria.pdf"}) {
        edit("ruta")->setText(QString::fromUtf8(ruta));
        prompt.answers.push_back(Prompt::Answer::No);
        suprimir();
        EXPECT_EQ(prompt.questions.back(), pregunta) << ruta;
        EXPECT_EQ(edit("ruta")->text(), QString::fromUtf8(ruta));
    }
    prompt.answers.push_back(Prompt::Answer::Yes);
    suprimir();
    EXPECT_EQ(edit("ruta")->text(), QString());
    EXPECT_EQ(edit("rutacodificada")->text(), QString());
    EXPECT_EQ(guardados, 0);
    EXPECT_TRUE(QFile::exists(QDir(carpetaSolicitud).filePath(QStringLiteral("memoria.pdf"))));
}

// The chosen text, trailing space included, goes into solmesf unchanged.
TEST_F(FormularioReglas, LookupButtonsPutTheChoiceIntoTheirField)
{
    servicios.elegirMes = [](const QString &) { return std::optional<QString>(QStringLiteral("Març ")); };
    enlazar();
    ventana->findChild<QPushButton *>(QStringLiteral("BitBtnMes"))->click();
    EXPECT_EQ(edit("solmesf")->text(), QStringLiteral("Març "));
}

} // namespace
