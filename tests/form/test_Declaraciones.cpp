/*
 * Tests the two declaration editors, TFmem2_5 for aid on the same expenses and TFmem2_6 for
 * minimis aid, on their own and through the form's tables. Parameterised suites cover date checks,
 * amount limits and the order in which empty required fields are reported; the prompt recorded by
 * EditorTest collects the messages shown. The table cases queue an editor script with nextEditor
 * before triggering a table action, so the dialog the form opens is driven by that script; they
 * then check the grid's rows and the totals the form recomputes. Row 0 of each grid is the header,
 * so data rows start at 1 and an empty table still has two rows.
 */
#include "EditorTest.h"
#include "GridRows.h"

#include "core/Mensajes.h"
#include "form/TFMRQTCoop.h"
#include "form/dialogs/OperacionesGrids.h"
#include "form/dialogs/TFmem2_5.h"
#include "form/dialogs/TFmem2_6.h"
#include "framework/TCheckBoxEx.h"
#include "framework/TablaGrid.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

// Names each instance after its case, for example DateIsCheckedWhenLeft/SameExpensesBefore1900.
const auto caseName = [](const auto &info) { return std::string(info.param.name); };

// Looks up a message code's Catalan text.
QString codeText(const char *code)
{
    return ObtenerMensaje(QString::fromLatin1(code), QStringLiteral("cat"));
}

// A message expected by a case: "" none, a four-digit code its text, anything else literally.
QString expectedMessage(const char *message)
{
    // A four-character text whose first character is a digit is taken as a code: "2007" gives
    // ObtenerMensaje("2007", "cat"), "" gives an empty expectation, and any other text is used as
    // written.
    const QString text = QString::fromUtf8(message);
    const bool code = text.size() == 4 && text.front().isDigit();
    return code ? codeText(message) : text;
}

// Any table name other than "mem2_5" gives the minimis editor.
std::unique_ptr<EditorDeclaracion> makeEditor(const std::string &table, QWidget *owner = nullptr)
{
    if (table == "mem2_5")
        return std::make_unique<TFmem2_5>(owner);
    return std::make_unique<TFmem2_6>(owner);
}

// ---- the editors on their own ----------------------------------------------------------------

struct DateCase
{
    // Each case gives the table, the text typed, what the field should show after it is left
    // (empty when refused), and the expected message.
    const char *name;
    const char *table;
    const char *typed;
    const char *shown;
    const char *message;
};

class DeclarationDateTest : public EditorTest, public testing::WithParamInterface<DateCase>
{
};

// The date is checked when focus moves to datacon; a refused date is cleared and keeps the focus.
TEST_P(DeclarationDateTest, DateIsCheckedWhenLeft)
{
    const DateCase &c = GetParam();
    const auto editor = makeEditor(c.table);
    type(*editor, "datasol", QString::fromUtf8(c.typed));
    FieldFocus::moveTo(field(*editor, "datacon"));
    EXPECT_EQ(text(*editor, "datasol"), QString::fromUtf8(c.shown));
    const QString expected = expectedMessage(c.message);
    EXPECT_EQ(prompt.messages, expected.isEmpty() ? QStringList() : QStringList{expected});
    if (!expected.isEmpty()) {
        EXPECT_EQ(editor->focusWidget(), field(*editor, "datasol")) << "a refused date keeps the focus";
    }
}

// The same-expenses editor takes dates from 01/01/1900 and rewrites "1-1-1900" as "01/01/1900";
// the minimis editor needs a date after 01/01/2000 and gives that same message for a text it
// cannot read, such as "12/2005".
INSTANTIATE_TEST_SUITE_P(
    Cases, DeclarationDateTest,
    testing::Values(DateCase{"SameExpensesBefore1900", "mem2_5", "31/12/1899", "", "2007"},
                    DateCase{"SameExpensesNoSuchDay", "mem2_5", "32/01/2019", "", "2008"},
                    DateCase{"SameExpensesFirstDay", "mem2_5", "1-1-1900", "01/01/1900", ""},
                    DateCase{"MinimisBefore2000", "mem2_6", "31/12/1999", "", "La data ha de ser posterior a 01/01/2000"},
                    DateCase{"MinimisUnreadable", "mem2_6", "12/2005", "", "La data ha de ser posterior a 01/01/2000"},
                    DateCase{"MinimisRewritten", "mem2_6", "1/2/2005", "01/02/2005", ""}),
    caseName);

