/*
 * Checks ReglasPresupuesto against a bare widget that holds the budget tables, actions, buttons
 * and fields under the names the rules use. EditorTest supplies `nextEditor` to script the next
 * row editor, `type` to enter text, `fillGrid` and the recording `prompt`. Rows are added, edited
 * or deleted through the actions, Enter, or the capital buttons. The tests then read the formatted
 * totals, such as 1.500,50, from the dependent fields. An editor or dialog that no test queued
 * fails the test, so tests with nothing queued show that an action opened nothing.
 */
#include "EditorTest.h"
#include "GridRows.h"

#include "core/Mensajes.h"
#include "form/Presupuesto.h"
#include "form/ReglasPresupuesto.h"
#include "form/dialogs/EditorFila.h"
#include "form/dialogs/OperacionesGrids.h"
#include "framework/TablaGrid.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

namespace {

// The budget controls of the application form, by their names, with the rules bound to them.
class BudgetForm : public QWidget
{
public:
    BudgetForm()
    {
        // Each table gets the column count given here and three actions named after it. dam and
        // dai are also driven by the gnuevo2 and gnuevo6 action families.
        const std::pair<const char *, int> tables[] = {{"dam", 4}, {"dai", 4}, {"daud", 2}, {"b5", 5}, {"a1", 4},
                                                       {"deq", 4}, {"dalt", 2}, {"dest", 2}, {"aep", 1}, {"GridCapital", 4}};
        for (const auto &[name, columns] : tables) {
            auto *grid = new TablaGrid(this);
            grid->setObjectName(QString::fromLatin1(name));
            grid->SetColCount(columns);
            for (const char *action : {"_nuevo", "_editar", "_eliminar"})
                addAction(QString::fromLatin1(name) + QString::fromLatin1(action));
        }
        for (const char *name : {"gnuevo2", "geditar2", "geliminar2", "gnuevo6", "geditar6", "geliminar6"})
            addAction(QString::fromLatin1(name));
        for (const char *name : {"btnCapitalAfegir", "btnCapitalEditar", "btnCapitalEliminar"})
            (new QPushButton(this))->setObjectName(QString::fromLatin1(name));

        // Adds every destination and source field of `Presupuesto::Reglas()` to five fixed fields.
        // Removing duplicates leaves one widget per name, so each `findChild` lookup hits a single
        // widget.
        QStringList fields{"projtipus", "llocstreball1", "llocstreball2", "fprivat7", "quantitatf3"};
        for (const Presupuesto::Regla &rule : Presupuesto::Reglas())
            fields << rule.destino << rule.fuentes;
        fields.removeDuplicates();
        for (const QString &name : fields) {
            auto *field = new TKWEditEx(this);
            field->setObjectName(name);
            field->SetMaxLength(14);
        }
        // Created after every control, so all named controls are already children of the form when
        // the rules object is built.
        rules = new ReglasPresupuesto(this);
    }

    // Adds a named QAction to the widget. The parameter is a name, so this overload does not
    // replace `QWidget::addAction(QAction *)`, which it calls.
    void addAction(const QString &name)
    {
        auto *action = new QAction(this);
        action->setObjectName(name);
        QWidget::addAction(action);
    }

    // These helpers dereference `findChild`, so a misspelt name dereferences a null pointer
    // instead of failing an expectation.
    void trigger(const char *action) { findChild<QAction *>(QString::fromLatin1(action))->trigger(); }
    TablaGrid &grid(const char *name) { return *findChild<TablaGrid *>(QString::fromLatin1(name)); }
    TKWEditEx &field(const char *name) { return *findChild<TKWEditEx *>(QString::fromLatin1(name)); }
    QString text(const char *name) { return field(name).text(); }

    ReglasPresupuesto *rules;
};

class ReglasPresupuestoTest : public EditorTest
{
protected:
    // Adds cost rows of description and amount through the add action of a two-column table.
    void addCosts(const char *action, std::initializer_list<const char *> amounts)
    {
        nextEditor([amounts](EditorFila &e) {
            for (const char *amount : amounts) {
                type(e, "despesa", QStringLiteral("Despesa"));
                type(e, "import", QString::fromLatin1(amount));
                e.Aceptar();
            }
        });
        form.trigger(action);
    }

