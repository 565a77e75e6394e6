/*
 * Tests the application form's validation rules by opening a test application and driving its
 * controls by object name. Each fixture copies the message library into the temporary folder,
 * creates the application and opens it in the form. validar() clears the fake environment, runs
 * ValidarSolicitud and turns the recorded entries into (message, control) pairs in report order.
 * validarSolo keeps only the entries with a given message prefix. Most tests start from
 * rellenarValida, which validates with no entry, change a few fields and expect exactly what their
 * rule adds; parameterised suites walk each project type's budget and jobs minimums across their
 * thresholds.
 */
#include "GridRows.h"
#include "QStringPrinter.h"
#include "SolicitudValida.h"
#include "SolicitudesPrueba.h"
#include "core/AppError.h"
#include "core/Mensajes.h"
#include "framework/Guarded.h"
#include "framework/TCheckBoxEx.h"
#include "framework/TKWEditEx.h"
#include "framework/TablaGrid.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <utility>
#include <vector>

namespace {

using Error = std::pair<QString, QString>; // message, control
using Errores = std::vector<Error>;

// Opening shared by every per-type budget-minimum message: the budget tests select entries by it
// and rebuild each full text by appending ", " and the type's tail.
const QString kBudgetPrefix = QStringLiteral("Per poder ser susceptibles dels ajuts a aquesta tipologia de projecte");
// Compared whole, both where the jobs sum is wrong and where strategic projects must not produce
// it.
const QString kJobsSum = QStringLiteral(
    "La suma de llocs de treball nets a contractar no desafavorits i llocs de treball nets a contractar desafavorits ha de ser igual al valor "
    "introduït en el camp \"creació neta de llocs de treball\" del quadre creació ocupació");
// The tests expect this on whichever salary cost field lacks a value while its jobs field has one.
const QString kSalaryPairing = QStringLiteral("Si s'introdueixen llocs de treball han de tenir associada la despesa de cost salarial, i viceversa.");
const QString kSubtypeMinimum = QStringLiteral(
    "La creació neta de llocs de treball no compleix amb el mínim establert a les bases reguladores. La creació de llocs de treball ha de ser "
    "igual o superior a: 25 si subtipus projecte TIC / 15 si subtipus = centre de decisió d'àmbit supraregional / 15 si subtipus projecte = "
    "projecte industrial / 15 si subtipus projecte = centre logístic");
// In the tests this is reported on percentatgef1, for strategic projects only, when the percentage
// is below 25,00 or empty.
const QString kOwnFinancing = QStringLiteral(
    "El camp \"Percentatge de finançament propi\" dins de la taula \"Pla de finançament del projecte\" no pot ser inferior al 25%. Per tal que el "
    "projecte sigui subvencionable, l'empresa ha de contribuir necessàriament en almenys un 25% del seu finançament.");
// Reported on costsalarial1 for the job-creation types and on inv1 otherwise, as
// ZeroSubsidisableBudgetIsReportedWhereTheTypeSpendsIt checks.
const QString kZeroBudget = QStringLiteral("El camp \"pressupost subvencionable del projecte\" ha de ser més gran de zero.");

// Builds the whole required-field text, so tests compare messages exactly: the fixed opening, the
// label in double quotes, then the fixed closing.
QString requerido(const QString &etiqueta)
{
    return QStringLiteral("El camp \"") + etiqueta + QStringLiteral("\" no pot estar buit.");
}

// An application opened in the form, validated into the fake error list.
class Validacion : public SolicitudesPrueba
{
protected:
    // crearSolicitud must run before abrir so there is an application to open, and every helper
    // dereferences formulario, so the constructor does all of this before any test body runs.
    Validacion()
    {
        // The field rules' messages come from the message library beside the program.
        QFile::copy(QStringLiteral(TAVEX_DIST_DIR "/") + kMessageLibraryFile, carpeta.file(kMessageLibraryFile));
        crearSolicitud();
        formulario = abrir();
    }

    // Finds a child of the form by object name and type; EXPECT rather than ASSERT, because
    // gtest's ASSERT macros only work in functions returning void, so a missing or differently
    // typed control records a failure naming it and yields null.
    template<class T = TKWEditEx>
    T *control(const QString &nombre) const
    {
        T *c = formulario->findChild<T *>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }

    // Text is entered in the form's display format, with dots for thousands and a comma for
    // decimals, e.g. "30.001,00".
    void poner(const QString &nombre, const QString &texto) const { control(nombre)->setText(texto); }
    void marcar(const QString &nombre, bool marcado = true) const { control<TCheckBoxEx>(nombre)->setChecked(marcado); }
    // Keeps the type field, the subtype field and TipologiaActual in step; leaving the subtype out
    // clears that field.
    void tipo(const QString &tipo, const QString &subtipo = {}) const
    {
        poner(QStringLiteral("projtipus"), tipo);
        poner(QStringLiteral("subprojtipus"), subtipo);
        formulario->TipologiaActual = tipo;
    }