TEST_F(EditorTest, ADateFieldTakesOnlyDigitsAndSeparators)
{
    TFmem2_6 editor;
    TKWEditEx *date = field(editor, "datasol");
    FieldFocus::moveTo(date);
    QTest::keyClicks(date, QStringLiteral("1a/b2-,x2005"));
    // Letters and the comma are dropped as they are typed, while the slash and the dash stay:
    // "1a/b2-,x2005" becomes "1/2-2005".
    EXPECT_EQ(date->text(), "1/2-2005");
}

struct AmountCase
{
    const char *name;
    const char *table;
    const char *field;
    const char *typed;
    const char *shown;
    const char *message;
};

class DeclarationAmountTest : public EditorTest, public testing::WithParamInterface<AmountCase>
{
};

// Each amount is checked when focus moves on to the remarks field.
TEST_P(DeclarationAmountTest, AmountIsCheckedWhenLeft)
{
    const AmountCase &c = GetParam();
    const auto editor = makeEditor(c.table);
    type(*editor, c.field, QString::fromUtf8(c.typed));
    FieldFocus::moveTo(field(*editor, "observacions"));
    EXPECT_EQ(text(*editor, c.field), QString::fromUtf8(c.shown));
    const QString expected = expectedMessage(c.message);
    EXPECT_EQ(prompt.messages, expected.isEmpty() ? QStringList() : QStringList{expected});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeclarationAmountTest,
    testing::Values(
        AmountCase{"CommaOnly", "mem2_5", "costprev", ",", "", "2016"},
        AmountCase{"PlannedCostAtItsLimit", "mem2_5", "costprev", "999999999999,99", "999.999.999.999,99", ""},
        AmountCase{"PlannedCostAboveItsLimit", "mem2_5", "costprev", "1000000000000", "",
                   "El valor introduït ha de ser menor o igual que 999.999.999.999,99."},
        AmountCase{"GrantAboveItsLimit", "mem2_5", "import", "10000000000", "",
                   "El valor introduït ha de ser menor o igual que 9.999.999.999,99."},
        AmountCase{"MinimisCostAboveItsLimit", "mem2_6", "cost", "100000000000", "",
                   "El valor introduït ha de ser menor o igual que 99.999.999.999,99."},
        AmountCase{"MinimisEquivalentRounded", "mem2_6", "subvencio", "1234,565", "1.234,56", ""}),
    caseName);

struct RequiredCase
{
    const char *name;
    const char *table;
    std::vector<std::pair<const char *, const char *>> typed;
    // The missing field's label as it appears in the message, before the table's suffix is added.
    const char *missing; // "" when the row is accepted
};

class DeclarationRequiredTest : public EditorTest, public testing::WithParamInterface<RequiredCase>
{
};

// Suffixes the message adds after the field label, one per editor.
const char *const kSameExpenses = " del full adjunt de la declaració d'ajuts per a les mateixes despeses";
const char *const kMinimis = " del full adjunt de la declaració d'ajuts en concepte de minimis";

// The smallest rows each editor accepts when no grant date is given.
const std::vector<std::pair<const char *, const char *>> kSameExpensesRow = {
    {"organisme", "Agència"}, {"titol", "Línia pilot"}, {"datasol", "03/04/2018"}, {"costprev", "1000"}};
const std::vector<std::pair<const char *, const char *>> kMinimisRow = {
    {"titol", "Fira"}, {"datasol", "03/04/2018"}, {"organisme", "Ajuntament"}};

// Returns a copy of row with each extra pair appended in order.
template<typename... Extra>
std::vector<std::pair<const char *, const char *>> with(std::vector<std::pair<const char *, const char *>> row,
                                                       Extra... extra)
{
    (row.push_back(extra), ...);
    return row;
}

TEST_P(DeclarationRequiredTest, TheFirstEmptyRequiredFieldIsReported)
{
    const RequiredCase &c = GetParam();
    const auto editor = makeEditor(c.table);
    for (const auto &[name, value] : c.typed)
        type(*editor, name, QString::fromUtf8(value));
    // Mode 0 is the add mode, the one an editor opened on an empty table reports.
    editor->EstablecerModo(0);
    QSignalSpy accepted(editor.get(), &EditorFila::filaAceptada);
    editor->Aceptar();
    const QString missing = QString::fromUtf8(c.missing);
    if (missing.isEmpty()) {
        EXPECT_EQ(accepted.size(), 1);
        EXPECT_TRUE(prompt.messages.isEmpty());
        return;
    }
    EXPECT_EQ(accepted.size(), 0);
    const char *suffix = std::string(c.table) == "mem2_5" ? kSameExpenses : kMinimis;
    // Only the first empty required field is reported, as "El camp "<label><suffix>" no pot estar
    // buit".
    EXPECT_EQ(prompt.messages, QStringList{"El camp \"" + missing + QString::fromUtf8(suffix) + "\" no pot estar buit"});
}