    BudgetForm form;
};

// Worked sums: 1000 + 500,5 gives 1.500,50 in dam_total, inv1, pre1 and solinvpre. After daud 200
// and dest 900, totcostsub is 1.500,50 + 200 = 1.700,50, leaving the feasibility studies in dest
// out. Editing row 2 to 100 gives 1.100 + 200 = 1.300,00. Deleting both dam rows leaves 200,00,
// the audit alone.
TEST_F(ReglasPresupuestoTest, AddingEditingAndDeletingRowsUpdatesEveryDependentTotal)
{
    nextEditor([](EditorFila &e) {
        EXPECT_EQ(e.windowTitle(), "Desglossament de les despeses d'actius materials");
        // Modo 0 is the add mode of the editor and Modo 1, used below, is the edit mode.
        EXPECT_EQ(e.Modo(), 0);
        for (const char *amount : {"1000", "500,5"}) {
            type(e, "despesa", QStringLiteral("Màquina"));
            type(e, "quantia", QStringLiteral("1"));
            type(e, "import", QString::fromLatin1(amount));
            e.Aceptar();
        }
    });
    form.trigger("gnuevo2");
    EXPECT_EQ(form.text("dam_total"), "1.500,50");
    EXPECT_EQ(form.text("inv1"), "1.500,50");
    EXPECT_EQ(form.text("pre1"), "1.500,50");
    EXPECT_EQ(form.text("solinvpre"), "1.500,50");

    addCosts("daud_nuevo", {"200"});
    addCosts("dest_nuevo", {"900"});
    EXPECT_EQ(form.text("pre3"), "200,00");
    EXPECT_EQ(form.text("rd5"), "900,00");
    EXPECT_EQ(form.text("totcostsub"), "1.700,50") << "feasibility studies stay out";

    form.grid("dam").SetRow(2);
    nextEditor([](EditorFila &e) {
        EXPECT_EQ(e.Modo(), 1);
        type(e, "import", QStringLiteral("100"));
        e.Aceptar();
    });
    form.trigger("geditar2");
    EXPECT_EQ(form.text("solinvpre"), "1.300,00");

    form.grid("dam").SetRow(1);
    form.trigger("geliminar2");
    EXPECT_EQ(form.text("dam_total"), "100,00");
    form.trigger("geliminar2");
    // Two rows is the table's empty state, a single blank row, not a table with no rows.
    EXPECT_EQ(form.grid("dam").RowCount(), 2) << "the only row is emptied";
    EXPECT_EQ(form.text("dam_total"), "0,00");
    EXPECT_EQ(form.text("pre1"), "0,00");
    EXPECT_EQ(form.text("solinvpre"), "200,00");
    EXPECT_TRUE(prompt.messages.isEmpty());
}

TEST_F(ReglasPresupuestoTest, EditOnAnEmptyTableOpensNothing)
{
    form.trigger("geditar2");
    form.trigger("daud_editar");
    EXPECT_TRUE(prompt.messages.isEmpty());
    // The scripted prompt fails the test on any dialog it was not told about.
}

// Enter on the empty table opens the editor in add mode. Once a row is selected, Enter opens it in
// edit mode, filled with the stored, formatted amount. The second script accepts nothing, so the
// total stays 800,00.
TEST_F(ReglasPresupuestoTest, EnterAddsToAnEmptyTableAndEditsTheCurrentRowOfAFilledOne)
{
    nextEditor([](EditorFila &e) {
        EXPECT_EQ(e.Modo(), 0);
        type(e, "despesa", QStringLiteral("Auditoria"));
        type(e, "import", QStringLiteral("800"));
        e.Aceptar();
    });
    QTest::keyClick(&form.grid("daud"), Qt::Key_Return);
    form.grid("daud").SetRow(1); // the user selects the row
    nextEditor([](EditorFila &e) {
        EXPECT_EQ(e.Modo(), 1);
        EXPECT_EQ(text(e, "despesa"), "Auditoria");
        EXPECT_EQ(text(e, "import"), "800,00");
    });
    QTest::keyClick(&form.grid("daud"), Qt::Key_Return);
    EXPECT_TRUE(prompt.dialogs.empty());
    EXPECT_EQ(form.text("daud_total"), "800,00");
}

// Sets a project type and two entities, UPC with key 1 and IRTA with key 2. It also adds three
// collaboration rows whose last column holds the entity key. Recalculating a1 makes Imp1 100 + 50
// + 25 = 175,00 before any test runs.
class EntitiesTest : public ReglasPresupuestoTest
{
protected:
    void SetUp() override
    {
        ReglasPresupuestoTest::SetUp();
        form.field("projtipus").setText(QStringLiteral("Projectes de R+D "));
        fillGrid(form.grid("aep"), {{"UPC", "1"}, {"IRTA", "2"}});
        fillGrid(form.grid("a1"), {{"Assaig", "", "5,00", "100,00", "1"},
                                   {"Disseny", "", "1,00", "50,00", "C1"},
                                   {"Mesura", "", "2,00", "25,00", "1"}});
        form.rules->RecalcularTotal(QStringLiteral("a1"));
    }
};

// The No answer leaves three rows, the header and both entities. Yes removes UPC and the Assaig
// and Mesura rows keyed 1, but keeps Disseny, whose key C1 is not 1, so Imp1 and rd2 become 50,00.
// Each attempt asks once, so two questions are recorded.
TEST_F(EntitiesTest, DeletingAnEntityRemovesItsCollaborationsAfterConfirming)
{
    form.grid("aep").SetRow(1);
    prompt.answers.push_back(Prompt::Answer::No);
    form.trigger("aep_eliminar");
    EXPECT_EQ(form.grid("aep").RowCount(), 3);
    EXPECT_EQ(form.grid("a1").RowCount(), 4);

    prompt.answers.push_back(Prompt::Answer::Yes);
    form.trigger("aep_eliminar");
    EXPECT_EQ(gridRows(form.grid("aep")), (GridRows{{"IRTA", "2"}}));
    EXPECT_EQ(gridRows(form.grid("a1")), (GridRows{{"Disseny", "", "1,00", "50,00", "C1"}}));
    EXPECT_EQ(form.text("Imp1"), "50,00");
    EXPECT_EQ(form.text("rd2"), "50,00");
    EXPECT_EQ(prompt.questions.size(), 2);
}

// With no entity left, deleting asks nothing and removes no collaboration, not even one whose key
// is empty, so Imp1 stays 175,00.
TEST_F(EntitiesTest, DeletingOnAnEmptyEntityTableKeepsEveryCollaboration)
{
    OperacionesGrids::VaciarGrid(form.grid("aep"));
    form.grid("a1").SetClave(2, QString()); // a collaboration row without a key, as older files hold
    form.trigger("aep_eliminar");
    EXPECT_TRUE(prompt.questions.isEmpty());
    EXPECT_EQ(form.grid("a1").RowCount(), 4);
    EXPECT_EQ(form.text("Imp1"), "175,00");
}

// The typed name is stored in upper case and copied to the rows keyed 1. Disseny, keyed C1, keeps
// its name.
TEST_F(EntitiesTest, RenamingAnEntityRenamesItsCollaborations)
{
    form.grid("aep").SetRow(1);
    nextEditor([](EditorFila &e) {
        type(e, "Persona", QStringLiteral("universitat politècnica"));
        e.Aceptar();
    });
    form.trigger("aep_editar");
    EXPECT_EQ(OperacionesGrids::LeerColumna(form.grid("a1"), 0), (QStringList{"UNIVERSITAT POLITÈCNICA", "Disseny", "UNIVERSITAT POLITÈCNICA"}));
}

// The three actions together record a single message, and the entity table keeps its rows.
TEST_F(EntitiesTest, EntitiesNeedAProjectType)
{
    form.field("projtipus").clear();
    form.trigger("aep_nuevo");
    form.trigger("aep_editar");
    form.trigger("aep_eliminar");
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("Primer ha de seleccionar un tipus de projecte.")});
    EXPECT_EQ(form.grid("aep").RowCount(), 3);
}