    // ACompleteApplicationHasNoEntry proves this fill yields no entry, so any entry a later test
    // sees comes from that test's own changes.
    void rellenarValida() const { rellenarSolicitudValida(*formulario); }

    Errores validar()
    {
        // Tests call validar several times after changing fields; clearing first keeps one run's
        // entries from adding to the next.
        entorno.Limpiar();
        formulario->ValidarSolicitud();
        Errores errores;
        // Each entry must name the test application, and the order is kept so tests can check the
        // sequence of reports.
        for (const FakeEntornoSolicitud::Entrada &entrada : entorno.entradas) {
            EXPECT_EQ(entrada.solicitud, kNombre);
            errores.emplace_back(entrada.mensaje, entrada.control);
        }
        return errores;
    }

    // The entries whose message starts with the text.
    Errores validarSolo(const QString &inicio)
    {
        // Runs the full validation and keeps, in order, only the entries whose message starts with
        // the prefix.
        Errores errores;
        for (const Error &error : validar()) {
            if (error.first.startsWith(inicio))
                errores.push_back(error);
        }
        return errores;
    }

    // Set by the constructor from abrir and used by every helper.
    TFMRQTCoop *formulario = nullptr;
};

// An amount changed outside the program is no number: the validation ends with the message text
// of the number error, as the main window shows it, never with its bare code.
TEST_F(Validacion, ADamagedAmountEndsInItsMessageText)
{
    rellenarValida();
    // The letter makes the amount unreadable as a number.
    poner(QStringLiteral("prestotproj"), QStringLiteral("12a,00"));
    // runGuarded must report failure, and the only prompt shown must be the number error's text.
    EXPECT_FALSE(runGuarded(formulario, [this] { formulario->ValidarSolicitud(); }));
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("El valor introduït no és un número vàlid.")});
}

TEST_F(Validacion, ACompleteApplicationHasNoEntry)
{
    rellenarValida();
    EXPECT_EQ(validar(), Errores{});
    // Joining with '|' puts any prompt text into the failure output; an empty string means no
    // prompt was shown.
    EXPECT_EQ(prompt.messages.join(u'|').toStdString(), "");
    // The filled application's subsidisable total; TheProjectBudgetMustCoverTheSubsidisableCost
    // sets the project budget one cent below and then equal to it.
    EXPECT_EQ(control(QStringLiteral("totcostsub"))->text(), QStringLiteral("30.001,00"));
}

// Page by page in the form's order, each page's required fields in tab order (a dialog-filled
// field through its button, a group at its first member) before the page's own rules.
TEST_F(Validacion, AnEmptyApplicationListsItsRequiredFieldsInOrderThenThePageRules)
{
    // An untouched application, so every required field is empty.
    const Errores errores = validar();
    QStringList controles;
    for (const Error &error : errores)
        controles << error.second;
    const QStringList esperados{
        // Page 1.
        "soldni", "solemp", "solnif", "solproject", "sol1", "solmunif", "soldiaf", "BitBtnMes", "sol3", "sol7", "soltip", "sol3_2",
        "importremuneracio", "sol41", "sol15", "lopd",
        // Page 2, then its capital rule.
        "dadesdirecc", "dadescp", "dadesmunici", "dadescomarca", "dadescorreo", "dadestel", "dadesexertanc", "dadesfac", "dadesact",
        "dadesplantilla", "BitBtncnae", "BitBtn1", "anyf", "dadesact1", "dadgfini", "dadgffin", "memoria", "dadesgdirecc", "dadesgcp",
        "dadesgmunicipi", "dadesgcomarca", "BitBtn6", "BitBtnTipus", "Bambit_sec", "Btecnologies", "dadescarrec", "dadescorreoreplegal",
        "dadesreplegalnom", "dadesreplegalcognom1", "dadesreplegalcognom2", "dadespersocontnom", "dadespersocontcognom1",
        "dadespersocontcognom2", "dadesConTecnicnom", "dadesConTecniccognom1", "dadesConTecniccognom2", "dadestelfmobil", "dadesdespesard",
        "dadesfactinter", "innovacio_si", "dadesEmailTecnic", "GridCapital",
        // The budget page, then its zero-budget rule, reported on the investments for no project type.
        // With no project type the jobs part does not apply: its fields are not asked for.
        "prestotproj", "tresofertes_si", "inv1"};
    EXPECT_EQ(controles, esperados);
    // ASSERT stops the test before the indexed checks below can read past the end; the 61 controls
    // give index 7 to BitBtnMes, 57 to GridCapital and 60 to inv1.
    ASSERT_EQ(errores.size(), std::size_t(esperados.size()));
    EXPECT_EQ(errores[0].first, requerido(QStringLiteral("DNI del sol·licitant")));
    EXPECT_EQ(errores[1].first, requerido(QStringLiteral("nom de l'empresa")));
    // The month field's required message is reported on its button, BitBtnMes, at index 7.
    EXPECT_EQ(errores[7].first, requerido(QStringLiteral("mes")));
    EXPECT_EQ(errores[4].first, requerido(QStringLiteral("ha rebut altres ajuts")));
    // Written out in full: the same text requerido would build for "distribució de capital",
    // checked at the capital grid.
    EXPECT_EQ(errores[57].first, QStringLiteral("El camp \"distribució de capital\" no pot estar buit."));
    EXPECT_EQ(errores[60].first, kZeroBudget);
}