// The same-expenses editor asks for organisation, title and planned cost in that order; a grant
// date then also needs the granted cost and the granted loan amount. The minimis editor asks for
// the title first even when the file number is filled, and for the organisation only after the
// date.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeclarationRequiredTest,
    testing::Values(
        RequiredCase{"SameExpensesEmpty", "mem2_5", {}, "organisme atorgant"},
        RequiredCase{"SameExpensesWithoutTitle", "mem2_5", {{"organisme", "Agència"}}, "títol del projecte"},
        RequiredCase{"SameExpensesWithoutCost", "mem2_5", {{"organisme", "A"}, {"titol", "T"}, {"datasol", "1/1/2018"}},
                     "cost previst"},
        RequiredCase{"SameExpensesGrantDateNeedsGrantedCost", "mem2_5", with(kSameExpensesRow, std::pair{"datacon", "1/6/2018"}),
                     "cost subvencionable atorgat"},
        RequiredCase{"SameExpensesGrantDateNeedsGrantedLoan", "mem2_5",
                     with(kSameExpensesRow, std::pair{"datacon", "1/6/2018"}, std::pair{"costatorgat", "1"},
                          std::pair{"import", "1"}, std::pair{"costcredit", "1"}),
                     "import crèdit atorgat"},
        RequiredCase{"SameExpensesWithoutGrantDate", "mem2_5", kSameExpensesRow, ""},
        RequiredCase{"MinimisEmptyAsksForTheTitleFirst", "mem2_6", {{"expedient", "E-1"}}, "Títol projecte"},
        RequiredCase{"MinimisOrganisationAfterTheDate", "mem2_6", {{"titol", "T"}, {"datasol", "1/1/2018"}},
                     "Organisme atorgant"},
        RequiredCase{"MinimisGrantDateNeedsTheCost", "mem2_6", with(kMinimisRow, std::pair{"datacon", "1/6/2018"}),
                     "Cost subvencionable sol·licitat/atorgat"},
        RequiredCase{"MinimisGrantDateNeedsTheAid", "mem2_6",
                     with(kMinimisRow, std::pair{"datacon", "1/6/2018"}, std::pair{"cost", "5"}), "Import d'ajut atorgat"},
        RequiredCase{"MinimisWithoutGrantDate", "mem2_6", kMinimisRow, ""}),
    caseName);

TEST_F(EditorTest, EnterMovesOnUntilTheRemarksAndEscapeCancels)
{
    TFmem2_6 editor;
    // In add mode, accepting empties the fields and keeps the editor open for the next row.
    editor.EstablecerModo(0);
    FieldFocus::moveTo(field(editor, "expedient"));
    QTest::keyClick(field(editor, "expedient"), Qt::Key_Return);
    EXPECT_EQ(editor.focusWidget(), field(editor, "titol"));
    QTest::keyClick(field(editor, "titol"), Qt::Key_Return);
    EXPECT_EQ(editor.focusWidget(), field(editor, "cost")) << "the hidden aid type is skipped";

    // Focus is back on the first field after the Return presses above.
    QSignalSpy accepted(&editor, &EditorFila::filaAceptada);
    for (const auto &[name, value] : kMinimisRow)
        type(editor, name, QString::fromUtf8(value));
    FieldFocus::moveTo(field(editor, "observacions"));
    QTest::keyClick(field(editor, "observacions"), Qt::Key_Return);
    EXPECT_EQ(accepted.size(), 1) << "Enter in the remarks accepts";
    EXPECT_TRUE(text(editor, "titol").isEmpty()) << "the fields are emptied for the next row";
    EXPECT_EQ(editor.focusWidget(), field(editor, "expedient"));

    // The editor is shown only now, so Escape can be seen to close it.
    editor.show();
    QTest::keyClick(field(editor, "titol"), Qt::Key_Escape);
    EXPECT_EQ(editor.result(), QDialog::Rejected);
    EXPECT_FALSE(editor.isVisible());
}