// Editar and Eliminar act on the row the user selected, and on nothing while no row is.
TEST_F(ReglasPresupuestoTest, EditAndDeleteActOnlyOnTheSelectedRow)
{
    // One case per table: its edit and delete actions, the column holding the amount, and the
    // field that shows its total.
    struct Caso
    {
        const char *tabla;
        const char *editar;
        const char *eliminar;
        int columnaImporte;
        const char *total;
    };
    const Caso casos[] = {
        {"dam", "geditar2", "geliminar2", 3, "dam_total"},   {"dai", "geditar6", "geliminar6", 3, "dai_total"},
        {"daud", "daud_editar", "daud_eliminar", 1, "daud_total"}, {"b5", "b5_editar", "b5_eliminar", 4, "Imp5_2"},
        {"a1", "a1_editar", "a1_eliminar", 3, "Imp1"},        {"deq", "deq_editar", "deq_eliminar", 3, "deq_total"},
        {"dalt", "dalt_editar", "dalt_eliminar", 1, "dalt_total"}, {"dest", "dest_editar", "dest_eliminar", 1, "dest_total"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.tabla);
        TablaGrid &table = form.grid(caso.tabla);
        GridRows rows;
        for (const char *row : {"Primera", "Segona", "Tercera"}) {
            // Each row gets one cell more than the table's column count. Rows get amounts 1,00,
            // 2,00 and 3,00, so deleting Segona leaves 1 + 3 = 4,00 in the total field.
            QStringList cells(table.ColCount() + 1);
            cells[0] = QString::fromLatin1(row);
            cells[caso.columnaImporte] = QString::number(rows.size() + 1) + QStringLiteral(",00");
            rows << cells;
        }
        fillGrid(table, rows);
        form.rules->RecalcularTotal(QString::fromLatin1(caso.tabla));

        // The scripted prompt fails the test on an editor it was not told about.
        form.trigger(caso.editar);
        form.trigger(caso.eliminar);
        EXPECT_EQ(gridRows(table), rows);

        // For these tables, Qt's row 1 is the row `FilaSeleccionada` reports as 2, which holds
        // Segona.
        table.selectRow(1);
        ASSERT_EQ(table.FilaSeleccionada(), 2);
        nextEditor([](EditorFila &e) {
            EXPECT_EQ(e.Modo(), 1);
            EXPECT_EQ(e.RecogerFila().value(0), "Segona");
        });
        form.trigger(caso.editar);
        // The empty queue shows the edit action did open the editor. That script accepts nothing,
        // so the row is unchanged before the delete.
        EXPECT_TRUE(prompt.dialogs.empty());
        form.trigger(caso.eliminar);
        EXPECT_EQ(OperacionesGrids::LeerColumna(table, 0), (QStringList{"Primera", "Tercera"}));
        EXPECT_EQ(form.text(caso.total), "4,00");
    }
}