// One budget case for PresupuestoMinimo: the project type and the pre1, pre3 and pre4 amounts in
// display format.
struct CasoPresupuesto
{
    const char *tipo;
    const char *pre1;
    const char *pre3;
    const char *pre4;
    const char *control; // where the shortfall is reported, or "" when the budget passes
};

class PresupuestoMinimo : public Validacion, public testing::WithParamInterface<CasoPresupuesto>
{
};

TEST_P(PresupuestoMinimo, TheTypesBudgetMinimumPassesFromItsValueOn)
{
    const CasoPresupuesto &caso = GetParam();
    rellenarValida();
    tipo(QString::fromUtf8(caso.tipo));
    // A very large project budget keeps the project budget above whatever the amounts add up to.
    poner(QStringLiteral("prestotproj"), QStringLiteral("99.999.999,00"));
    poner(QStringLiteral("pre1"), QString::fromUtf8(caso.pre1));
    poner(QStringLiteral("pre3"), QString::fromUtf8(caso.pre3));
    poner(QStringLiteral("pre4"), QString::fromUtf8(caso.pre4));
    const Errores errores = validarSolo(kBudgetPrefix);
    // An empty control string marks a case that must produce no budget-minimum entry.
    if (!*caso.control) {
        EXPECT_EQ(errores, Errores{});
        return;
    }
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_EQ(errores[0].second, QString::fromUtf8(caso.control));
}

// The cases pin each minimum to a cent. Fixed assets: pre1 plus pre3 reaches 2.500.000,00, so
// 2.000.000,00 + 499.999,99 falls short. R+D counts pre3 plus pre4 up to 1.000.000,00 and reports
// on pre4; pre1 of 5.000.000,00 does not help. Strategic: pre1 plus pre3 of 5.000.000,00. Industry
// 4.0: pre1 alone of 6.000.000,00, so pre3 of 9.000.000,00 does not help. R+D+i centres with fixed
// assets: 499.999,99 + 0,01 passes. Insolvency units: 200.000,00. The padded type is still
// recognised. The two job-only types have no minimum.
INSTANTIATE_TEST_SUITE_P(Tipos, PresupuestoMinimo, testing::Values(
    CasoPresupuesto{"Inversions en actius fixos", "2.000.000,00", "500.000,00", "0,00", ""},
    CasoPresupuesto{"Inversions en actius fixos", "2.000.000,00", "499.999,99", "0,00", "pre1"},
    CasoPresupuesto{"Inversions en actius fixos", "2.000.000,01", "500.000,00", "0,00", ""},
    CasoPresupuesto{" Inversions en actius fixos ", "2.000.000,00", "499.999,99", "0,00", "pre1"},
    CasoPresupuesto{"Creació ocupació i inversions en actius fixos", "2.500.000,00", "0,00", "0,00", ""},
    CasoPresupuesto{"Creació ocupació i inversions en actius fixos", "2.499.999,99", "0,00", "0,00", "pre1"},
    CasoPresupuesto{"Creació ocupació i inversions en actius fixos", "2.500.000,01", "0,00", "0,00", ""},
    CasoPresupuesto{"Projecte de R+D", "0,00", "400.000,00", "600.000,00", ""},
    CasoPresupuesto{"Projecte de R+D", "5.000.000,00", "400.000,00", "599.999,99", "pre4"},
    CasoPresupuesto{"Projecte de R+D", "0,00", "0,00", "1.000.000,01", ""},
    CasoPresupuesto{"Projectes estratègics", "4.000.000,00", "1.000.000,00", "0,00", ""},
    CasoPresupuesto{"Projectes estratègics", "4.999.999,99", "0,00", "0,00", "pre1"},
    CasoPresupuesto{"Projectes estratègics", "5.000.000,01", "0,00", "0,00", ""},
    CasoPresupuesto{"Projectes estratègics Indústria 4.0", "6.000.000,00", "0,00", "0,00", ""},
    CasoPresupuesto{"Projectes estratègics Indústria 4.0", "5.999.999,99", "9.000.000,00", "0,00", "pre1"},
    CasoPresupuesto{"Projectes estratègics Indústria 4.0", "6.000.000,01", "0,00", "0,00", ""},
    CasoPresupuesto{"Centres R+D+i ocupació i actius fixos", "499.999,99", "0,01", "0,00", ""},
    CasoPresupuesto{"Centres R+D+i ocupació i actius fixos", "499.999,98", "0,01", "0,00", "pre1"},
    CasoPresupuesto{"Centres R+D+i ocupació i actius fixos", "500.000,01", "0,00", "0,00", ""},
    CasoPresupuesto{"Projectes d'inversió en Unitats Productives d'empreses en concurs", "200.000,00", "0,00", "0,00", ""},
    CasoPresupuesto{"Projectes d'inversió en Unitats Productives d'empreses en concurs", "199.999,99", "0,00", "0,00", "pre1"},
    CasoPresupuesto{"Projectes d'inversió en Unitats Productives d'empreses en concurs", "200.000,01", "0,00", "0,00", ""},
    CasoPresupuesto{"Creació ocupació", "0,00", "0,00", "0,00", ""},
    CasoPresupuesto{"Centres R+D+i ocupació", "0,00", "0,00", "0,00", ""}));

