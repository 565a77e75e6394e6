/*
 * Drives the form's field rules through the FormularioReglas fixture. enlazar wires the rules,
 * edit, grid and memoria find widgets by name, and salir leaves a field holding a given text and
 * reports whether it was accepted. prompt collects the shown messages and questions, and holds
 * queued answers and dialog handlers that are used up as dialogs open. The tests cover rewriting
 * or refusing a value on leaving, postal code lookups, date and participation limits, key
 * filtering, help on focus, copying between fields and the company-data question. SumasCampos and
 * FiltroTeclas are also called directly, on bare widgets or texts.
 */
#include "FormularioReglas.h"

#include "form/FiltroTeclas.h"
#include "form/SumasCampos.h"
#include "shell/TFAyuda00.h"
#include "shell/TFpobl.h"

#include <QTableWidget>
#include <QTextBrowser>

namespace {

// One row of the leave-a-field table: the field's name, the text typed into it, the text expected
// afterwards and the expected message.
struct CasoSalida
{
    const char *campo;
    const char *entrada;
    const char *resultado; // the field's text once left; "" when refused
    const char *mensaje;   // the message shown, or the code of its text; "" when accepted
    // Placeholders of the text and the years that replace them.
    QList<std::pair<const char *, const char *>> anyos = {};
};

// Lets gtest name a failing row by its field and input instead of dumping the raw struct.
void PrintTo(const CasoSalida &caso, std::ostream *os)
{
    *os << caso.campo << " \"" << caso.entrada << "\"";
}

// The message the case expects: a finished text, or the text of a code with its years filled in.
QString mensajeEsperado(const CasoSalida &caso)
{
    // Finished texts and message codes both go through ObtenerMensaje for Catalan. Each
    // placeholder is then swapped for its year, for example #añoa becoming 2017.
    QString texto = ObtenerMensaje(QString::fromUtf8(caso.mensaje), QStringLiteral("cat"));
    for (const auto &[marca, anyo] : caso.anyos)
        texto.replace(QString::fromUtf8(marca), QString::fromUtf8(anyo));
    return texto;
}

// Combines the fixture with the parameter interface, so each table row gets enlazar, edit, salir
// and prompt.
class SalidaCampo : public FormularioReglas, public testing::WithParamInterface<CasoSalida>
{
};

TEST_P(SalidaCampo, AcceptsAndRewritesOrRefusesEmptiesAndKeepsTheFocus)
{
    const CasoSalida &caso = GetParam();
    // Every test calls enlazar before touching any field. Tests that need help pages call ayuda
    // and SetHelpContext before it.
    enlazar();
    TKWEditEx *campo = edit(caso.campo);
    const bool aceptado = salir(campo, QString::fromUtf8(caso.entrada));

    EXPECT_EQ(campo->text(), QString::fromUtf8(caso.resultado));
    // An empty mensaje means the value must be accepted silently and the focus must move on to
    // boton. Otherwise exactly one message is shown, the field is emptied and the focus stays in
    // it.
    if (!*caso.mensaje) {
        EXPECT_TRUE(aceptado);
        EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(u'|').toStdString();
        EXPECT_EQ(ventana->focusWidget(), boton);
    } else {
        EXPECT_FALSE(aceptado);
        EXPECT_EQ(prompt.messages, QStringList{mensajeEsperado(caso)});
        EXPECT_EQ(ventana->focusWidget(), campo);
    }
}

const char kProvincia[] = "El codi postal ha de començar per 08, 17, 25 o 43.";
const char kInicio[] = "La data d'inici ha de ser de l'any 2019.";

// Accepted values are rewritten on leaving. "1234567Z" is padded to 01234567Z, "1234,5" becomes
// 1.234,50, "1/3/2019" becomes 01/03/2019, and a dashed "1-2-2017" is also read as a date.
INSTANTIATE_TEST_SUITE_P(
    Campos, SalidaCampo,
    testing::Values(
        CasoSalida{"soldni", "1234567Z", "01234567Z", ""},
        CasoSalida{"solnif", "1234567Z", "01234567Z", ""},
        CasoSalida{"dadescp", "09001", "", kProvincia},
        CasoSalida{"dadescp", "0800", "", "2010"},
        CasoSalida{"dadesgcp", "08a01", "", "2010"},
        CasoSalida{"soldiaf", "15", "15", ""},
        CasoSalida{"soldiaf", "32", "", "2020"},
        CasoSalida{"solimport", "1234,5", "1.234,50", ""},
        CasoSalida{"solimport", "12a", "", "2016"},
        CasoSalida{"prestotproj", "999999999999,99", "999.999.999.999,99", ""},
        // The largest amount 15 characters hold: twelve nines and the cents.
        CasoSalida{"prestotproj", "1234567890123", "", "El valor introduït ha de ser menor o igual que 999.999.999.999,99."},
        CasoSalida{"dadesact", "1000", "1.000,00", ""},
        CasoSalida{"dadesact", "abc", "", "2016"},
        CasoSalida{"dadesplantilla", "12", "12,00", ""},
        CasoSalida{"dadesplantilla", "-1", "", "2024"},
        CasoSalida{"dadesporccapital", "50", "50,00", ""},
        CasoSalida{"dadesporccapital", "150", "", "2011"},
        CasoSalida{"fitxempacpar1", "33,5", "33,50", ""},
        CasoSalida{"dadescorreo", "info@empresa.cat", "info@empresa.cat", ""},
        CasoSalida{"dadescorreo", "a@b@empresa.cat", "", "No pot haver més d'un mail al camp mail"},
        CasoSalida{"dadescorreo", "sense arroba", "", "2009"},
        CasoSalida{"dadestel", "934000000", "934000000", ""},
        CasoSalida{"dadestel", "123", "", "2003"},
        CasoSalida{"dadesfax", "12", "", "2016"},
        CasoSalida{"dadesexertanc", "2018", "2018", ""},
        CasoSalida{"dadesexertanc", "2016", "", "2022", {{"#añoa", "2017"}, {"#añob", "2018"}}},
        CasoSalida{"dadesexertanc", "17", "", "2017", {{"#añoa", "2017"}, {"#añob", "2018"}}},
        CasoSalida{"anyf", "1990", "1990", ""},
        CasoSalida{"anyf", "2020", "", "2018", {{"#año", "2019."}}},
        CasoSalida{"dadgfini", "1/3/2019", "01/03/2019", ""},
        CasoSalida{"dadgfini", "15/01/2018", "", kInicio},
        CasoSalida{"dadgfini", "32/01/2019", "", "2008"},
        CasoSalida{"dataprimeracontratacio", "1-2-2017", "01/02/2017", ""}));

TEST_F(FormularioReglas, EmptyFieldsAreLeftWithoutAnyCheck)
{
    enlazar();
    // An empty field is accepted with no message for every kind of check, including years, postal
    // codes, amounts, phones and dates.
    for (const char *nombre : {"dadesexertanc", "anyf", "dadescp", "solimport", "dadestel", "dadgfini"})
        EXPECT_TRUE(salir(edit(nombre), QString())) << nombre;
    EXPECT_TRUE(prompt.messages.isEmpty());
}

TEST_F(FormularioReglas, PostalCodeFillsTownAndComarcaOrSaysNothingWasFound)
{
    enlazar();
    // A known code fills the town and comarca. An unknown one shows a message and clears both, yet
    // the code itself is kept and the exit still succeeds.
    EXPECT_TRUE(salir(edit("dadescp"), QStringLiteral("08001")));
    EXPECT_EQ(edit("dadesmunici")->text(), QStringLiteral("Barcelona"));
    EXPECT_EQ(edit("dadescomarca")->text(), QStringLiteral("Barcelonès"));
    EXPECT_TRUE(prompt.messages.isEmpty());

    EXPECT_TRUE(salir(edit("dadescp"), QStringLiteral("08999")));
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("No s'ha trobat cap codi amb aquesta numeració")});
    EXPECT_EQ(edit("dadesmunici")->text(), QString());
    EXPECT_EQ(edit("dadescomarca")->text(), QString());
    EXPECT_EQ(edit("dadescp")->text(), QStringLiteral("08999"));
}

