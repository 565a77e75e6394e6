/*
 * Tests how the application form reacts when a project type is chosen through the picker: which
 * parts open, which fields are required, what colour they take, and what is emptied or kept when
 * the type changes. The Tipologia fixture opens one application in a form. Its helpers choose a
 * type by scripting the picker dialog, fill each part the type allows, check the form's states
 * against the type's row of kTabla, and snapshot the values that stand for each part. CambioDeTipo
 * runs every ordered pair of distinct types through a No answer and then a Yes answer. Further
 * tests cover choosing the same type again, opening versus Editar, deleting a row, and whole-form
 * validation.
 */
#include "GridRows.h"
#include "QStringPrinter.h"
#include "core/Amount.h"
#include "SolicitudValida.h"
#include "SolicitudesPrueba.h"
#include "core/Mensajes.h"
#include "core/Passphrase.h"
#include "form/ReglasPresupuesto.h"
#include "form/dialogs/OperacionesGrids.h"
#include "form/dialogs/TFMesura.h"
#include "framework/TColor.h"
#include "framework/TKWEditEx.h"
#include "framework/TablaGrid.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <map>

namespace {

using namespace TColor;

// The project types in the order of the shipped list.
const QStringList kTipos = {
    QStringLiteral("Creació ocupació"),
    QStringLiteral("Inversions en actius fixos"),
    QStringLiteral("Creació ocupació i inversions en actius fixos"),
    QStringLiteral("Centres R+D+i ocupació"),
    QStringLiteral("Centres R+D+i ocupació i actius fixos"),
    QStringLiteral("Projectes estratègics"),
    QStringLiteral("Projectes d'inversió en Unitats Productives d'empreses en concurs"),
    QStringLiteral("Projectes estratègics Indústria 4.0"),
    QStringLiteral("Projecte de R+D"),
};

// What the programme's typology table says of a type: the parts that apply and how the form shows them.
struct Tipo
{
    bool activos;      // dam, dai usable; investment lines required
    bool empleo;       // the job fields usable and required
    bool auditoria;    // daud usable
    bool rd;           // the R+D tables usable
    bool estrategico;  // financing plan; no job counts or salary costs
    bool subtipo;      // subprojtipus applies
    bool subtipoBoton; // the sub-type picker is offered
    // Colour expected on inv1, inv2 and pre1.
    int colorActivos;
    int colorCalculos; // total_llocstreball, subprojtipus
    // Colour expected on pre4, rd1 and rd4.
    int colorRD;
    // Colour expected on pre3.
    int colorAuditoria;
    // Emptied when the type is chosen after another one.
    bool borraActivos;
    bool borraEmpleo;
};

// Keyed by type name, with each row's values in the field order of Tipo. For example, the row of
// kTipos[1] has assets and audit but no jobs, greys the job calculations, and empties the job
// fields when it replaces another type.
const std::map<QString, Tipo> kTabla = {
    {kTipos[0], {false, true, true, false, false, true, true, Grey, White, Grey, White, true, false}},
    {kTipos[1], {true, false, true, false, false, true, false, White, Grey, Grey, White, false, true}},
    {kTipos[2], {true, true, true, false, false, true, true, White, White, Grey, White, false, false}},
    {kTipos[3], {false, true, true, false, false, false, false, Grey, White, Grey, White, true, false}},
    {kTipos[4], {true, true, true, false, false, false, false, White, White, Grey, White, false, false}},
    {kTipos[5], {true, true, true, false, true, false, false, White, White, Grey, White, false, false}},
    {kTipos[6], {true, false, true, false, false, true, false, White, Grey, Grey, White, false, true}},
    {kTipos[7], {true, false, true, false, true, false, false, White, Grey, Grey, White, false, true}},
    {kTipos[8], {false, false, true, true, false, true, false, Grey, Grey, White, White, true, true}},
};

// Distinct amounts per part, so that the total says which parts are left.
const QString kActivos = QStringLiteral("1.000,00");
// Each subset of these four amounts sums to a different total. With only assets and audit left,
// the total is 1.000,00 + 30,00 = 1.030,00.
const QString kCosteSalarial = QStringLiteral("200,00");
const QString kAuditoria = QStringLiteral("30,00");
const QString kPersonalRD = QStringLiteral("4,00");

// An application open in the form, with the shipped type lists in its program folder.
class Tipologia : public SolicitudesPrueba
{
protected:
    // Keeps the passphrase that was current so that the destructor can put it back once the one
    // loaded from the dist folder is no longer needed.
    Tipologia()
        : m_passphrase(Passphrase::current())
    {
        Passphrase::setCurrent(Passphrase::load(QStringLiteral(TAVEX_DIST_DIR "/passphrase.cfg")));
        QFile::copy(QStringLiteral(TAVEX_DIST_DIR "/") + kMessageLibraryFile, carpeta.file(kMessageLibraryFile));
        carpeta.makeFolder(QStringLiteral("Llistats"));
        // Copies both type lists into Llistats, the type list and the sub-type list.
        for (const char *lista : {"tipproj", "subtipproj"}) {
            const QString fichero = QStringLiteral("Llistats/%1.bd").arg(QLatin1String(lista));
            QFile::copy(QStringLiteral(TAVEX_DIST_DIR "/") + fichero, carpeta.file(fichero));
        }
        // The application must exist before abrir opens it. Every helper below then works on the
        // form stored in formulario.
        crearSolicitud();
        formulario = abrir();
    }
    // Restores the passphrase saved by the constructor, so later tests do not inherit the loaded
    // one.
    ~Tipologia() override { Passphrase::setCurrent(m_passphrase); }