// For each type with a minimum, the filled amounts fall short, so exactly one budget entry appears
// and its full text is checked.
TEST_F(Validacion, BudgetMessagesAreThePublishedTexts)
{
    rellenarValida();
    poner(QStringLiteral("prestotproj"), QStringLiteral("99.999.999,00"));
    const std::pair<const char *, const char *> casos[] = {
        {"Inversions en actius fixos", "les despeses en actius fixes han de ser més grans o iguals de 2.500.000,00 €."},
        {"Creació ocupació i inversions en actius fixos", "les despeses en actius fixes han de ser més grans o iguals a 2.500.000,00 €."},
        {"Projecte de R+D", "les despeses associades a un projecte de RD han de ser més grans o iguals a 1.000.000,00 €."},
        {"Projectes estratègics", "les despeses en actius fixes han de ser més grans o iguals a 5.000.000,00 €."},
        {"Projectes estratègics Indústria 4.0", "les despeses en actius fixes han de ser més grans o iguals a 6.000.000,00 €."},
        {"Centres R+D+i ocupació i actius fixos", "les despeses en actius fixes han de ser més grans o iguals a 500.000,00 €."},
        {"Projectes d'inversió en Unitats Productives d'empreses en concurs", "les despeses en actius fixes han de ser més grans o iguals a 200.000,00 €."},
    };
    // Only the type changes between iterations; the amounts from rellenarValida stay the same for
    // every type.
    for (const auto &[tipoProyecto, final] : casos) {
        tipo(QString::fromUtf8(tipoProyecto));
        const Errores errores = validarSolo(kBudgetPrefix);
        ASSERT_EQ(errores.size(), 1u) << tipoProyecto;
        EXPECT_EQ(errores[0].first, kBudgetPrefix + QStringLiteral(", ") + QString::fromUtf8(final)) << tipoProyecto;
    }
}

// Cases: an empty total and a bare "0" count as zero, like "0,00". No type reports on inv1, like
// fixed assets, and 0,01 is enough to pass.
TEST_F(Validacion, ZeroSubsidisableBudgetIsReportedWhereTheTypeSpendsIt)
{
    rellenarValida();
    const std::tuple<const char *, const char *, const char *> casos[] = {
        {"Creació ocupació", "0,00", "costsalarial1"},
        {"Centres R+D+i ocupació", "", "costsalarial1"},
        {"Inversions en actius fixos", "0", "inv1"},
        {"", "0,00", "inv1"},
        {"Creació ocupació", "0,01", ""},
    };
    for (const auto &[tipoProyecto, total, foco] : casos) {
        tipo(QString::fromUtf8(tipoProyecto));
        // The subsidisable total is set directly, not derived from the amounts.
        poner(QStringLiteral("totcostsub"), QString::fromUtf8(total));
        // This prefix matches the opening of kZeroBudget.
        const Errores errores = validarSolo(QStringLiteral("El camp \"pressupost subvencionable"));
        // An empty control name marks the case with no zero-budget entry.
        if (*foco)
            EXPECT_EQ(errores, (Errores{{kZeroBudget, QString::fromUtf8(foco)}})) << tipoProyecto << " " << total;
        else
            EXPECT_EQ(errores, Errores{}) << tipoProyecto << " " << total;
    }
}

TEST_F(Validacion, TheProjectBudgetMustCoverTheSubsidisableCost)
{
    rellenarValida();
    // One cent below the 30.001,00 total gives exactly one entry, on prestotproj; the equal amount
    // passes, so equality is enough.
    poner(QStringLiteral("prestotproj"), QStringLiteral("30.000,99"));
    EXPECT_EQ(validar(), (Errores{{QStringLiteral("El import consignat al camp \"pressupost total del projecte\" ha de ser igual o més gran que el "
                                                  "valor consignat al camp \"Total cost subvencionable\""),
                                   QStringLiteral("prestotproj")}}));
    poner(QStringLiteral("prestotproj"), QStringLiteral("30.001,00"));
    EXPECT_EQ(validar(), Errores{});
}