// ---- the form's tables ------------------------------------------------------------------------

class DeclarationTablesTest : public EditorTest
{
protected:
    // These helpers find controls on the form by object name.
    TablaGrid &grid(const char *name) { return *form.findChild<TablaGrid *>(QString::fromLatin1(name)); }
    QString total(const char *name) { return form.findChild<TKWEditEx *>(QString::fromLatin1(name))->text(); }
    void trigger(const char *action) { form.findChild<QAction *>(QString::fromLatin1(action))->trigger(); }

    // Fills the fields the same-expenses editor needs, plus the grant amount when one is given,
    // then accepts the row.
    static void addSameExpenses(EditorFila &editor, const char *title, const char *cost, const char *grant)
    {
        type(editor, "organisme", QStringLiteral("Agència"));
        type(editor, "titol", QString::fromUtf8(title));
        type(editor, "datasol", QStringLiteral("3/4/2018"));
        type(editor, "costprev", QString::fromUtf8(cost));
        type(editor, "import", QString::fromUtf8(grant));
        editor.Aceptar();
    }

    TFMRQTCoop form;
};

// The total fields of each table, checked together when a table is emptied.
const QStringList kSameExpensesTotals{"mem2_5_11_4", "mem2_5_11_6", "mem2_5_11_7", "mem2_5_11_8", "mem2_5_11_9"};
const QStringList kMinimisTotals{"mem2_6_11_2", "mem2_6_11_3", "mem2_6_11_4", "mem2_6_11_5"};

// Both rows are added in one editor session: 1.000,10 plus 0,90 makes the total 1.001,00.
TEST_F(DeclarationTablesTest, RowsAddedWhileTheEditorStaysOpenAreAllKeptWithoutATrailingRow)
{
    nextEditor([this](EditorFila &editor) {
        EXPECT_EQ(editor.findChild<QAction *>(QStringLiteral("Accepta"))->text(), "&Afegir");
        EXPECT_EQ(editor.windowTitle(), "Declaració de les ajudes rebudes/solicitades  per a les mateixes despeses");
        addSameExpenses(editor, "Primer", "1000,10", "100");
        addSameExpenses(editor, "Segon", "0,90", "");
        // Four rows: the header, the two rows added and an empty row that the editor's next row
        // will fill.
        EXPECT_EQ(grid("mem2_5").RowCount(), 4) << "an empty row waits for the next one";
        EXPECT_EQ(grid("mem2_5").Row(), 3);
        EXPECT_EQ(total("mem2_5_11_4"), "1.001,00") << "the editor refreshes the totals itself";
    });
    trigger("mem2_5_nuevo");
    // The script queued by nextEditor has been used.
    EXPECT_TRUE(prompt.dialogs.empty());
    // After the editor closes, the waiting empty row is gone, so only the two rows typed remain.
    EXPECT_EQ(gridRows(grid("mem2_5")),
              (GridRows{{"Agència", "", "Primer", "03/04/2018", "1.000,10", "", "", "100,00", "", "", "", ""},
                        {"Agència", "", "Segon", "03/04/2018", "0,90", "", "", "", "", "", "", ""}}));
    EXPECT_EQ(total("mem2_5_11_4"), "1.001,00");
    // mem2_5_11_4 sums the planned costs and mem2_5_11_7 the grants, 100,00 from the first row
    // only.
    EXPECT_EQ(total("mem2_5_11_7"), "100,00");
    EXPECT_EQ(total("mem2_5_11_6"), "0,00");

    // A second session cancelled at once leaves the table as it was.
    nextEditor([](EditorFila &) {});
    trigger("mem2_5_nuevo");
    // Three rows: the header and the two rows from the first session.
    EXPECT_EQ(grid("mem2_5").RowCount(), 3);
    EXPECT_TRUE(prompt.messages.isEmpty());
}