TEST_F(ReglasPresupuestoTest, ADamagedAmountCellReportsTheNumberError)
{
    // The first amount cannot be read as a number. Deleting the second row makes the total be
    // recomputed from it, which reports message 1001.
    fillGrid(form.grid("daud"), {{"Auditoria", "abc", ""}, {"Revisió", "10,00", ""}});
    form.grid("daud").SetRow(2);
    form.trigger("daud_eliminar");
    EXPECT_EQ(prompt.messages, QStringList{ObtenerMensaje(QStringLiteral("1001"), QStringLiteral("cat"))});
}

class CapitalTableTest : public ReglasPresupuestoTest
{
protected:
    // Enters every share in one editor session, opened by the capital add button.
    void addShareholders(std::initializer_list<const char *> shares)
    {
        nextEditor([shares](EditorFila &e) {
            for (const char *share : shares) {
                type(e, "nom", QStringLiteral("Soci ") + QString::fromLatin1(share));
                type(e, "plantilla", QStringLiteral("3"));
                type(e, "facturacio", QStringLiteral("1000"));
                type(e, "participacio", QString::fromLatin1(share));
                e.Aceptar();
            }
        });
        form.findChild<QPushButton *>(QStringLiteral("btnCapitalAfegir"))->click();
    }
    TablaGrid &capital() { return form.grid("GridCapital"); }
};

// A session that accepts nothing leaves the empty two-row state. Shares from two sessions, 40 + 35
// and then 25, reach exactly 100 and are kept in order with no message.
TEST_F(CapitalTableTest, AddingKeepsEveryAcceptedShareholderAndCancellingNothingChangesNothing)
{
    addShareholders({});
    EXPECT_EQ(capital().RowCount(), 2);
    EXPECT_TRUE(OperacionesGrids::GridVacio(&capital()));

    addShareholders({"40", "35"});
    addShareholders({"25"});
    EXPECT_EQ(OperacionesGrids::LeerColumna(capital(), 3), (QStringList{"40,00", "35,00", "25,00"}));
    EXPECT_TRUE(prompt.messages.isEmpty());
}

// Deleting row 2 moves 25 up under 40. Two deletes at row 1 then remove 40 and 25, and the last
// one empties the only row instead of removing it.
TEST_F(CapitalTableTest, DeletingMovesTheFollowingRowsUpAndEmptiesTheOnlyOne)
{
    addShareholders({"40", "35", "25"});
    capital().SetRow(2);
    form.findChild<QPushButton *>(QStringLiteral("btnCapitalEliminar"))->click();
    EXPECT_EQ(OperacionesGrids::LeerColumna(capital(), 3), (QStringList{"40,00", "25,00"}));
    capital().SetRow(1);
    form.findChild<QPushButton *>(QStringLiteral("btnCapitalEliminar"))->click();
    form.findChild<QPushButton *>(QStringLiteral("btnCapitalEliminar"))->click();
    EXPECT_EQ(capital().RowCount(), 2);
    EXPECT_TRUE(OperacionesGrids::GridVacio(&capital()));
}

