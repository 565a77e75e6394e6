// Whole-form validation into the error list: the required fields page by page, the programme's
// rules of the company, budget, jobs and financing pages, then the declarations, the measures,
// the attached report and the characters the pages cannot print. Every failure is one entry;
// nothing stops at the first.
#include "form/TFMRQTCoop.h"

#include "core/Amount.h"
#include "core/Fechas.h"
#include "form/Catalogo.h"
#include "form/LimitesTipologia.h"
#include "form/SumasCampos.h"
#include "framework/TablaGrid.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <utility>

using namespace LimitesTipologia;

namespace {

// Looks the control up among all the form's descendants by object name, so a field on any page is
// reached the same way, and reads its text as the form does for any control type.
QString texto(const QWidget *formulario, const QString &nombre)
{
    return TFSolicitud::TextoDeControl(formulario->findChild<QWidget *>(nombre));
}

// Every amount the rules read passed its field's exit check or is computed; a text that still is
// no number (a file changed outside the program) raises and ends the validation.
Amount::Cents importe(const QWidget *formulario, const QString &nombre)
{
    return Amount::parse(texto(formulario, nombre));
}

// A check box that is not found counts as unchecked, so its declaration raises no error.
bool marcada(const QWidget *formulario, const QString &nombre)
{
    const auto *casilla = formulario->findChild<QAbstractButton *>(nombre);
    return casilla && casilla->isChecked();
}

// The first data row of a declaration table holds no project title in that column.
bool tablaVacia(const QWidget *formulario, const char *tabla, int columnaTitulo)
{
    // A grid that is not found counts as not empty, so no error is raised for it. `Cell` takes the
    // column first and the row second.
    const auto *grid = formulario->findChild<TablaGrid *>(QString::fromLatin1(tabla));
    return grid && grid->Cell(columnaTitulo, 1).isEmpty();
}

} // namespace

// The value being edited is confirmed first, so the checks below read what the user last typed.
void TFMRQTCoop::ValidarSolicitud()
{
    // A refused value was already reported to the user and emptied.
    ConfirmarCampoActivo();

    // Each page box paired with the rule method for its content. A rule runs right after the
    // required fields of its own page, so the errors come out in page order.
    const std::pair<const char *, void (TFMRQTCoop::*)()> reglasDePagina[] = {
        {"sc2", &TFMRQTCoop::ValidarEmpresaProyecto},
        {"sc3", &TFMRQTCoop::ValidarPresupuesto},
        {"ScrollBox6", &TFMRQTCoop::ValidarOcupacion},
        {"sc4", &TFMRQTCoop::ValidarFinanciacion},
    };
    // The pages in the form's order, hidden ones too.
    for (const Catalogo::Pagina &pagina : Catalogo::paginas()) {
        // A page whose box name is an empty C string has no box to check.
        if (!*pagina.caja)
            continue;
        ComprobarObligatorios(ObtenerControles(findChild<QWidget *>(QString::fromLatin1(pagina.caja))));
        // Pages absent from the table get only the required-field check.
        for (const auto &[caja, regla] : reglasDePagina) {
            if (qstrcmp(caja, pagina.caja) == 0)
                (this->*regla)();
        }
    }
    // These three run once, after every page, whatever the pages reported.
    ValidarDeclaraciones();
    ValidarAdjunto();
    ValidarImprimibles();
}

void TFMRQTCoop::ValidarEmpresaProyecto()
{
    const auto *capital = findChild<TablaGrid *>(QStringLiteral("GridCapital"));
    constexpr int kColumnaPlantilla = 1;
    // The grid counts as unfilled while it still has its minimum row count and its first data row
    // has nothing in column 1. The `else` means a grid reported empty is not also reported for its
    // sum.
    if (capital && capital->RowCount() == TablaGrid::kMinRowCount && capital->Cell(kColumnaPlantilla, 1).isEmpty())
        AgregarError(QStringLiteral("El camp \"distribució de capital\" no pot estar buit."), QStringLiteral("GridCapital"));
    else if (SumasCampos::SumaParticipaciones(this) != 100 * 100)
        AgregarError(QStringLiteral("Ha de reomplir el quadre de la distribució del capital fins que s'especifiqui el 100% de participació."),
                     QStringLiteral("GridCapital"));

    const QString inicio = texto(this, "dadgfini");
    const QString fin = texto(this, "dadgffin");
    // Dates are compared only when both are given. Equal dates pass, and the error is attached to
    // the end date.
    if (!inicio.isEmpty() && !fin.isEmpty() && TextoAFecha(inicio) > TextoAFecha(fin))
        AgregarError(QStringLiteral("La data d'acabament ha de ser posterior a la data d'inici."), QStringLiteral("dadgffin"));
}