TEST_F(FormularioReglas, PostalCodeOfTwoTownsLetsTheUserPickOne)
{
    enlazar();
    // The queued handler stands in for the user: it double-clicks the second town in the list and
    // returns the dialog's result. The empty queue afterwards shows that the list was opened.
    prompt.dialogs.push_back([](QDialog *dialogo) {
        auto *lista = static_cast<TFpobl *>(dialogo);
        lista->grid()->setCurrentCell(1, 0);
        lista->grid()->cellDoubleClicked(1, 0);
        return dialogo->result();
    });
    EXPECT_TRUE(salir(edit("dadesgcp"), QStringLiteral("08251")));
    EXPECT_TRUE(prompt.dialogs.empty());
    EXPECT_EQ(edit("dadesgmunicipi")->text(), QStringLiteral("Santpedor"));
    EXPECT_EQ(edit("dadesgcomarca")->text(), QStringLiteral("Bages"));
}

TEST_F(FormularioReglas, StartAfterEndEmptiesTheEndAndEqualDatesGiveTheDuration)
{
    enlazar();
    ASSERT_TRUE(salir(edit("dadgfini"), QStringLiteral("01/03/2019")));
    // An end before the start is refused. The end is emptied, the focus stays there and no
    // duration is written.
    EXPECT_FALSE(salir(edit("dadgffin"), QStringLiteral("01/02/2019")));
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("La data d'acabament ha de ser posterior a la data d'inici.")});
    EXPECT_EQ(edit("dadgffin")->text(), QString());
    EXPECT_EQ(ventana->focusWidget(), edit("dadgffin"));
    EXPECT_EQ(edit("projdurada")->text(), QString());

    EXPECT_TRUE(salir(edit("dadgffin"), QStringLiteral("01/03/2019")));
    // Equal dates give "0". From 01/03/2019 to 01/09/2020 is 18 months and gives "1,5", and the
    // next test gets "1" for 12 months.
    EXPECT_EQ(edit("projdurada")->text(), QStringLiteral("0"));
    EXPECT_TRUE(salir(edit("dadgffin"), QStringLiteral("01/09/2020")));
    EXPECT_EQ(edit("projdurada")->text(), QStringLiteral("1,5"));

    // A start outside the year is refused and the duration goes with it.
    EXPECT_FALSE(salir(edit("dadgfini"), QStringLiteral("15/01/2018")));
    EXPECT_EQ(edit("projdurada")->text(), QString());
}