// From the keyboard alone: the Accept item's access key adds the row typed, in either editor,
// and the item shows the key underlined.
TEST_F(DeclarationTablesTest, AltAInTheEditorAddsTheRowTyped)
{
    // Pairs each table with the row typed into its editor.
    const std::vector<std::pair<const char *, const std::vector<std::pair<const char *, const char *>> *>> tables = {
        {"mem2_5", &kSameExpensesRow}, {"mem2_6", &kMinimisRow}};
    for (const auto &[table, row] : tables) {
        SCOPED_TRACE(table);
        // The init-capture copies the pointer out of the structured binding, which C++17 does not
        // let a lambda capture by name.
        nextEditor([&, row = row](EditorFila &editor) {
            editor.show();
            editor.activateWindow();
            // The Alt access key only acts in the active window.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
            auto *item = editor.findChild<QToolBar *>()->widgetForAction(
                editor.findChild<QAction *>(QStringLiteral("Accepta")));
            EXPECT_EQ(static_cast<QToolButton *>(item)->text(), "&Afegir") << "the key shows underlined";
            for (const auto &[name, value] : *row)
                type(editor, name, QString::fromUtf8(value));
            // Focus is put on the last field typed, and Alt+A is pressed there.
            TKWEditEx *last = field(editor, row->back().first);
            FieldFocus::moveTo(last);
            QSignalSpy accepted(&editor, &EditorFila::filaAceptada);
            QTest::keyClick(last, Qt::Key_A, Qt::AltModifier);
            // The key presses the item as a click does, a moment later.
            EXPECT_TRUE(accepted.size() == 1 || accepted.wait(2000));
        });
        trigger((std::string(table) + "_nuevo").c_str());
        // Two rows means the header and the row typed, with no empty trailing row.
        EXPECT_EQ(grid(table).RowCount(), 2) << "the row typed, and no other";
        EXPECT_FALSE(OperacionesGrids::GridVacio(&grid(table)));
        EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('\n').toStdString();
    }
}

TEST_F(DeclarationTablesTest, DeletingMovesTheRowsBelowUpAndEmptiesTheOnlyRow)
{
    // Rows 1 to 3 cost 1, 2 and 4; deleting row 2 leaves 1 + 4 = 5,00.
    fillGrid(grid("mem2_5"), {{"A", "", "Primer", "", "1,00"}, {"B", "", "Segon", "", "2,00"}, {"C", "", "Tercer", "", "4,00"}});
    grid("mem2_5").SetRow(2);
    trigger("mem2_5_eliminar");
    EXPECT_EQ(OperacionesGrids::LeerColumna(grid("mem2_5"), 2), (QStringList{"Primer", "Tercer"}));
    EXPECT_EQ(total("mem2_5_11_4"), "5,00");

    // Deleting the only row of a table leaves the header and one empty row, and every total of
    // that table becomes 0,00.
    fillGrid(grid("mem2_6"), {{"E-1", "Fira", "", "10,00", "5,00", "1,00", "2,00"}});
    grid("mem2_6").SetRow(1);
    trigger("mem2_6_eliminar");
    EXPECT_EQ(grid("mem2_6").RowCount(), 2);
    EXPECT_TRUE(OperacionesGrids::GridVacio(&grid("mem2_6")));
    for (const QString &name : kMinimisTotals)
        EXPECT_EQ(form.findChild<TKWEditEx *>(name)->text(), "0,00") << name.toStdString();
}

TEST_F(DeclarationTablesTest, EditingAMinimisRowKeepsItsAidTypeAndClosesOnAccept)
{
    // Two minimis rows costing 10,00 and 20,00; the first has the aid type PRESTEC.
    fillGrid(grid("mem2_6"), {{"E-1", "Fira", "PRESTEC", "10,00", "5,00", "", "", "03/04/2018", "", "Ajuntament", ""},
                              {"E-2", "Web", "SUBV", "20,00", "", "", "", "03/04/2018", "", "Diputació", ""}});
    grid("mem2_6").SetRow(1);
    nextEditor([](EditorFila &editor) {
        EXPECT_EQ(editor.findChild<QAction *>(QStringLiteral("Accepta"))->text(), "Modificar");
        EXPECT_EQ(text(editor, "titol"), "Fira");
        // Raising the cost of row 1 from 10 to 30 makes the total 30 + 20 = 50,00.
        type(editor, "cost", QStringLiteral("30"));
        editor.Aceptar();
        // In modify mode, accepting closes the editor with Accepted.
        EXPECT_EQ(editor.result(), QDialog::Accepted);
    });
    trigger("mem2_6_editar");
    // The aid type PRESTEC survives the edit although the editor hides that field; the row reads
    // back with one more, empty, column than was filled.
    EXPECT_EQ(OperacionesGrids::LeerFila(grid("mem2_6"), 1),
              (QStringList{"E-1", "Fira", "PRESTEC", "30,00", "5,00", "", "", "03/04/2018", "", "Ajuntament", "", ""}));
    // Modifying changes row 1 in place, so the header and two rows remain.
    EXPECT_EQ(grid("mem2_6").RowCount(), 3);
    EXPECT_EQ(total("mem2_6_11_2"), "50,00");
}