TEST_F(Validacion, TheCapitalTableMustBeFilledToOneHundredPercent)
{
    rellenarValida();
    const QString vacio = QStringLiteral("El camp \"distribució de capital\" no pot estar buit.");
    const QString incompleto =
        QStringLiteral("Ha de reomplir el quadre de la distribució del capital fins que s'especifiqui el 100% de participació.");
    // Rows have five columns. The first case has 100,00 in the fourth column but an empty second
    // column and still counts as an empty table. 60,00 + 40,00 passes, and 60,00 + 30,00 leaves
    // the total at 90 and must be completed. 33,33 + 33,33 + 33,34 reaches exactly 100 and passes.
    const std::pair<GridRows, QString> casos[] = {
        {{{QStringLiteral("A"), QString(), QString(), QStringLiteral("100,00"), QString()}}, vacio},
        {{{QStringLiteral("A"), QStringLiteral("3"), QString(), QStringLiteral("60,00"), QString()},
          {QStringLiteral("B"), QStringLiteral("2"), QString(), QStringLiteral("40,00"), QString()}},
         QString()},
        {{{QStringLiteral("A"), QStringLiteral("3"), QString(), QStringLiteral("60,00"), QString()},
          {QStringLiteral("B"), QStringLiteral("2"), QString(), QStringLiteral("30,00"), QString()}},
         incompleto},
        {{{QStringLiteral("A"), QStringLiteral("3"), QString(), QStringLiteral("33,33"), QString()},
          {QStringLiteral("B"), QStringLiteral("2"), QString(), QStringLiteral("33,33"), QString()},
          {QStringLiteral("C"), QStringLiteral("2"), QString(), QStringLiteral("33,34"), QString()}},
         QString()},
    };
    for (const auto &[filas, mensaje] : casos) {
        // Each case's expectation is judged from its own rows alone.
        fillGrid(*control<TablaGrid>(QStringLiteral("GridCapital")), filas);
        if (mensaje.isEmpty())
            EXPECT_EQ(validar(), Errores{}) << filas.size();
        else
            EXPECT_EQ(validar(), (Errores{{mensaje, QStringLiteral("GridCapital")}})) << filas.size();
    }
}

TEST_F(Validacion, TheProjectMayNotEndBeforeItStarts)
{
    rellenarValida();
    const Error error{QStringLiteral("La data d'acabament ha de ser posterior a la data d'inici."), QStringLiteral("dadgffin")};
    // 31/01/2019 fails and 01/02/2019 passes against the filled start date, and the entry is
    // placed on the end-date field.
    poner(QStringLiteral("dadgffin"), QStringLiteral("31/01/2019"));
    EXPECT_EQ(validar(), Errores{error});
    poner(QStringLiteral("dadgffin"), QStringLiteral("01/02/2019"));
    EXPECT_EQ(validar(), Errores{});
}

TEST_F(Validacion, JobsThatDoNotAddUpAreReportedAndEmptied)
{
    rellenarValida();
    poner(QStringLiteral("lloctreballfin"), QStringLiteral("16,00")); // six net new jobs
    poner(QStringLiteral("llocstreball1"), QStringLiteral("3,00"));
    poner(QStringLiteral("llocstreball2"), QStringLiteral("2,00"));
    // The two job fields add up to 3 + 2 = 5 against six net new jobs, so there is one entry on
    // llocstreball1.
    EXPECT_EQ(validar(), (Errores{{kJobsSum, QStringLiteral("llocstreball1")}}));
    // Validation also empties both job fields when they do not add up.
    EXPECT_EQ(control(QStringLiteral("llocstreball1"))->text(), QString());
    EXPECT_EQ(control(QStringLiteral("llocstreball2"))->text(), QString());
}

TEST_F(Validacion, JobsWithDecimalsAddUpExactly)
{
    rellenarValida();
    poner(QStringLiteral("lloctreballinici"), QStringLiteral("0,00"));
    poner(QStringLiteral("lloctreballfin"), QStringLiteral("3,30"));
    // 1,10 + 2,20 against 3,30 would differ in binary floating point; the test requires the sum to
    // match, with no entry and the field left as typed.
    poner(QStringLiteral("llocstreball1"), QStringLiteral("1,10"));
    poner(QStringLiteral("llocstreball2"), QStringLiteral("2,20"));
    // Gives the second jobs field its salary cost, so the pairing rule stays satisfied.
    poner(QStringLiteral("costsalarial2"), QStringLiteral("1.000,00"));
    EXPECT_EQ(validar(), Errores{});
    EXPECT_EQ(control(QStringLiteral("llocstreball1"))->text(), QStringLiteral("1,10"));
}