TEST_F(FormularioReglas, FirstHiringDateIsComparedOnlyThroughTheProjectDates)
{
    enlazar();
    ASSERT_TRUE(salir(edit("dadgfini"), QStringLiteral("01/03/2019")));
    ASSERT_TRUE(salir(edit("dadgffin"), QStringLiteral("01/03/2020")));
    // A hiring date long before the project passes with no message, and the duration stays at "1".
    EXPECT_TRUE(salir(edit("dataprimeracontratacio"), QStringLiteral("01/01/2010")));
    EXPECT_TRUE(prompt.messages.isEmpty());
    EXPECT_EQ(edit("projdurada")->text(), QStringLiteral("1"));
}

TEST_F(FormularioReglas, DayMustExistInTheChosenMonthOf2019)
{
    enlazar();
    // Month texts end in a space, as the tests set them. The 30th of February is refused with code
    // 1002.
    edit("solmesf")->setText(QStringLiteral("Febrer "));
    EXPECT_FALSE(salir(edit("soldiaf"), QStringLiteral("30")));
    EXPECT_EQ(prompt.messages, QStringList{texto("1002")});

    // Choosing the month afterwards checks the day already there.
    edit("solmesf")->setText(QStringLiteral("Gener "));
    EXPECT_TRUE(salir(edit("soldiaf"), QStringLiteral("31")));
    // Switching to April with 31 already in the day field empties the day and adds a second
    // message.
    edit("solmesf")->setText(QStringLiteral("Abril "));
    EXPECT_EQ(edit("soldiaf")->text(), QString());
    EXPECT_EQ(prompt.messages.size(), 2);
}

TEST_F(FormularioReglas, ParticipationsAboveAHundredAreRefusedAlsoForAnEmptyField)
{
    enlazar();
    // Row 3 of GridCapital holds the participations counted against the limit. With 60 and 50
    // there, even an empty field is refused. After changing 50 to 40, typing 60 is accepted.
    TablaGrid *capital = grid("GridCapital");
    capital->SetRowCount(3);
    capital->SetCell(3, 1, QStringLiteral("60"));
    capital->SetCell(3, 2, QStringLiteral("50"));
    const QString limite = QStringLiteral("No pot superar el 100% de la participació.");

    EXPECT_FALSE(salir(edit("fitxempacpar1"), QStringLiteral("60")));
    EXPECT_EQ(prompt.messages, QStringList{limite});
    EXPECT_EQ(edit("fitxempacpar1")->text(), QString());

    EXPECT_FALSE(salir(edit("fitxempacpar1"), QString()));
    EXPECT_EQ(prompt.messages.size(), 2);

    capital->SetCell(3, 2, QStringLiteral("40"));
    EXPECT_TRUE(salir(edit("fitxempacpar1"), QStringLiteral("60")));
}