void TFMRQTCoop::ValidarPresupuesto()
{
    // Both texts are tested for emptiness before either is parsed, so an unfilled field skips the
    // comparison. An equal total passes.
    if (!texto(this, "prestotproj").isEmpty() && !texto(this, "totcostsub").isEmpty()
        && importe(this, "prestotproj") < importe(this, "totcostsub")) {
        AgregarError(QStringLiteral("El import consignat al camp \"pressupost total del projecte\" ha de ser igual o més gran que el valor "
                                    "consignat al camp \"Total cost subvencionable\""),
                     QStringLiteral("prestotproj"));
    }

    // Types without a minimum budget skip this. For example, addends of 100,00 and 50,00 against a
    // minimum of 200,00 add to 150,00 and fail, with the rule's own message and control.
    if (const std::optional<MinimoPresupuesto> minimo = PresupuestoMinimo(TipologiaActual)) {
        Amount::Cents suma = 0;
        for (const QString &sumando : minimo->sumandos)
            suma += importe(this, sumando);
        if (suma < minimo->minimo)
            AgregarError(minimo->mensaje, minimo->control);
    }

    const QString subvencionable = texto(this, "totcostsub");
    // Only these three texts count as zero here. The control that receives the error depends on
    // the type.
    if (subvencionable.isEmpty() || subvencionable == QLatin1String("0,00") || subvencionable == QLatin1String("0")) {
        AgregarError(QStringLiteral("El camp \"pressupost subvencionable del projecte\" ha de ser més gran de zero."),
                     ControlPresupuestoNulo(TipologiaActual));
    }
}

void TFMRQTCoop::ValidarOcupacion()
{
    // The strategic types skip the job-sum and salary-cost rules, but not the minimum-job rules
    // below.
    const bool conReglasDeEmpleo = !EsEstrategico(TipologiaActual);
    const QString netos = texto(this, "total_llocstreball");

    // The sum is checked only when the net total is given. For example, 2 + 3 against a total of 6
    // fails, and both job fields are then emptied so that they must be typed again.
    if (!netos.isEmpty() && conReglasDeEmpleo && importe(this, "llocstreball1") + importe(this, "llocstreball2") != importe(this, "total_llocstreball")) {
        AgregarError(QStringLiteral("La suma de llocs de treball nets a contractar no desafavorits i llocs de treball nets a contractar "
                                    "desafavorits ha de ser igual al valor introduït en el camp \"creació neta de llocs de treball\" del "
                                    "quadre creació ocupació"),
                     QStringLiteral("llocstreball1"));
        for (const char *nombre : {"llocstreball1", "llocstreball2"}) {
            if (auto *campo = findChild<QLineEdit *>(nombre))
                campo->clear();
        }
    }

    if (conReglasDeEmpleo) {
        for (const auto &[llocs, cost] : {std::pair{"llocstreball1", "costsalarial1"}, std::pair{"llocstreball2", "costsalarial2"}}) {
            const QString empleos = texto(this, llocs);
            const QString coste = texto(this, cost);
            // A job count other than empty or 0,00 needs a salary cost other than empty or 0,00.
            // Each pair is reported on its own cost field.
            if (!empleos.isEmpty() && empleos != QLatin1String("0,00") && (coste.isEmpty() || coste == QLatin1String("0,00"))) {
                AgregarError(QStringLiteral("Si s'introdueixen llocs de treball han de tenir associada la despesa de cost salarial, i viceversa."),
                             cost);
            }
        }
    }

    // The type is trimmed before it is compared with the type constants.
    const QString tipo = texto(this, "projtipus").trimmed();
    if (!netos.isEmpty()) {
        const Amount::Cents creados = importe(this, "total_llocstreball");
        const Amount::Cents minimoSubtipo = EmpleoMinimoSubtipo(texto(this, "subprojtipus"));
        // The subtype's minimum does not apply to the investment type. The per-type minimum below
        // can fire as well, giving two entries.
        if (tipo != kInversiones && creados < minimoSubtipo) {
            AgregarError(QStringLiteral("La creació neta de llocs de treball no compleix amb el mínim establert a les bases reguladores. La "
                                        "creació de llocs de treball ha de ser igual o superior a: 25 si subtipus projecte TIC / 15 si "
                                        "subtipus = centre de decisió d'àmbit supraregional / 15 si subtipus projecte = projecte industrial "
                                        "/ 15 si subtipus projecte = centre logístic"),
                         QStringLiteral("llocstreball1"));
        }
        if (const std::optional<MinimoEmpleo> minimo = EmpleoMinimoTipo(tipo); minimo && creados < minimo->minimo)
            AgregarError(minimo->mensaje, QStringLiteral("lloctreballinici"));
    }

    // This type needs a salary cost above zero whatever its job counts are.
    if (tipo == kOcupacionInversiones && importe(this, "costsalarial1") + importe(this, "costsalarial2") == 0)
        AgregarError(QStringLiteral("El cost salarial dels llocs de treball nets creats ha de ser més gran de zero."), QStringLiteral("costsalarial1"));
}