    TKWEditEx *campo(const QString &nombre) const
    {
        // A missing field records a non-fatal failure that names it, and the null pointer is still
        // returned to the caller.
        auto *c = formulario->findChild<TKWEditEx *>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    QString texto(const QString &nombre) const { return campo(nombre)->text(); }
    TablaGrid &tabla(const QString &nombre) const { return *formulario->findChild<TablaGrid *>(nombre); }
    bool accion(const QString &nombre) const { return formulario->findChild<QAction *>(nombre)->isEnabled(); }

    // Chooses the type through the picker; `respuesta` answers the question when one comes.
    void elegir(const QString &tipo, std::optional<Prompt::Answer> respuesta = std::nullopt)
    {
        // The picker's rows follow kTipos, so a type's index in that list is its row in the
        // picker.
        const int fila = int(kTipos.indexOf(tipo));
        // Queued handler for the next dialog the form opens. It selects the type's row, presses
        // Aceptar and hands the dialog's result back as the dialog's answer.
        prompt.dialogs.push_back([fila](QDialog *d) {
            auto *mesura = qobject_cast<TFMesura *>(d);
            mesura->grid()->setCurrentCell(fila, 0);
            mesura->botonAceptar()->click();
            return mesura->result();
        });
        // The answer is queued only when the caller expects a question, that is, when another type
        // is already applied.
        if (respuesta)
            prompt.answers.push_back(*respuesta);
        // BitBtn6 opens the type picker, and it must be enabled for the choice to be possible at
        // all.
        auto *boton = formulario->findChild<QPushButton *>(QStringLiteral("BitBtn6"));
        ASSERT_TRUE(boton->isEnabled());
        boton->click();
        // Both queues must be used up, so the picker really opened and every expected question was
        // asked. An ASSERT failure here returns only from this helper, not from the test.
        ASSERT_TRUE(prompt.dialogs.empty());
        ASSERT_TRUE(prompt.answers.empty());
    }

    void filas(const QString &nombre, const GridRows &filas)
    {
        fillGrid(tabla(nombre), filas);
        // Runs the total recalculation the form performs after a table changes, so that dam_total,
        // pre1, daud_total and the other totals follow the new rows.
        formulario->findChild<ReglasPresupuesto *>()->RecalcularTotal(nombre);
    }

    // Fills every part the type applied lets the user fill.
    void rellenarPartes(const Tipo &t)
    {
        if (t.activos)
            filas(QStringLiteral("dam"), {{QStringLiteral("Màquina"), QString(), QStringLiteral("1"), kActivos}});
        if (t.empleo) {
            campo(QStringLiteral("lloctreballinici"))->setText(QStringLiteral("10,00"));
            campo(QStringLiteral("lloctreballfin"))->setText(QStringLiteral("12,00"));
        }
        // Strategic types keep the start and end job counts but have no job kinds or salary costs,
        // so those fields are filled only when the type is not strategic.
        if (t.empleo && !t.estrategico) {
            TKWEditEx *llocs = campo(QStringLiteral("llocstreball1"));
            llocs->setText(QStringLiteral("2,00"));
            // Calls the handler for leaving the job-count field, which is what opens
            // costsalarial1; the assertion checks that it did.
            formulario->findChild<ReglasPresupuesto *>()->SalidaEmpleo(*llocs);
            ASSERT_TRUE(campo(QStringLiteral("costsalarial1"))->isEnabled());
            campo(QStringLiteral("costsalarial1"))->setText(kCosteSalarial);
        }
        if (t.auditoria)
            filas(QStringLiteral("daud"), {{QStringLiteral("Auditoria"), kAuditoria}});
        if (t.rd)
            filas(QStringLiteral("b5"), {{QStringLiteral("Persona"), QStringLiteral("Tècnica"), QStringLiteral("1"), kPersonalRD, kPersonalRD}});
        if (t.estrategico)
            campo(QStringLiteral("fpropi1"))->setText(QStringLiteral("500,00"));
        // Sets the sub-type text directly, with its trailing space, only for types that offer the
        // picker.
        if (t.subtipoBoton)
            campo(QStringLiteral("subprojtipus"))->setText(QStringLiteral("Projectes Industrials "));
    }

    // The enabled states, required flags and colours the type's row of the table gives.
    void comprobarEstados(const Tipo &t, const QString &donde)
    {
        SCOPED_TRACE(donde.toStdString());
        for (const char *nombre : {"dam", "dai"}) {
            EXPECT_EQ(tabla(QString::fromLatin1(nombre)).isEnabled(), t.activos) << nombre;
        }
        for (const char *nombre : {"gnuevo2", "geditar2", "geliminar2", "gnuevo6", "geditar6", "geliminar6"})
            EXPECT_EQ(accion(QString::fromLatin1(nombre)), t.activos) << nombre;
        EXPECT_EQ(tabla(QStringLiteral("daud")).isEnabled(), t.auditoria);
        EXPECT_EQ(accion(QStringLiteral("daud_eliminar")), t.auditoria);
        for (const char *nombre : {"b5", "a1", "deq", "dalt", "dest"})
            EXPECT_EQ(tabla(QString::fromLatin1(nombre)).isEnabled(), t.rd) << nombre;
        EXPECT_EQ(accion(QStringLiteral("a1_nuevo")), t.rd);

        // These three fields are never editable, yet they are required and coloured as the assets
        // part dictates.
        for (const char *nombre : {"inv1", "inv2", "pre1"}) {
            EXPECT_FALSE(campo(QString::fromLatin1(nombre))->isEnabled()) << nombre;
            EXPECT_EQ(campo(QString::fromLatin1(nombre))->Obligado(), t.activos) << nombre;
            EXPECT_EQ(campo(QString::fromLatin1(nombre))->Color(), t.colorActivos) << nombre;
        }
        for (const char *nombre : {"dataprimeracontratacio", "lloctreballinici", "lloctreballfin"}) {
            EXPECT_EQ(campo(QString::fromLatin1(nombre))->isEnabled(), t.empleo) << nombre;
            EXPECT_EQ(campo(QString::fromLatin1(nombre))->Obligado(), t.empleo) << nombre;
            EXPECT_EQ(campo(QString::fromLatin1(nombre))->Color(), t.empleo ? Cream : Grey) << nombre;
        }
        // Job kinds need the jobs part and a non-strategic type.
        const bool llocs = t.empleo && !t.estrategico;
        for (const char *nombre : {"llocstreball1", "llocstreball2"}) {
            EXPECT_EQ(campo(QString::fromLatin1(nombre))->isEnabled(), llocs) << nombre;
            EXPECT_EQ(campo(QString::fromLatin1(nombre))->Color(), llocs ? Cream : Grey) << nombre;
        }
        // A salary cost is open while jobs of its kind are declared.
        for (int n = 1; n <= 2; ++n) {
            const QString coste = QStringLiteral("costsalarial%1").arg(n);
            const bool abierto = llocs && !texto(QStringLiteral("llocstreball%1").arg(n)).isEmpty();
            EXPECT_EQ(campo(coste)->isEnabled(), abierto) << coste.toStdString();
            EXPECT_EQ(campo(coste)->Color(), abierto ? Cream : Grey) << coste.toStdString();
        }
        EXPECT_EQ(campo(QStringLiteral("total_llocstreball"))->Color(), t.colorCalculos);
        for (const char *nombre : {"pre2", "da1", "da2"})
            EXPECT_EQ(campo(QString::fromLatin1(nombre))->Color(), t.estrategico ? Grey : t.colorCalculos) << nombre;
        for (const char *nombre : {"pre4", "rd1", "rd4"})
            EXPECT_EQ(campo(QString::fromLatin1(nombre))->Color(), t.colorRD) << nombre;
        EXPECT_EQ(campo(QStringLiteral("pre3"))->Color(), t.colorAuditoria);

        TKWEditEx *subtipo = campo(QStringLiteral("subprojtipus"));
        EXPECT_FALSE(subtipo->isEnabled());
        // Required only when the sub-type applies and the jobs part is on. kTipos[1] has a
        // sub-type but no jobs, so its field is not required.
        EXPECT_EQ(subtipo->Obligado(), t.subtipo && t.empleo);
        // With no sub-type the field is Grey, and otherwise it takes the calculations colour.
        EXPECT_EQ(subtipo->Color(), t.subtipo ? t.colorCalculos : Grey);
        EXPECT_EQ(formulario->findChild<QPushButton *>(QStringLiteral("BitBtn3"))->isEnabled(), t.subtipoBoton);

        // The financing plan is Cream and editable for strategic types, and White and locked for
        // all others.
        for (const char *nombre : {"fpropi1", "fprivat6", "acl9"}) {
            EXPECT_EQ(campo(QString::fromLatin1(nombre))->isEnabled(), t.estrategico) << nombre;
            EXPECT_EQ(campo(QString::fromLatin1(nombre))->Color(), t.estrategico ? Cream : White) << nombre;
        }
    }

    // The values that stand for each part, as the form holds them now.
    QStringList valores() const
    {
        QStringList v;
        for (const char *nombre : {"dam_total", "inv1", "pre1", "lloctreballinici", "total_llocstreball", "llocstreball1", "costsalarial1",
                                   "pre2", "daud_total", "pre3", "Imp5_2", "pre4", "totcostsub", "solinvpre", "fpropi1",
                                   "quantitattotal", "percentatgef1", "subprojtipus", "projtipus"})
            v << QString::fromLatin1(nombre) + u'=' + texto(QString::fromLatin1(nombre));
        // Snapshots only the first row of each table, with its cells joined by '|'.
        for (const char *nombre : {"dam", "daud", "b5"})
            v << QString::fromLatin1(nombre) + u'=' + gridRows(tabla(QString::fromLatin1(nombre))).first().join(u'|');
        return v;
    }

    TFMRQTCoop *formulario = nullptr;

private:
    QByteArray m_passphrase;
};

// Each parameter is a pair made of the type chosen first and the type chosen after it.
class CambioDeTipo : public Tipologia, public testing::WithParamInterface<std::pair<QString, QString>>
{
};

// One type chosen and filled in, then another chosen: No keeps everything as it was, Yes switches
// the form to the new type and empties what no longer applies, with the totals following.
TEST_P(CambioDeTipo, NoKeepsTheFormAndYesAppliesTheNewType)
{
    const auto &[antes, despues] = GetParam();
    const Tipo &de = kTabla.at(antes);
    const Tipo &a = kTabla.at(despues);

    // TipologiaActual is still empty here, so no answer is queued and the picker applies the type
    // without asking.
    elegir(antes);
    EXPECT_TRUE(prompt.questions.isEmpty()) << "the first choice asks nothing";
    rellenarPartes(de);
    comprobarEstados(de, QStringLiteral("first type"));
    const QStringList rellenos = valores();

    // Answering No must leave the old type applied, with its trailing space, and every value
    // unchanged.
    elegir(despues, Prompt::Answer::No);
    EXPECT_EQ(prompt.questions.size(), 1);
    EXPECT_EQ(formulario->TipologiaActual, antes + u' ');
    EXPECT_EQ(valores(), rellenos);
    comprobarEstados(de, QStringLiteral("after No"));

    // The prompt's questions are not cleared first, so the Yes answer is consumed by a second
    // question.
    elegir(despues, Prompt::Answer::Yes);
    EXPECT_EQ(formulario->TipologiaActual, despues + u' ');
    comprobarEstados(a, QStringLiteral("after Yes"));

    // A part survives when the first type had it and the new type neither empties it nor switches
    // it off. From kTipos[2] to kTipos[1], assets stay and jobs are emptied.
    const bool activos = de.activos && !a.borraActivos;
    const bool empleo = de.empleo && !a.borraEmpleo;
    // Job kinds and salary costs survive only when neither type is strategic.
    const bool llocs = empleo && !de.estrategico && !a.estrategico;
    const bool auditoria = de.auditoria && a.auditoria;
    const bool rd = de.rd && a.rd;
    EXPECT_EQ(texto(QStringLiteral("dam_total")), activos ? kActivos : QStringLiteral("0,00"));
    EXPECT_EQ(texto(QStringLiteral("pre1")), activos ? kActivos : QStringLiteral("0,00"));
    EXPECT_EQ(tabla(QStringLiteral("dam")).Cell(0, 1).isEmpty(), !activos);
    EXPECT_EQ(texto(QStringLiteral("lloctreballinici")), empleo ? QStringLiteral("10,00") : QString());
    EXPECT_EQ(texto(QStringLiteral("total_llocstreball")), empleo ? QStringLiteral("2,00") : QString());
    EXPECT_EQ(texto(QStringLiteral("llocstreball1")), llocs ? QStringLiteral("2,00") : QString());
    EXPECT_EQ(texto(QStringLiteral("costsalarial1")), llocs ? kCosteSalarial : QString());
    EXPECT_EQ(texto(QStringLiteral("pre2")), llocs ? kCosteSalarial : QStringLiteral("0,00"));
    EXPECT_EQ(texto(QStringLiteral("daud_total")), auditoria ? kAuditoria : QStringLiteral("0,00"));
    EXPECT_EQ(texto(QStringLiteral("pre3")), auditoria ? kAuditoria : QStringLiteral("0,00"));
    EXPECT_EQ(texto(QStringLiteral("Imp5_2")), rd ? kPersonalRD : QStringLiteral("0,00"));
    EXPECT_EQ(texto(QStringLiteral("pre4")), rd ? kPersonalRD : QStringLiteral("0,00"));
    // The sub-type was filled only when the first type offered the picker. It stays only if the
    // jobs survive and the new type has a sub-type. From kTipos[0] to kTipos[2] it stays; to
    // kTipos[3] it is emptied.
    EXPECT_EQ(texto(QStringLiteral("subprojtipus")), de.subtipoBoton && empleo && a.subtipo ? QStringLiteral("Projectes Industrials ") : QString());
    // The financing plan survives only between strategic types, kTipos[5] and kTipos[7].
    // quantitattotal follows fpropi1.
    const bool financiacion = de.estrategico && a.estrategico;
    EXPECT_EQ(texto(QStringLiteral("fpropi1")), financiacion ? QStringLiteral("500,00") : QString());
    EXPECT_EQ(texto(QStringLiteral("quantitattotal")), financiacion ? QStringLiteral("500,00") : QString());

    // Adds the amounts of the parts that survive, in cents. From kTipos[2] to kTipos[1], assets
    // and audit stay, giving 1.030,00.
    Amount::Cents total = 0;
    for (const auto &[queda, importe] : {std::pair{activos, kActivos}, std::pair{llocs, kCosteSalarial}, std::pair{auditoria, kAuditoria},
                                         std::pair{rd, kPersonalRD}}) {
        if (queda)
            total += Amount::parse(importe);
    }
    EXPECT_EQ(texto(QStringLiteral("totcostsub")), Amount::format(total));
    EXPECT_EQ(texto(QStringLiteral("solinvpre")), Amount::format(total));
    EXPECT_EQ(prompt.messages, QStringList{});
}

// Builds every ordered pair of distinct types: 9 × 8 = 72 pairs.
std::vector<std::pair<QString, QString>> cambios()
{
    std::vector<std::pair<QString, QString>> pares;
    for (const QString &antes : kTipos) {
        for (const QString &despues : kTipos) {
            if (antes != despues)
                pares.emplace_back(antes, despues);
        }
    }
    return pares;
}

// Each test is named by the two indexes in kTipos. For example, De2A1 goes from kTipos[2] to
// kTipos[1].
INSTANTIATE_TEST_SUITE_P(CadaTipoDespuesDeCadaOtro, CambioDeTipo, testing::ValuesIn(cambios()),
                         [](const testing::TestParamInfo<std::pair<QString, QString>> &info) {
                             return "De" + std::to_string(kTipos.indexOf(info.param.first)) + "A"
                                 + std::to_string(kTipos.indexOf(info.param.second));
                         });

TEST_F(Tipologia, ChoosingTheSameTypeAgainAsksNothingAndKeepsWhatApplies)
{
    // kTipos[2] is chosen on an empty form. kTipos[8] then replaces it, which is why the second
    // round answers Yes and then clears the question.
    for (const QString &tipo : {kTipos[2], kTipos[8]}) {
        SCOPED_TRACE(tipo.toStdString());
        elegir(tipo, formulario->TipologiaActual.isEmpty() ? std::nullopt : std::optional(Prompt::Answer::Yes));
        prompt.questions.clear();
        rellenarPartes(kTabla.at(tipo));
        const QStringList rellenos = valores();
        // Choosing the same type again with no answer queued must ask nothing.
        elegir(tipo);
        EXPECT_TRUE(prompt.questions.isEmpty());
        // The R+D lines of a project that stays R+D follow their tables, which stay.
        EXPECT_EQ(valores(), rellenos);
        comprobarEstados(kTabla.at(tipo), tipo);
    }
}

// A form opened on an application looks and behaves as the same application unlocked with Editar.
TEST_F(Tipologia, OpeningAndEditarGiveTheSameStates)
{
    using Estados = std::map<std::string, std::string>;
    // Records, for each named widget and action, whether it is enabled, its colour and its
    // required flag, so two forms can be compared name by name.
    const auto estados = [](const TFMRQTCoop &f) {
        Estados e;
        for (QWidget *w : f.findChildren<QWidget *>()) {
            // What the user never sees may differ.
            const Catalogo::Elemento *elemento = Catalogo::buscar(w->objectName().toUtf8().constData());
            // Widgets without a name, or marked as hidden in the catalogue, are left out of the
            // comparison.
            if (w->objectName().isEmpty() || (elemento && (elemento->opciones & Catalogo::Oculto)))
                continue;
            QString estado = w->isEnabled() ? QStringLiteral("on") : QStringLiteral("off");
            if (const FieldComponent *c = FieldComponent::of(w))
                estado += QStringLiteral(" colour %1").arg(c->Color());
            if (const auto *r = dynamic_cast<const RequiredField *>(w))
                estado += r->Obligado() ? QStringLiteral(" required") : QString();
            e[w->objectName().toStdString()] = estado.toStdString();
        }
        for (QAction *a : f.findChildren<QAction *>()) {
            if (!a->objectName().isEmpty())
                e[a->objectName().toStdString()] = a->isEnabled() ? "on" : "off";
        }
        return e;
    };
    for (const QString &tipo : kTipos) {
        SCOPED_TRACE(tipo.toStdString());
        const QString nombre = QStringLiteral("tipus%1").arg(kTipos.indexOf(tipo));
        // Each type gets its own named application, so every round starts from a fresh one.
        crearSolicitud(nombre);
        TFMRQTCoop *rellenado = abrir(nombre);
        // The helpers act on formulario, so the first form is the one that is filled, saved and
        // later unlocked with Editar.
        formulario = rellenado;
        elegir(tipo);
        rellenarPartes(kTabla.at(tipo));
        rellenado->GuardarSolicitud();
        const QStringList guardados = valores();

        // A second form opened on the saved application gives the states to match.
        const Estados abierto = estados(*abrir(nombre));
        rellenado->BteditarClick();
        EXPECT_EQ(valores(), guardados) << "nothing is emptied";
        const Estados editado = estados(*rellenado);
        // Every state of the opened form must appear in the edited one. A name missing from the
        // edited form makes at() throw, which fails the test.
        for (const auto &[nombre, estado] : abierto)
            EXPECT_EQ(editado.at(nombre), estado) << nombre;
    }
}

// The fixed-asset tables of an investment project take the user's click, and Eliminar removes the
// row clicked, not the first one.
TEST_F(Tipologia, DeletingRemovesTheRowTheUserClicked)
{
    // kTipos[1] is an investment project, so the asset tables and their actions are enabled.
    elegir(kTipos[1]);
    filas(QStringLiteral("dam"), {{QStringLiteral("Premsa"), QString(), QStringLiteral("1"), QStringLiteral("180.000,00")},
                                  {QStringLiteral("Torn"), QString(), QStringLiteral("1"), QStringLiteral("20.000,00")},
                                  {QStringLiteral("Fresadora"), QString(), QStringLiteral("1"), QStringLiteral("5.000,00")}});
    // Brings the page and tab holding dam to the front, so that the click below lands on a row of
    // the table as the user would see it.
    formulario->Paginas()->setCurrentWidget(formulario->findChild<QWidget *>(QStringLiteral("pagina3")));
    formulario->findChild<QTabWidget *>(QStringLiteral("AdvPageControl3"))
        ->setCurrentWidget(formulario->findChild<QWidget *>(QStringLiteral("AdvTabSheet2")));
    TablaGrid &dam = tabla(QStringLiteral("dam"));

    formulario->findChild<QAction *>(QStringLiteral("geliminar2"))->trigger();
    // With no row selected, Eliminar must leave the table's four rows as they were.
    EXPECT_EQ(dam.RowCount(), 4) << "nothing selected, nothing deleted";

    // Clicks model row 1, the Torn line of 20.000,00, so that 180.000,00 + 5.000,00 = 185.000,00
    // is left.
    QTest::mouseClick(dam.viewport(), Qt::LeftButton, {}, dam.visualRect(dam.model()->index(1, 0)).center());
    formulario->findChild<QAction *>(QStringLiteral("geliminar2"))->trigger();
    EXPECT_EQ(OperacionesGrids::LeerColumna(dam, 0), (QStringList{QStringLiteral("Premsa"), QStringLiteral("Fresadora")}));
    EXPECT_EQ(texto(QStringLiteral("dam_total")), QStringLiteral("185.000,00"));
    EXPECT_EQ(texto(QStringLiteral("pre1")), QStringLiteral("185.000,00"));
}

// A complete application of each kind passes the whole-form validation once its type is applied.
class TipoCompleto : public Tipologia
{
protected:
    QStringList validar()
    {
        // Clears earlier entries, so the list holds only what this validation reports, one
        // "control: message" entry each.
        entorno.Limpiar();
        formulario->ValidarSolicitud();
        QStringList errores;
        for (const FakeEntornoSolicitud::Entrada &entrada : entorno.entradas)
            errores << entrada.control + QStringLiteral(": ") + entrada.mensaje;
        return errores;
    }
};

TEST_F(TipoCompleto, AResearchProjectPassesWithItsResearchBudget)
{
    rellenarSolicitudValida(*formulario);
    // elegir requires the queued Yes to be used, so the filled application already carries another
    // type when this one is chosen.
    elegir(kTipos[8], Prompt::Answer::Yes);
    // One person at 1.000 units of 1.000,00 gives 1.000.000,00, which pre4 must then show.
    filas(QStringLiteral("b5"), {{QStringLiteral("Persona"), QStringLiteral("Tècnica"), QStringLiteral("1.000"),
                                  QStringLiteral("1.000,00"), QStringLiteral("1.000.000,00")}});
    campo(QStringLiteral("prestotproj"))->setText(QStringLiteral("1.500.000,00"));
    EXPECT_EQ(texto(QStringLiteral("pre4")), QStringLiteral("1.000.000,00"));
    EXPECT_EQ(validar(), QStringList{});
    // kTipos[8] empties the jobs part when it replaces another type.
    EXPECT_EQ(texto(QStringLiteral("lloctreballinici")), QString()) << "no jobs part";
}

TEST_F(TipoCompleto, AStrategicProjectPassesWithItsFinancingPlan)
{
    rellenarSolicitudValida(*formulario);
    elegir(kTipos[5], Prompt::Answer::Yes);
    filas(QStringLiteral("dam"), {{QStringLiteral("Línia de producció"), QString(), QStringLiteral("1"), QStringLiteral("5.000.000,00")}});
    campo(QStringLiteral("lloctreballinici"))->setText(QStringLiteral("10,00"));
    campo(QStringLiteral("lloctreballfin"))->setText(QStringLiteral("60,00"));
    // Own funds of 1.250.000,00 and private funds of 3.750.000,00 add up to the 5.000.000,00 of
    // assets, and 1.250.000 / 5.000.000 gives the 25,00 checked in percentatgef1.
    campo(QStringLiteral("fpropi1"))->setText(QStringLiteral("1.250.000,00"));
    campo(QStringLiteral("fprivat1"))->setText(QStringLiteral("3.750.000,00"));
    campo(QStringLiteral("prestotproj"))->setText(QStringLiteral("6.000.000,00"));
    // A strategic project has no salary costs, so the subsidisable cost is the assets line alone.
    EXPECT_EQ(texto(QStringLiteral("totcostsub")), QStringLiteral("5.000.000,00"));
    EXPECT_EQ(texto(QStringLiteral("percentatgef1")), QStringLiteral("25,00"));
    EXPECT_EQ(validar(), QStringList{});
}

} // namespace