TEST_F(DeclarationTablesTest, DoubleClickEditsARowAndOnAnEmptyTableOpensNothing)
{
    auto *table = &grid("mem2_6");
    // A double click selects the row it lands on.
    const auto doubleClick = [table] {
        table->SetRow(1);
        emit table->cellDoubleClicked(0, 1);
    };
    doubleClick(); // the scripted prompt fails the test on a dialog it was not told about
    // An empty table opens no editor, and its total stays 0,00.
    EXPECT_EQ(total("mem2_6_11_2"), "0,00");

    // fillGrid writes cells without recomputing totals, so mem2_5's 1,00 only reaches its total if
    // that table is recomputed.
    fillGrid(grid("mem2_5"), {{"A", "", "Primer", "", "1,00"}});
    fillGrid(*table, {{"E-1", "Fira", "", "10,00"}});
    nextEditor([](EditorFila &editor) { EXPECT_EQ(text(editor, "expedient"), "E-1"); });
    doubleClick();
    EXPECT_TRUE(prompt.dialogs.empty());
    EXPECT_EQ(total("mem2_6_11_2"), "10,00");
    EXPECT_EQ(total("mem2_5_11_4"), "0,00") << "only the clicked table is recomputed";
}

TEST_F(DeclarationTablesTest, ARowGoesIntoItsOwnFormOnly)
{
    TFMRQTCoop other; // created last, as a second open application
    nextEditor([](EditorFila &editor) { addSameExpenses(editor, "Propi", "7", ""); });
    trigger("mem2_5_nuevo");
    // Cell takes the column first: column 2 of row 1 holds the title.
    EXPECT_EQ(grid("mem2_5").Cell(2, 1), "Propi");
    EXPECT_TRUE(OperacionesGrids::GridVacio(other.findChild<TablaGrid *>(QStringLiteral("mem2_5"))));
    EXPECT_EQ(other.findChild<TKWEditEx *>(QStringLiteral("mem2_5_11_4"))->text(), "0,00");
}

// The editor's owner is a plain window, not a form, so accepting has no grid to write to.
TEST_F(DeclarationTablesTest, AnEditorOwnedByAnotherWindowWritesNothing)
{
    QWidget window;
    TFmem2_6 editor(&window);
    for (const auto &[name, value] : kMinimisRow)
        type(editor, name, QString::fromUtf8(value));
    editor.EstablecerModo(0);
    editor.Aceptar();
    EXPECT_TRUE(text(editor, "titol").isEmpty()) << "the fields are emptied all the same";
    EXPECT_TRUE(prompt.messages.isEmpty());
    EXPECT_TRUE(OperacionesGrids::GridVacio(&grid("mem2_6")));
}

TEST_F(DeclarationTablesTest, ADamagedAmountIsReportedAndLeavesTheTotals)
{
    // Deleting row 1 of 1, 2 and 4 leaves 2 + 4 = 6,00.
    fillGrid(grid("mem2_5"), {{"A", "", "Primer", "", "1,00"}, {"B", "", "Segon", "", "2,00"}, {"C", "", "Tercer", "", "4,00"}});
    grid("mem2_5").SetRow(1);
    trigger("mem2_5_eliminar");
    ASSERT_EQ(total("mem2_5_11_4"), "6,00");

    // Column 4, the planned cost, of row 2 now holds a value that cannot be read as an amount.
    grid("mem2_5").SetCell(4, 2, QStringLiteral("4,0,0")); // as a tampered file could hold it
    grid("mem2_5").SetRow(1);
    trigger("mem2_5_eliminar");
    // Recomputing after the next deletion meets that value, reports code 1001 and leaves the
    // totals at 6,00.
    EXPECT_EQ(prompt.messages, QStringList{codeText("1001")});
    EXPECT_EQ(total("mem2_5_11_4"), "6,00");
}

