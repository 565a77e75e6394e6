/*
 * Drives the application form's list buttons through their picker dialogs and checks what each
 * choice writes into the form's fields. The fixture installs a passphrase, the message library and
 * the shipped list files into the test folder. It replaces the global CNAE and IAE lists with two
 * rows each, then creates and opens an application, and its destructor restores the globals. Each
 * test queues a dialog handler on prompt.dialogs before pressing a button with pulsar, because the
 * dialog that the button opens is answered by the next queued handler. Project-type changes also
 * take their answers from prompt.answers and record each question they ask in prompt.questions.
 */
#include "form/TFMRQTCoop.h"

#include "QStringPrinter.h"
#include "SolicitudesPrueba.h"
#include "core/Mensajes.h"
#include "core/Passphrase.h"
#include "form/LimitesTipologia.h"
#include "form/dialogs/TFCnae.h"
#include "form/dialogs/TFMesura.h"
#include "form/dialogs/TFMeses.h"
#include "form/dialogs/TFseleccion.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The test compares prompt.questions with this text exactly, so it must match the form's message
// character for character, including its final character.
const QString kPreguntaTipologia = QStringLiteral("Aquest canvi de tipologia de projecte suposa esborrar les dades del pressupost i "
                                                  "desglossaments, desitja continuar?\"");

// An open application form with the shipped lists in its program folder.
class ListasFormulario : public SolicitudesPrueba
{
protected:
    // The initialisers save the current passphrase and both global lists before the body
    // overwrites them, so the destructor can put them back for later tests.
    ListasFormulario()
        : m_passphrase(Passphrase::current())
        , m_cnae(ListaCnae)
        , m_iae(ListaIAE98)
    {
        // The passphrase is set from the distribution's config before any file is copied or
        // opened; the previous one is already held in m_passphrase.
        Passphrase::setCurrent(Passphrase::load(QStringLiteral(TAVEX_DIST_DIR "/passphrase.cfg")));
        QFile::copy(QStringLiteral(TAVEX_DIST_DIR "/") + kMessageLibraryFile, carpeta.file(kMessageLibraryFile));
        carpeta.makeFolder(QStringLiteral("Llistats"));
        // The tests pick rows by index from these shipped files: row 8 for September, row 6 of the
        // company types, and rows 0 and 8 of the project types. Those indexes therefore depend on
        // the files' content.
        for (const char *lista : {"tipproj", "subtipproj", "mesos", "TipoEmpresa", "AmbitSectorial", "Tecnologies"}) {
            const QString fichero = QStringLiteral("Llistats/%1.bd").arg(QLatin1String(lista));
            QFile::copy(QStringLiteral(TAVEX_DIST_DIR "/") + fichero, carpeta.file(fichero));
        }
        // Two rows per list fix the row indexes the tests use. The codes keep a trailing blank
        // that the form does not copy, as the expected 6201 shows.
        ListaCnae = {{QStringLiteral("2511 "), QStringLiteral("Fabricación de estructuras metálicas ")},
                     {QStringLiteral("6201 "), QStringLiteral("Actividades de programación informática ")}};
        // Row 0 is a section heading. The activity test picks row 0 and expects the code of the
        // row after it.
        ListaIAE98 = {{QStringLiteral("1 "), QStringLiteral("SECCIÓN 1: ACTIVIDADES EMPRESARIALES ")},
                      {QStringLiteral("673.2 "), QStringLiteral("otros cafés y bares ")}};
        // The application must exist in the folder before abrir can open it into the form.
        crearSolicitud();
        formulario = abrir();
    }
    ~ListasFormulario() override
    {
        ListaCnae = m_cnae;
        ListaIAE98 = m_iae;
        Passphrase::setCurrent(m_passphrase);
    }

    // Returns null when no line edit has that name, and the callers use the result without
    // checking it.
    QLineEdit *campo(const char *nombre) const { return formulario->findChild<QLineEdit *>(QString::fromLatin1(nombre)); }

    void pulsar(const char *boton)
    {
        auto *b = formulario->findChild<QPushButton *>(QString::fromLatin1(boton));
        // An ASSERT inside a void helper only leaves pulsar. A missing or disabled button fails
        // the test without a click, and the calling test goes on with its own checks.
        ASSERT_NE(b, nullptr) << boton;
        ASSERT_TRUE(b->isEnabled()) << boton;
        b->click();
    }

    // The next list dialog accepts its row `fila`.
    template<class Dialogo>
    void elegirFila(int fila)
    {
        // The handler is only queued here. It runs when the next pressed button shows its dialog:
        // it selects column 0 of row fila, clicks Accept and hands the dialog's result back to the
        // prompt.
        prompt.dialogs.push_back([fila](QDialog *d) {
            auto *dialogo = qobject_cast<Dialogo *>(d);
            EXPECT_NE(dialogo, nullptr);
            dialogo->grid()->setCurrentCell(fila, 0);
            dialogo->botonAceptar()->click();
            return dialogo->result();
        });
    }

    TFMRQTCoop *formulario = nullptr;

private:
    QByteArray m_passphrase;
    L_registros m_cnae;
    L_registros m_iae;
};

TEST_F(ListasFormulario, TheMonthButtonFillsTheMonthWithItsTrailingBlank)
{
    // The day is entered before the month is picked, so the date rule checks 30 together with the
    // chosen month.
    campo("soldiaf")->setText(QStringLiteral("30"));
    elegirFila<TFMeses>(8);
    pulsar("BitBtnMes");
    EXPECT_EQ(campo("solmesf")->text(), QStringLiteral("Setembre "));
    // The date rule found the month: 30 September is a date, so nothing was refused.
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(u'|').toStdString();
}