// With nothing selected, no editor may open, since none is queued, and no row may go.
TEST_F(CapitalTableTest, EditAndDeleteDoNothingWhileNoShareholderIsSelected)
{
    addShareholders({"40", "35", "25"});
    capital().clearSelection();
    form.findChild<QPushButton *>(QStringLiteral("btnCapitalEditar"))->click();
    form.findChild<QPushButton *>(QStringLiteral("btnCapitalEliminar"))->click();
    EXPECT_EQ(OperacionesGrids::LeerColumna(capital(), 3), (QStringList{"40,00", "35,00", "25,00"}));
}

// While row 2 is edited, its old 40 is left out of the sum. 60 + 41 = 101 is refused with the
// over-100 message and the editor stays open; 60 + 30 = 90 is then accepted.
TEST_F(CapitalTableTest, EditingChecksTheShareAgainstTheOtherRows)
{
    addShareholders({"60", "40"});
    capital().SetRow(2);
    nextEditor([](EditorFila &e) {
        type(e, "participacio", QStringLiteral("41"));
        e.Aceptar();
        type(e, "participacio", QStringLiteral("30"));
        e.Aceptar();
    });
    form.findChild<QPushButton *>(QStringLiteral("btnCapitalEditar"))->click();
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("No pot superar el 100% de la participació.")});
    EXPECT_EQ(OperacionesGrids::LeerColumna(capital(), 3), (QStringList{"60,00", "30,00"}));
}

// Moving focus away from the job fields runs their check. For this project type, 4 and 3 jobs
// break the 50% rule. The disadvantaged count is cleared, and its salary cost is disabled and
// greyed, while the first stays enabled and cream.
TEST_F(ReglasPresupuestoTest, TooFewDisadvantagedJobsSwitchOffTheirSalaryCost)
{
    form.field("projtipus").setText(QStringLiteral("Creació ocupació i inversions en actius fixos "));
    type(form, "llocstreball1", QStringLiteral("4"));
    type(form, "llocstreball2", QStringLiteral("3"));
    FieldFocus::moveTo(&form.field("projtipus"));
    EXPECT_EQ(prompt.messages,
              QStringList{QStringLiteral(
                  "Per poder ser considerats treballadors desafavorits serà un requisit necessari que com a mínim el 50% dels "
                  "llocs de treball acceptats com a subvencionables compleixin algun dels requisits que defineixen aquest "
                  "col·lectiu. En el cas de no igualar o superar aquest llindar del 50% la totalitat dels nous llocs de treball "
                  "subvencionables es consideraran no desafavorits.")});
    EXPECT_EQ(form.text("llocstreball1"), "4,00");
    EXPECT_EQ(form.text("llocstreball2"), "");
    EXPECT_TRUE(form.field("costsalarial1").isEnabled());
    EXPECT_EQ(form.field("costsalarial1").Color(), TColor::Cream);
    EXPECT_FALSE(form.field("costsalarial2").isEnabled());
    EXPECT_EQ(form.field("costsalarial2").Color(), TColor::Grey);
}

// The comma is not an amount, so leaving the field reports message 2016 and empties it. The total
// is 30.000 + 70.000 = 100.000,00, giving shares of 30.000 / 100.000 = 30,00 and 70,00.
TEST_F(ReglasPresupuestoTest, FinancingAmountsAreCheckedWhenLeftAndSharesFollow)
{
    type(form, "fpropi1", QStringLiteral("30000"));
    type(form, "fprivat1", QStringLiteral("70000"));
    type(form, "fpropi2", QStringLiteral(","));
    FieldFocus::moveTo(&form.field("projtipus"));
    EXPECT_EQ(prompt.messages, QStringList{ObtenerMensaje(QStringLiteral("2016"), QStringLiteral("cat"))});
    EXPECT_EQ(form.text("fpropi2"), "");
    EXPECT_EQ(form.text("quantitattotal"), "100.000,00");
    EXPECT_EQ(form.text("percentatgef1"), "30,00");
    EXPECT_EQ(form.text("percentatgef2"), "70,00");
}

} // namespace