TEST_F(Validacion, DeclaredJobsNeedTheirSalaryCost)
{
    rellenarValida();
    poner(QStringLiteral("lloctreballfin"), QStringLiteral("14,00")); // four net new jobs
    poner(QStringLiteral("llocstreball1"), QStringLiteral("2,00"));
    poner(QStringLiteral("llocstreball2"), QStringLiteral("2,00"));
    // A zero cost against two jobs counts as missing and is reported on costsalarial2.
    poner(QStringLiteral("costsalarial2"), QStringLiteral("0,00"));
    EXPECT_EQ(validar(), (Errores{{kSalaryPairing, QStringLiteral("costsalarial2")}}));
    // An empty first cost against its two jobs is reported on costsalarial1, once the second has a
    // cost.
    poner(QStringLiteral("costsalarial1"), QString());
    poner(QStringLiteral("costsalarial2"), QStringLiteral("500,00"));
    EXPECT_EQ(validarSolo(kSalaryPairing), (Errores{{kSalaryPairing, QStringLiteral("costsalarial1")}}));
}

// One jobs-minimum case: type, subtype and net jobs. The message start is matched with contains
// because the messages differ between types.
struct CasoEmpleo
{
    const char *tipo;
    const char *subtipo;
    const char *netos;
    const char *mensaje; // the start of the one jobs-minimum message, or "" when it passes
    const char *control;
};

class EmpleoMinimo : public Validacion, public testing::WithParamInterface<CasoEmpleo>
{
};

TEST_P(EmpleoMinimo, NetNewJobsMeetTheMinimumOfTheTypeAndSubtype)
{
    const CasoEmpleo &caso = GetParam();
    rellenarValida();
    tipo(QString::fromUtf8(caso.tipo), QString::fromUtf8(caso.subtipo));
    // With the starting jobs at zero, the final figure equals the net new jobs, and placing it all
    // in llocstreball1 keeps the jobs-sum rule satisfied.
    poner(QStringLiteral("lloctreballinici"), QStringLiteral("0,00"));
    poner(QStringLiteral("lloctreballfin"), QString::fromUtf8(caso.netos));
    poner(QStringLiteral("llocstreball1"), QString::fromUtf8(caso.netos));
    const Errores errores = validarSolo(QStringLiteral("La creació neta de llocs de treball no compleix"));
    if (!*caso.mensaje) {
        EXPECT_EQ(errores, Errores{});
        return;
    }
    ASSERT_EQ(errores.size(), 1u);
    EXPECT_TRUE(errores[0].first.contains(QString::fromUtf8(caso.mensaje))) << errores[0].first.toStdString();
    EXPECT_EQ(errores[0].second, QString::fromUtf8(caso.control));
}

// Job creation: the ICT subtype needs 25 (24,99 fails), the decision-centre, industrial and
// logistics subtypes need 15 (the padded subtype is recognised), and others have no minimum; these
// are reported on llocstreball1. A subtype under another type is ignored. Strategic projects need
// 50, R+D+i job centres 8 and those with fixed assets 5, reported on lloctreballinici.
INSTANTIATE_TEST_SUITE_P(TiposYSubtipos, EmpleoMinimo, testing::Values(
    CasoEmpleo{"Creació ocupació", "Centres Serveis TIC", "24,99", "25 si subtipus projecte TIC", "llocstreball1"},
    CasoEmpleo{"Creació ocupació", "Centres Serveis TIC", "25,00", "", ""},
    CasoEmpleo{"Creació ocupació", "Centres Serveis TIC", "26,00", "", ""},
    CasoEmpleo{"Creació ocupació", "Centres de decisió d'àmbit supraregional", "14,00", "15 si subtipus", "llocstreball1"},
    CasoEmpleo{"Creació ocupació", "Projectes Industrials", "15,00", "", ""},
    CasoEmpleo{"Creació ocupació", " Centres Logístics ", "14,99", "15 si subtipus", "llocstreball1"},
    CasoEmpleo{"Creació ocupació", "Altres", "1,00", "", ""},
    CasoEmpleo{"Inversions en actius fixos", "Centres Serveis TIC", "1,00", "", ""},
    CasoEmpleo{"Projectes estratègics", "", "49,00", "pels projectes estratègics ha de ser igual o superior a 50.", "lloctreballinici"},
    CasoEmpleo{"Projectes estratègics", "", "50,00", "", ""},
    CasoEmpleo{"Projectes estratègics", "", "51,00", "", ""},
    CasoEmpleo{"Centres R+D+i ocupació", "", "7,99", "de Centres R+D+i ocupació ha de ser igual o superior a 8.", "lloctreballinici"},
    CasoEmpleo{"Centres R+D+i ocupació", "", "8,00", "", ""},
    CasoEmpleo{"Centres R+D+i ocupació i actius fixos", "", "4,00", "de Centres R+D+i ocupació i actius fixos ha de ser igual o superior a 5.",
               "lloctreballinici"},
    CasoEmpleo{"Centres R+D+i ocupació i actius fixos", "", "5,00", "", ""}));