TEST(SumasCampos, ParticipationsAddUpExactlyInHundredths)
{
    QWidget formulario;
    auto *capital = new TablaGrid(&formulario);
    capital->setObjectName(QStringLiteral("GridCapital"));
    capital->SetColCount(4);
    capital->SetRowCount(5);
    const QStringList parts = {"33,33", "33,33", "33,34", ""};
    for (int i = 0; i < parts.size(); ++i)
        capital->SetCell(3, i + 1, parts[i]);
    // 33,33 + 33,33 + 33,34 is added in hundredths and gives exactly 10000. The empty cell counts
    // as nothing.
    EXPECT_EQ(SumasCampos::SumaParticipaciones(&formulario), 10000);

    capital->SetCell(3, 4, QStringLiteral("-200"));
    EXPECT_EQ(SumasCampos::SumaParticipaciones(&formulario), 0);
}

TEST(SumasCampos, AddsThePresentFilledFieldsInCents)
{
    struct Caso
    {
        QStringList valores; // for pre1..pre3; a null entry leaves the field out
        const char *total;
    };
    // The rows add up as 0,10 + 0,20 + 0,70 = 1,00 and 1.000.000,00 + 2500 = 1.002.500,00, where a
    // plain number counts as whole units and the missing pre3 is skipped.
    const Caso casos[] = {
        {{"", "", ""}, "0,00"},
        {{"0,10", "0,20", "0,70"}, "1,00"},
        {{"1.000.000,00", "2500", QString()}, "1.002.500,00"},
        {{"1,10", "2,20", ""}, "3,30"},
    };
    for (const Caso &caso : casos) {
        QWidget formulario;
        for (int i = 0; i < caso.valores.size(); ++i) {
            if (caso.valores[i].isNull())
                continue;
            auto *campo = new QLineEdit(caso.valores[i], &formulario);
            campo->setObjectName(QStringLiteral("pre%1").arg(i + 1));
        }
        auto *total = new QLineEdit(&formulario);
        total->setObjectName(QStringLiteral("total"));
        SumasCampos::SumarCampos(&formulario, 4, QStringLiteral("pre"), QStringLiteral("total"));
        EXPECT_EQ(total->text(), QString::fromUtf8(caso.total)) << caso.valores.join(u'+').toStdString();
    }
}