TEST_F(DeclarationTablesTest, HidingTheDeclarationPageEmptiesTableTotalsAndFlag)
{
    // The flag is only set around checking sol2, the box that shows the declaration page.
    CargandoSolicitud = true; // no help window when the page shows
    form.findChild<TCheckBoxEx *>(QStringLiteral("sol2"))->setChecked(true);
    CargandoSolicitud = false;
    // Checking sol2 also sets C_152 to "1".
    ASSERT_EQ(total("C_152"), "1");
    nextEditor([](EditorFila &editor) { addSameExpenses(editor, "Primer", "250", "50"); });
    trigger("mem2_5_nuevo");
    ASSERT_EQ(total("mem2_5_11_4"), "250,00");

    // The question asked when sol1 is checked is answered Yes, which hides the page and empties
    // its table, its totals and C_152.
    prompt.answers.push_back(Prompt::Answer::Yes);
    form.findChild<TCheckBoxEx *>(QStringLiteral("sol1"))->setChecked(true);
    EXPECT_EQ(prompt.questions.size(), 1);
    EXPECT_EQ(grid("mem2_5").RowCount(), 2);
    EXPECT_TRUE(OperacionesGrids::GridVacio(&grid("mem2_5")));
    for (const QString &name : kSameExpensesTotals)
        EXPECT_EQ(form.findChild<TKWEditEx *>(name)->text(), "0,00") << name.toStdString();
    EXPECT_EQ(total("C_152"), "");
}

} // namespace

namespace {

// The intangible assets table of the budget page: Enter adds to the empty table and modifies a
// filled one; its total reaches the investment line.
TEST_F(DeclarationTablesTest, IntangibleAssetsOpenByEnterAndDoubleClickAndFeedTheInvestment)
{
    // As a project type with investments switches the table on.
    for (const char *action : {"gnuevo6", "geditar6", "geliminar6"})
        form.findChild<QAction *>(QString::fromLatin1(action))->setEnabled(true);
    // The table is enabled by hand, as its actions are above.
    TablaGrid &assets = grid("dai");
    assets.setEnabled(true);

    // Return on an empty table opens the editor in add mode, 0.
    nextEditor([](EditorFila &editor) {
        EXPECT_EQ(editor.Modo(), 0);
        EXPECT_EQ(editor.windowTitle(), "Desglossament de les despeses d'actius immaterials o intangibles");
        type(editor, "despesa", QStringLiteral("Patent"));
        type(editor, "quantia", QStringLiteral("1"));
        type(editor, "import", QStringLiteral("1500"));
        editor.Aceptar();
    });
    QTest::keyClick(&assets, Qt::Key_Return);
    // The table's 1.500,00 total is copied into the investment line inv2.
    EXPECT_EQ(total("dai_total"), "1.500,00");
    EXPECT_EQ(total("inv2"), "1.500,00");

    // With a row selected, both Return and a double click open the editor in modify mode, 1,
    // showing that row.
    const auto modifies = [](EditorFila &editor) {
        EXPECT_EQ(editor.Modo(), 1);
        EXPECT_EQ(text(editor, "despesa"), "Patent");
    };
    assets.SetRow(1); // the user selects the row, as a double click does
    nextEditor(modifies);
    QTest::keyClick(&assets, Qt::Key_Return);
    nextEditor(modifies);
    emit assets.cellDoubleClicked(0, 0);
    EXPECT_TRUE(prompt.dialogs.empty());
    // The modify scripts accept nothing, so inv2 keeps 1.500,00.
    EXPECT_EQ(total("inv2"), "1.500,00");
}

} // namespace

namespace {

// The selected declaration row is painted over the whole width in its own colour.
TEST_F(DeclarationTablesTest, TheSelectedRowIsPaintedInTheDeclarationColour)
{
    // Row 2 is selected and the table made wide enough for the rows to be painted across its
    // width.
    TablaGrid &table = grid("mem2_5");
    fillGrid(table, {{"A", "", "Primer"}, {"B", "", "Segon"}});
    table.SetRow(2);
    table.resize(900, 200);
    const QImage picture = table.viewport()->grab().toImage();
    // Samples a pixel four pixels in from the bottom-right corner of a row's cell in column 1,
    // away from the text and the grid lines.
    const auto colourOf = [&](int row) {
        const QRect cell = table.visualRect(table.model()->index(row - 1, 1));
        return picture.pixelColor(cell.right() - 4, cell.bottom() - 4);
    };
    EXPECT_EQ(colourOf(1), QColor(Qt::white));
    // The unselected row stays white, while the selected row is painted in RGB 216, 213, 249.
    EXPECT_EQ(colourOf(2), QColor(216, 213, 249));
}

} // namespace