TEST_F(Validacion, StrategicProjectsSkipTheJobsSumAndSalaryRules)
{
    rellenarValida();
    tipo(QStringLiteral("Projectes estratègics"));
    // 3 jobs against 60 net and an empty salary cost would each break a rule under other types.
    poner(QStringLiteral("lloctreballfin"), QStringLiteral("70,00")); // sixty net new jobs
    poner(QStringLiteral("llocstreball1"), QStringLiteral("3,00"));
    poner(QStringLiteral("costsalarial1"), QString());
    const Errores errores = validar();
    EXPECT_EQ(std::count_if(errores.begin(), errores.end(), [](const Error &e) { return e.first == kJobsSum || e.first == kSalaryPairing; }), 0);
    // Since the sum rule is skipped, the jobs field is also left as typed rather than emptied.
    EXPECT_EQ(control(QStringLiteral("llocstreball1"))->text(), QStringLiteral("3,00"));
}

TEST_F(Validacion, JobCreationWithInvestmentsNeedsASalaryCost)
{
    rellenarValida();
    tipo(QStringLiteral("Creació ocupació i inversions en actius fixos"));
    // pre1 above the 2.500.000,00 minimum and a project budget of 9.000.000,00 keep the budget
    // rules quiet, so the salary-cost entry is the only one.
    poner(QStringLiteral("pre1"), QStringLiteral("3.000.000,00"));
    poner(QStringLiteral("prestotproj"), QStringLiteral("9.000.000,00"));
    poner(QStringLiteral("llocstreball1"), QString());
    poner(QStringLiteral("lloctreballfin"), QStringLiteral("10,00"));
    poner(QStringLiteral("costsalarial1"), QString());
    EXPECT_EQ(validar(), (Errores{{QStringLiteral("El cost salarial dels llocs de treball nets creats ha de ser més gran de zero."),
                                   QStringLiteral("costsalarial1")}}));
}

TEST_F(Validacion, StrategicProjectsFinanceAQuarterThemselvesAndTheWholeCost)
{
    rellenarValida();
    tipo(QStringLiteral("Projectes estratègics"));
    // Against a total of 100,00, 25,00 is exactly a quarter and passes, while 24,99 or an empty
    // percentage is reported. A financing total of 99,99 is reported on fpropi1, and an empty
    // total gives no entry.
    poner(QStringLiteral("totcostsub"), QStringLiteral("100,00"));
    const std::tuple<const char *, const char *, Errores> casos[] = {
        {"100,00", "25,00", {}},
        {"100,00", "24,99", {{kOwnFinancing, QStringLiteral("percentatgef1")}}},
        {"100,00", "", {{kOwnFinancing, QStringLiteral("percentatgef1")}}},
        {"99,99", "30,00",
         {{QStringLiteral("El import consignat al camp \"Pla de finançament\" ha de ser igual al valor consignat al camp \"Total cost "
                          "subvencionable\""),
           QStringLiteral("fpropi1")}}},
        {"", "30,00", {}},
    };
    for (const auto &[total, propio, esperado] : casos) {
        poner(QStringLiteral("quantitattotal"), QString::fromUtf8(total));
        poner(QStringLiteral("percentatgef1"), QString::fromUtf8(propio));
        Errores financiacion;
        // Only entries on the two financing controls are compared, so entries from other rules do
        // not matter.
        for (const Error &e : validar()) {
            if (e.second == QLatin1String("fpropi1") || e.second == QLatin1String("percentatgef1"))
                financiacion.push_back(e);
        }
        EXPECT_EQ(financiacion, esperado) << total << " " << propio;
    }
    // Under another type, an empty own-financing percentage is not reported.
    tipo(QStringLiteral("Creació ocupació"));
    poner(QStringLiteral("percentatgef1"), QString());
    EXPECT_EQ(validarSolo(QStringLiteral("El camp \"Percentatge")), Errores{});
}