TEST(FiltroTeclas, KeysEachKindOfFieldAccepts)
{
    using FiltroTeclas::Tipo;
    struct Caso
    {
        Tipo tipo;
        const char *texto;
        char tecla;
        bool admitida;
    };
    // Importe takes digits and a single comma but no dot. Digitos takes digits only. Fecha takes
    // digits, slashes and dashes, but no slash after a comma.
    const Caso casos[] = {
        {Tipo::Importe, "12", '5', true},   {Tipo::Importe, "12", ',', true},   {Tipo::Importe, "12,3", ',', false},
        {Tipo::Importe, "12", '.', false},  {Tipo::Importe, "12", 'a', false},  {Tipo::Digitos, "08", '1', true},
        {Tipo::Digitos, "08", ',', false},  {Tipo::Digitos, "", '-', false},   {Tipo::Fecha, "01", '/', true},
        {Tipo::Fecha, "01/02", '-', true},  {Tipo::Fecha, "01", 'x', false},   {Tipo::Fecha, "1,", '/', false},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(FiltroTeclas::admitida(QString::fromUtf8(caso.texto), QChar(caso.tecla), caso.tipo), caso.admitida)
            << caso.texto << " + " << caso.tecla;
}

TEST_F(FormularioReglas, TypedKeysAreFilteredButNavigationPasses)
{
    enlazar();
    edit("solimport")->setFocus();
    // The second comma and the letter are dropped as they are typed, leaving 12,34. Backspace is
    // not filtered, so it removes the 4.
    QTest::keyClicks(edit("solimport"), QStringLiteral("12,3,4a"));
    EXPECT_EQ(edit("solimport")->text(), QStringLiteral("12,34"));
    QTest::keyClick(edit("solimport"), Qt::Key_Backspace);
    EXPECT_EQ(edit("solimport")->text(), QStringLiteral("12,3"));

    edit("dadgfini")->setFocus();
    // The letters are dropped while the slash and the dash stay, which matches the dashed dates
    // accepted in the table.
    QTest::keyClicks(edit("dadgfini"), QStringLiteral("1a/b3-2019"));
    EXPECT_EQ(edit("dadgfini")->text(), QStringLiteral("1/3-2019"));
}

TEST_F(FormularioReglas, EnteringAnAmountFieldShowsAPlainNumber)
{
    enlazar();
    // On entering, the amount field shows 1.234,00 as 1234, and the text field dadesact1 loses its
    // dots as well.
    edit("dadesact")->setText(QStringLiteral("1.234,00"));
    edit("dadesact1")->setText(QStringLiteral("s.l. serveis"));
    edit("dadesact")->setFocus();
    EXPECT_EQ(edit("dadesact")->text(), QStringLiteral("1234"));
    edit("dadesact1")->setFocus();
    EXPECT_EQ(edit("dadesact1")->text(), QStringLiteral("sl serveis"));
}

TEST_F(FormularioReglas, EnteringAnEmptyFieldShowsItsHelpWhenThePageExists)
{
    // Only page 22 exists. Entering the empty solemp opens a 410 by 250 help showing "Ajuda 22".
    // solnombre has no page and opens nothing, and solemp opens nothing once it holds text. The
    // single queued handler is used up by that one help.
    ayuda(QStringLiteral("22"));
    edit("solemp")->SetHelpContext(22);
    edit("solnombre")->SetHelpContext(40); // no page written for it
    enlazar();
    QSize tamano;
    QString texto;
    prompt.dialogs.push_back([&](QDialog *dialogo) {
        tamano = dialogo->size();
        if (auto *ayuda = qobject_cast<TFAyuda00 *>(dialogo))
            texto = ayuda->view()->toPlainText();
        return int(QDialog::Accepted);
    });
    edit("solemp")->setFocus();
    // The help opens from a later event, so events must be processed before the dialog can appear.
    QCoreApplication::processEvents();
    EXPECT_EQ(tamano, QSize(410, 250));
    EXPECT_EQ(texto, QStringLiteral("Ajuda 22"));
    edit("solnombre")->setFocus();
    QCoreApplication::processEvents();
    edit("solemp")->setText(QStringLiteral("Empresa"));
    edit("solemp")->setFocus(); // not empty: no help
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompt.dialogs.empty());
}

// The help is a modal window. Opened while the focus is still arriving in the field, the main window's
// own followers of the focus (its sub-window among them) would only see the field after the help had
// closed, with no window active, and move the focus on: the user's typing would go to the next control.
TEST_F(FormularioReglas, TheHelpOfAFieldOpensOnceTheFocusHasArrived)
{
    ayuda(QStringLiteral("39"));
    edit("prestotproj")->SetHelpContext(39);
    enlazar();
    QWidget *vistoAlAyudar = nullptr;
    QWidget *visto = nullptr;
    QObject seguidor;
    // visto follows every focus change, and the dialog handler copies it into vistoAlAyudar to
    // capture what the focus followers had seen when the help opened.
    QObject::connect(qApp, &QApplication::focusChanged, &seguidor, [&](QWidget *, QWidget *ahora) { visto = ahora; });
    prompt.dialogs.push_back([&](QDialog *) {
        vistoAlAyudar = visto;
        return int(QDialog::Accepted);
    });
    edit("prestotproj")->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompt.dialogs.empty());
    EXPECT_EQ(vistoAlAyudar, edit("prestotproj"));
    EXPECT_EQ(QApplication::focusWidget(), edit("prestotproj"));
}

TEST_F(FormularioReglas, NoHelpOnceTheFocusHasLeftTheField)
{
    ayuda(QStringLiteral("39"));
    edit("prestotproj")->SetHelpContext(39);
    enlazar();
    int mostradas = 0;
    prompt.dialogs.push_back([&](QDialog *) {
        ++mostradas;
        return int(QDialog::Accepted);
    });
    edit("prestotproj")->setFocus();
    // The focus moves on before any events run, so the pending help must not open at all.
    edit("solemp")->setFocus(); // left before the help could open
    QCoreApplication::processEvents();
    EXPECT_EQ(mostradas, 0);
}