void TFMRQTCoop::ValidarFinanciacion()
{
    // The type is read from the form's `projtipus` field here, not from `TipologiaActual`.
    if (!EsEstrategico(texto(this, "projtipus")))
        return;
    // The financing plan must equal the subsidizable cost exactly. The error points at the first
    // own-funds field.
    if (!texto(this, "quantitattotal").isEmpty() && !texto(this, "totcostsub").isEmpty()
        && importe(this, "quantitattotal") != importe(this, "totcostsub")) {
        AgregarError(QStringLiteral("El import consignat al camp \"Pla de finançament\" ha de ser igual al valor consignat al camp \"Total "
                                    "cost subvencionable\""),
                     QStringLiteral("fpropi1"));
    }
    constexpr Amount::Cents kFinanciacionPropiaMinima = 25 * 100;
    // The percentage is compared in hundredths, like the amounts: 25 * 100 = 2500 stands for 25 %,
    // so 24,99 fails and 25,00 passes. An empty field fails without being parsed.
    if (texto(this, "percentatgef1").isEmpty() || importe(this, "percentatgef1") < kFinanciacionPropiaMinima) {
        AgregarError(QStringLiteral("El camp \"Percentatge de finançament propi\" dins de la taula \"Pla de finançament del projecte\" no pot "
                                    "ser inferior al 25%. Per tal que el projecte sigui subvencionable, l'empresa ha de contribuir "
                                    "necessàriament en almenys un 25% del seu finançament."),
                     QStringLiteral("percentatgef1"));
    }
}

void TFMRQTCoop::ValidarDeclaraciones()
{
    // Each ticked declaration needs data in its table. The title column is 2 for `mem2_5` and 1
    // for `mem2_6`.
    if (marcada(this, QStringLiteral("sol2")) && tablaVacia(this, "mem2_5", 2)) {
        AgregarError(QStringLiteral("Error: Ha d'introduir almenys un ajut rebut/sol·licitat dins del quadre \"Full adjunt de la declaració "
                                    "de les ajudes rebudes/sol·licitades per a les mateixes despeses\""),
                     QStringLiteral("mem2_5"));
    }
    if (marcada(this, QStringLiteral("sol4")) && tablaVacia(this, "mem2_6", 1)) {
        AgregarError(QStringLiteral("Error: Ha d'introduir almenys un ajut rebut/sol·licitat dins del quadre \"Full adjunt de la declaració "
                                    "de les ajudes rebudes/sol·licitades en concepte de minimis\""),
                     QStringLiteral("mem2_6"));
    }
    if (marcada(this, QStringLiteral("sol4_2"))) {
        bool algunaMedida = false;
        // The loop stops at the first of `mesura1`…`mesura10` that is ticked.
        for (int i = 1; i <= 10 && !algunaMedida; ++i)
            algunaMedida = marcada(this, QStringLiteral("mesura%1").arg(i));
        if (!algunaMedida) {
            // The published text has two blanks after "adoptats".
            AgregarError(QStringLiteral("Ha d'introduir almenys un mitjà adoptat dins del \"Full adjunt de la declaració dels mitjans "
                                        "adoptats  per prevenir i detectar casos d'assetjament sexual i d'assetjament per raó de sexe en "
                                        "el cas de disposar d'una plantilla igual o superior a 25 treballadors\""),
                         QStringLiteral("mesura1"));
        }
    }
}