TEST_F(Validacion, DeclaredAidNeedsAtLeastOneRowAndMeasuresAtLeastOneBox)
{
    rellenarValida();
    // The flag stays set while the boxes are ticked; the scope guard clears it when the test ends,
    // also after an early return from a failed ASSERT.
    CargandoSolicitud = true;
    const auto cargada = qScopeGuard([] { CargandoSolicitud = false; });
    marcar(QStringLiteral("sol2"));
    marcar(QStringLiteral("sol4"));
    marcar(QStringLiteral("sol4_2"));
    // A title in the wrong column is no declared aid.
    fillGrid(*control<TablaGrid>(QStringLiteral("mem2_5")), {{QStringLiteral("Organisme"), QStringLiteral("1"), QString()}});
    // Ticking the measures declaration makes its group required (on its page) besides the rule.
    const Errores esperado{
        {requerido(QStringLiteral("Mesures assetjament sexual")), QStringLiteral("mesura1")},
        {QStringLiteral("Error: Ha d'introduir almenys un ajut rebut/sol·licitat dins del quadre \"Full adjunt de la declaració de les ajudes "
                        "rebudes/sol·licitades per a les mateixes despeses\""),
         QStringLiteral("mem2_5")},
        {QStringLiteral("Error: Ha d'introduir almenys un ajut rebut/sol·licitat dins del quadre \"Full adjunt de la declaració de les ajudes "
                        "rebudes/sol·licitades en concepte de minimis\""),
         QStringLiteral("mem2_6")},
        {QStringLiteral("Ha d'introduir almenys un mitjà adoptat dins del \"Full adjunt de la declaració dels mitjans adoptats  per prevenir i "
                        "detectar casos d'assetjament sexual i d'assetjament per raó de sexe en el cas de disposar d'una plantilla igual o "
                        "superior a 25 treballadors\""),
         QStringLiteral("mesura1")},
    };
    // Expected order: the measures group's required entry, the two declared-aid grids, then the
    // measures rule, all on their controls.
    Errores declaraciones;
    for (const Error &e : validar()) {
        if (e.second == QLatin1String("mem2_5") || e.second == QLatin1String("mem2_6") || e.second == QLatin1String("mesura1"))
            declaraciones.push_back(e);
    }
    EXPECT_EQ(declaraciones, esperado);

    // A complete row in each grid and one ticked measure remove all three kinds of entry.
    fillGrid(*control<TablaGrid>(QStringLiteral("mem2_5")), {{QStringLiteral("Organisme"), QStringLiteral("1"), QStringLiteral("Projecte")}});
    fillGrid(*control<TablaGrid>(QStringLiteral("mem2_6")), {{QStringLiteral("1"), QStringLiteral("Projecte")}});
    marcar(QStringLiteral("mesura7"));
    for (const Error &e : validar())
        EXPECT_TRUE(e.second != QLatin1String("mem2_5") && e.second != QLatin1String("mem2_6") && e.second != QLatin1String("mesura1"))
            << e.first.toStdString();
}

TEST_F(Validacion, AnAttachedReportMissingFromTheApplicationFolderIsReported)
{
    rellenarValida();
    // An empty memoria.pdf is made in the application's own folder under the working folder.
    const QString folder = carpeta.makeFolder(QStringLiteral("Sol·licituds/") + kNombre);
    QFile informe(QDir(folder).filePath(QStringLiteral("memoria.pdf")));
    ASSERT_TRUE(informe.open(QIODevice::WriteOnly));
    informe.close();
    // A full Windows path ending in memoria.pdf also passes, so only the file name is looked up. A
    // missing name is reported, and so is "..", which names a directory rather than a file.
    const std::pair<const char *, bool> casos[] = {
        {"memoria.pdf", false},
        {"C:\\Documents\\memoria.pdf", false},
        {"esborrada.pdf", true},
        {"..", true},
    };
    for (const auto &[ruta, falta] : casos) {
        poner(QStringLiteral("ruta"), QString::fromUtf8(ruta));
        const Errores esperado = falta ? Errores{{QStringLiteral("El arxiu ") + QString::fromUtf8(ruta) +
                                                      QStringLiteral(" no es troba al directori de treball."),
                                                  QStringLiteral("ruta")}}
                                       : Errores{};
        EXPECT_EQ(validar(), esperado) << ruta;
    }
}

TEST_F(Validacion, AnAmountThatIsNoNumberEndsTheValidationKeepingTheEntriesSoFar)
{
    // No rellenarValida here: the unreadable amount sits in an otherwise empty application.
    poner(QStringLiteral("prestotproj"), QStringLiteral("abc"));
    entorno.Limpiar();
    // The error leaves ValidarSolicitud; entries recorded before it stay in the fake environment.
    EXPECT_THROW(formulario->ValidarSolicitud(), EAppError);
    QStringList controles;
    for (const FakeEntornoSolicitud::Entrada &entrada : entorno.entradas)
        controles << entrada.control;
    // The required-field entries from the first page come first, as in the empty-application test.
    EXPECT_EQ(controles.value(0), QStringLiteral("soldni"));
    EXPECT_TRUE(controles.contains(QStringLiteral("GridCapital"))); // page 2 was done
    EXPECT_FALSE(controles.contains(QStringLiteral("inv1")));       // the budget page raised before its last rule
}

} // namespace