TEST_F(ListasFormulario, TheActivityButtonsFillTheirCodes)
{
    elegirFila<TFCnae>(1);
    pulsar("BitBtncnae");
    EXPECT_EQ(campo("dadescnae")->text(), QStringLiteral("6201"));

    elegirFila<TFCnae>(0);
    pulsar("BitBtn1");
    // The section heading is never chosen: the row after it is.
    EXPECT_EQ(campo("dadesiae")->text(), QStringLiteral("673.2"));

    // A rejecting handler cancels the picker. The field keeps the earlier choice, 6201.
    prompt.dialogs.push_back([](QDialog *d) { return d->reject(), d->result(); });
    pulsar("BitBtncnae");
    EXPECT_EQ(campo("dadescnae")->text(), QStringLiteral("6201"));
}

TEST_F(ListasFormulario, TheCompanyListsFillTheirFieldsWithTheShippedTexts)
{
    struct Caso
    {
        const char *boton;
        const char *campo;
        int fila;
        QString texto;
    };
    // Each case queues its own handler. An empty queue after the loop means each button opened
    // exactly one dialog.
    const Caso casos[] = {
        {"BitBtnTipus", "dadestipus", 6, QStringLiteral("Societat cooperativa")},
        {"Bambit_sec", "ambit_sec", 0, QStringLiteral("Alimentació")},
        {"Btecnologies", "tecnologies", 3, QStringLiteral("Materials avançats")},
    };
    for (const Caso &caso : casos) {
        elegirFila<TFseleccion>(caso.fila);
        pulsar(caso.boton);
        EXPECT_EQ(campo(caso.campo)->text(), caso.texto) << caso.boton;
    }
    EXPECT_TRUE(prompt.dialogs.empty());
}

TEST_F(ListasFormulario, ChangingTheProjectTypeAsksAndNoKeepsTheTypeApplied)
{
    using namespace LimitesTipologia;
    // The first type is taken without a question.
    elegirFila<TFMesura>(0);
    pulsar("BitBtn6");
    EXPECT_EQ(campo("projtipus")->text(), kOcupacion + u' ');
    EXPECT_EQ(formulario->TipologiaActual, kOcupacion + u' ');
    EXPECT_TRUE(prompt.questions.isEmpty());

    // The same type again asks nothing either.
    elegirFila<TFMesura>(0);
    pulsar("BitBtn6");
    EXPECT_TRUE(prompt.questions.isEmpty());

    // Another type: No puts the applied type back.
    elegirFila<TFMesura>(8);
    // The answer has to be queued before the press, because the question is asked during the
    // click.
    prompt.answers.push_back(Prompt::Answer::No);
    pulsar("BitBtn6");
    EXPECT_EQ(prompt.questions, QStringList{kPreguntaTipologia});
    EXPECT_EQ(campo("projtipus")->text(), kOcupacion + u' ');
    EXPECT_EQ(formulario->TipologiaActual, kOcupacion + u' ');

    // Yes applies it.
    elegirFila<TFMesura>(8);
    prompt.answers.push_back(Prompt::Answer::Yes);
    pulsar("BitBtn6");
    EXPECT_EQ(campo("projtipus")->text(), kProyectoRD + u' ');
    EXPECT_EQ(formulario->TipologiaActual, kProyectoRD + u' ');

    // The picker opens on the type applied, the last of the list included.
    int filaInicial = -1;
    // Records the row that was current when the picker opened, then rejects the dialog so that the
    // applied type stays.
    prompt.dialogs.push_back([&filaInicial](QDialog *d) {
        filaInicial = qobject_cast<TFMesura *>(d)->grid()->currentRow();
        return d->reject(), d->result();
    });
    pulsar("BitBtn6");
    EXPECT_EQ(filaInicial, 8);
    EXPECT_EQ(campo("projtipus")->text(), kProyectoRD + u' ');
}

TEST_F(ListasFormulario, ATypeSavedWithoutItsTrailingBlankIsTheSameType)
{
    // The stored type and the field lack the trailing blank, as a saved file may hold them.
    // Choosing row 0 must not count as a change, and the field gets the blank back.
    formulario->TipologiaActual = LimitesTipologia::kOcupacion;
    campo("projtipus")->setText(LimitesTipologia::kOcupacion);
    elegirFila<TFMesura>(0);
    pulsar("BitBtn6");
    EXPECT_TRUE(prompt.questions.isEmpty());
    EXPECT_EQ(campo("projtipus")->text(), LimitesTipologia::kOcupacion + u' ');
}

TEST_F(ListasFormulario, TheSubtypeButtonFillsTheSubtypeWithoutAsking)
{
    // A type that has sub-types.
    elegirFila<TFMesura>(0);
    pulsar("BitBtn6");
    // Projectes Industrials is row 2 of the sub-type list, so the picker should open there. Row 3,
    // chosen below, is Centres Logístics.
    campo("subprojtipus")->setText(QStringLiteral("Projectes Industrials"));
    int filaInicial = -1;
    prompt.dialogs.push_back([&filaInicial](QDialog *d) {
        auto *mesura = qobject_cast<TFMesura *>(d);
        filaInicial = mesura->grid()->currentRow();
        mesura->grid()->setCurrentCell(3, 0);
        mesura->botonAceptar()->click();
        return mesura->result();
    });
    pulsar("BitBtn3");
    EXPECT_EQ(filaInicial, 2);
    EXPECT_EQ(campo("subprojtipus")->text(), QStringLiteral("Centres Logístics "));
    EXPECT_TRUE(prompt.questions.isEmpty());
}

} // namespace