TEST_F(FormularioReglas, ChangesAreCopiedIntoTheirFields)
{
    enlazar();
    // Company name and NIF are copied into dadesnom and dadesdni. The representative's first name
    // and second surname are joined with a space into solnombre and dadesreplegal.
    edit("solemp")->setText(QStringLiteral("Cooperativa"));
    edit("solnif")->setText(QStringLiteral("B12345678"));
    edit("dadesreplegalnom")->setText(QStringLiteral("Anna"));
    edit("dadesreplegalcognom2")->setText(QStringLiteral("Puig"));
    EXPECT_EQ(edit("dadesnom")->text(), QStringLiteral("Cooperativa"));
    EXPECT_EQ(edit("dadesdni")->text(), QStringLiteral("B12345678"));
    EXPECT_EQ(edit("solnombre")->text(), QStringLiteral("Anna Puig"));
    EXPECT_EQ(edit("dadesreplegal")->text(), QStringLiteral("Anna Puig"));
}

TEST_F(FormularioReglas, TheSummaryKeepsTwentyFiveLinesAndMarksThatItHoldsText)
{
    enlazar();
    QStringList linies;
    for (int i = 1; i <= 30; ++i)
        linies << QStringLiteral("línia %1").arg(i);
    // The 30 lines are cut to the first 25, and C_151 is set to "1" while the summary holds text.
    memoria()->setPlainText(linies.join(u'\n'));
    EXPECT_EQ(memoria()->toPlainText(), linies.mid(0, 25).join(u'\n'));
    EXPECT_EQ(edit("C_151")->text(), QStringLiteral("1"));

    memoria()->setFocus();
    memoria()->moveCursor(QTextCursor::End);
    // Return at the end of the 25th line does not add a 26th block. Clearing the summary empties
    // C_151.
    QTest::keyClick(memoria(), Qt::Key_Return);
    EXPECT_EQ(memoria()->document()->blockCount(), 25);

    memoria()->clear();
    EXPECT_EQ(edit("C_151")->text(), QString());
}

TEST_F(FormularioReglas, ShareholderSwitchesItsFiguresOnAndOff)
{
    enlazar();
    // A shareholder name enables that row's figures in cream. Clearing the name disables them,
    // greys them and empties them, all without any message.
    edit("fitxempac1")->setText(QStringLiteral("Soci"));
    EXPECT_TRUE(edit("fitxempacplan1")->isEnabled());
    EXPECT_EQ(edit("fitxempacplan1")->Color(), TColor::Cream);
    edit("fitxempacfact1")->setText(QStringLiteral("1.000,00"));

    edit("fitxempac1")->clear();
    for (const char *nombre : {"fitxempacplan1", "fitxempacfact1", "fitxempacpar1"}) {
        EXPECT_FALSE(edit(nombre)->isEnabled()) << nombre;
        EXPECT_EQ(edit(nombre)->Color(), TColor::Grey) << nombre;
        EXPECT_EQ(edit(nombre)->text(), QString()) << nombre;
    }
    EXPECT_TRUE(prompt.messages.isEmpty());
}

TEST_F(FormularioReglas, ChangedTaxIdentifierAsksAboutTheCompanyOnce)
{
    QStringList consultas;
    int cargas = 0;
    // The query stub records the NIF and answers at once, and the load stub counts how many times
    // the data is loaded.
    servicios.obtenerDatosEmpresa = [&consultas](const QString &nif, const std::function<void()> &respondio) {
        consultas << nif;
        respondio();
    };
    servicios.cargarDatosEmpresa = [&cargas] { ++cargas; };
    enlazar();

    prompt.answers.push_back(Prompt::Answer::Yes);
    // "B1234567" is padded to 0B1234567 both in the query and in the question. A Yes answer loads
    // the data once.
    EXPECT_TRUE(salir(edit("solnif"), QStringLiteral("B1234567")));
    EXPECT_EQ(consultas, QStringList{QStringLiteral("0B1234567")});
    EXPECT_EQ(prompt.questions, QStringList{QStringLiteral("Vol carregar les dades de l'empresa amb NIF 0B1234567?")});
    EXPECT_EQ(cargas, 1);

    // Entered and left unchanged, or left empty: no question to the service.
    EXPECT_TRUE(salir(edit("solnif"), QStringLiteral("0B1234567")));
    EXPECT_TRUE(salir(edit("solnif"), QString()));
    EXPECT_EQ(consultas.size(), 1);

    prompt.answers.push_back(Prompt::Answer::No);
    // A No answer to the question leaves the load count at 1.
    EXPECT_TRUE(salir(edit("solnif"), QStringLiteral("A11111111")));
    EXPECT_EQ(cargas, 1);
}

} // namespace
