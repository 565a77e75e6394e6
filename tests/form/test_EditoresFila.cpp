/*
 * Tests the row editor dialogs that fill grid tables: amount fields checked when focus leaves
 * them, required fields and pending checks on accept, add and edit modes run through EditarTabla,
 * keyboard handling, the row shape each editor writes, and how keys are made. Tests type into
 * named fields with EditorTest's helpers and move focus with FieldFocus::moveTo to fire exit
 * checks. They then compare the prompt's collected messages and the stored grid rows, whose last
 * entry is the row key. Amounts use a comma for decimals and dots for thousands.
 */
#include "EditorTest.h"
#include "GridRows.h"

#include "core/AppError.h"
#include "core/Mensajes.h"
#include "form/dialogs/OperacionesGrids.h"
#include "form/dialogs/TFGridColaboracion.h"
#include "form/dialogs/TFGridEntidad.h"
#include "form/dialogs/TFGridmaterial.h"
#include "form/dialogs/TFGridPersonalPropi.h"
#include "form/dialogs/TFGridviatges.h"
#include "framework/TablaGrid.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

namespace {

// Names each parameterised case after its `name` member, so a failing case shows up as, for
// example, AtTheLimit instead of a number.
const auto caseName = [](const auto &info) { return std::string(info.param.name); };

QString notAnAmount()
{
    // Looks up the text of message code 2016, so tests compare against the message itself and not
    // a copy of it.
    return ObtenerMensaje(QStringLiteral("2016"), QStringLiteral("cat"));
}

// One value typed into `quantia`, what the field shows once focus leaves, and the message expected
// on leaving.
struct AmountExitCase
{
    const char *name;
    const char *typed;
    const char *shown; // after leaving the field
    const char *message; // "" for none; "2016" for that code's text
};

class AmountExitTest : public EditorTest, public testing::WithParamInterface<AmountExitCase>
{
};

// `quantia` takes 7 characters, so at most 9.999,99.
TEST_P(AmountExitTest, QuantityIsCheckedWhenLeft)
{
    const AmountExitCase &c = GetParam();
    TFGridmaterial editor;
    type(editor, "quantia", QString::fromUtf8(c.typed));
    FieldFocus::moveTo(field(editor, "import"));
    EXPECT_EQ(text(editor, "quantia"), QString::fromUtf8(c.shown));
    // The marker "2016" is replaced by the looked-up text; any other non-empty string is the
    // literal expected message.
    const QString expected = QString::fromUtf8(c.message) == "2016" ? notAnAmount() : QString::fromUtf8(c.message);
    // An empty expectation means no message at all, not one empty message.
    EXPECT_EQ(prompt.messages, expected.isEmpty() ? QStringList() : QStringList{expected});
    if (!expected.isEmpty()) {
        EXPECT_EQ(editor.focusWidget(), field(editor, "quantia")) << "a refused field keeps the focus";
    }
}

// "999,999" rounds to the cent and carries into 1.000,00; "1234567" is over 9.999,99, so the field
// is cleared and the limit message shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, AmountExitTest,
    testing::Values(AmountExitCase{"AtTheLimit", "9999,99", "9.999,99", ""},
                    AmountExitCase{"AboveTheLimit", "1234567", "", "El valor introduït ha de ser menor o igual que 9.999,99."},
                    AmountExitCase{"RoundedToTheCent", "999,999", "1.000,00", ""},
                    AmountExitCase{"Whole", "3", "3,00", ""},
                    AmountExitCase{"CommaOnly", ",", "", "2016"},
                    AmountExitCase{"Empty", "", "", ""}),
    caseName);

// Leaving the field adds ",00"; coming back shows the bare "3" again for editing.
TEST_F(EditorTest, AnAmountIsEditedWithoutItsZeroDecimals)
{
    TFGridmaterial editor;
    type(editor, "quantia", QStringLiteral("3"));
    FieldFocus::moveTo(field(editor, "import"));
    EXPECT_EQ(text(editor, "quantia"), "3,00");
    FieldFocus::moveTo(field(editor, "quantia"));
    EXPECT_EQ(text(editor, "quantia"), "3");
}

// Gives each test a grid and a material editor; the grid's rows carry a key after the visible
// columns.
class RequiredTest : public EditorTest
{
protected:
    TablaGrid grid;
    TFGridmaterial editor;

    void SetUp() override
    {
        EditorTest::SetUp();
        // Four visible columns, so each stored row in these tests has five entries with the key
        // last.
        grid.SetColCount(4);
    }
};

TEST_F(RequiredTest, AcceptReportsTheFirstEmptyRequiredFieldAndStoresNothing)
{
    QSignalSpy accepted(&editor, &EditorFila::filaAceptada);
    // Mode 0 is add mode, used here without any grid behind the editor.
    editor.EstablecerModo(0);
    type(editor, "despesa", QStringLiteral("Torn"));
    type(editor, "import", QStringLiteral("100"));
    // `quantia` is required and left empty, so accept must stop at it even though `despesa` and
    // `import` are filled.
    editor.Aceptar();
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("El camp \"Quantitat\" no pot estar buit.")});
    EXPECT_EQ(editor.focusWidget(), field(editor, "quantia"));
    EXPECT_EQ(accepted.count(), 0);
    // A refused accept does not clear the fields.
    EXPECT_EQ(text(editor, "import"), "100,00") << "the fields keep what was typed";
}

TEST_F(RequiredTest, AcceptRunsThePendingExitCheckFirst)
{
    QSignalSpy accepted(&editor, &EditorFila::filaAceptada);
    editor.EstablecerModo(0);
    type(editor, "despesa", QStringLiteral("Torn"));
    type(editor, "quantia", QStringLiteral("1"));
    type(editor, "import", QStringLiteral(","));
    // The focused `import` still holds an unchecked ",": its exit check runs before the
    // required-field check, so only the amount message appears and focus stays on `import`.
    editor.Aceptar();
    EXPECT_EQ(prompt.messages, QStringList{notAnAmount()});
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_EQ(editor.focusWidget(), field(editor, "import"));
}

// The editor in add mode on a table, as the form runs it: `fill` plays the user.
void runEditor(ScriptedPrompt &prompt, EditorFila &editor, TablaGrid &grid, int mode,
               std::function<void(EditorFila &)> fill)
{
    // Queues a handler that the prompt runs when the modal dialog opens; the dialog's own result
    // becomes the modal result, so `fill` must accept or cancel to settle it.
    prompt.dialogs.push_back([fill](QDialog *dialog) {
        fill(*static_cast<EditorFila *>(dialog));
        return dialog->result();
    });
    EditarTabla(editor, grid, mode);
}

TEST_F(RequiredTest, AddModeStoresEveryAcceptedRowAndStaysOpen)
{
    // Row 1 holds only key "7", so it counts as empty: the first accepted row fills it and keeps
    // that key, while the second is appended with an empty key.
    grid.SetClave(1, QStringLiteral("7")); // a row holding only a key counts as empty
    runEditor(prompt, editor, grid, 0, [](EditorFila &e) {
        EXPECT_EQ(e.findChild<QAction *>(QStringLiteral("Accepta"))->text(), "Afegir");
        type(e, "despesa", QStringLiteral("Torn"));
        type(e, "quantia", QStringLiteral("2"));
        type(e, "import", QStringLiteral("1234,5"));
        e.Aceptar();
        EXPECT_EQ(text(e, "despesa"), "") << "emptied for the next row";
        EXPECT_EQ(e.focusWidget(), field(e, "despesa"));
        type(e, "despesa", QStringLiteral("Fresa"));
        type(e, "quantia", QStringLiteral("1"));
        type(e, "import", QStringLiteral("10"));
        e.Aceptar();
        // In add mode each accept stores the row and clears the fields, and the dialog stays open
        // until Cancelar.
        EXPECT_NE(e.result(), QDialog::Accepted) << "stays open";
        e.Cancelar();
    });
    EXPECT_EQ(gridRows(grid), (GridRows{{"Torn", "", "2,00", "1.234,50", "7"}, {"Fresa", "", "1,00", "10,00", ""}}));
    // Column 3 holds the amounts: 1.234,50 + 10,00 = 1.244,50.
    EXPECT_EQ(OperacionesGrids::SumarColumna(grid, 3), "1.244,50");
    EXPECT_TRUE(prompt.messages.isEmpty());
}

TEST_F(RequiredTest, EditModeChangesTheCurrentRowAndKeepsItsKey)
{
    fillGrid(grid, {{"Torn", "", "2,00", "1.234,50", "k1"}, {"Fresa", "", "1,00", "10,00", "k2"}});
    // Rows are numbered from 1, so this selects "Fresa", which the editor loads on opening.
    grid.SetRow(2);
    runEditor(prompt, editor, grid, 1, [](EditorFila &e) {
        EXPECT_EQ(text(e, "despesa"), "Fresa");
        EXPECT_EQ(text(e, "import"), "10,00");
        type(e, "import", QStringLiteral("12,5"));
        e.Aceptar();
        // In edit mode one accept stores the row and closes the dialog.
        EXPECT_EQ(e.result(), QDialog::Accepted) << "closes after the first row";
    });
    EXPECT_EQ(gridRows(grid), (GridRows{{"Torn", "", "2,00", "1.234,50", "k1"}, {"Fresa", "", "1,00", "12,50", "k2"}}));
}

TEST_F(RequiredTest, EditModeCancelLeavesTheRow)
{
    fillGrid(grid, {{"Torn", "", "2,00", "1.234,50", "k1"}});
    runEditor(prompt, editor, grid, 1, [](EditorFila &e) {
        type(e, "import", QStringLiteral("1"));
        // Cancelling in edit mode writes nothing, so the typed "1" never reaches the grid.
        e.Cancelar();
    });
    EXPECT_EQ(gridRows(grid), (GridRows{{"Torn", "", "2,00", "1.234,50", "k1"}}));
}

TEST_F(EditorTest, EnterMovesOnAndAcceptsInTheLastFieldEscapeCancels)
{
    TFGridviatges editor;
    QSignalSpy accepted(&editor, &EditorFila::filaAceptada);
    editor.EstablecerModo(0);
    type(editor, "despesa", QStringLiteral("Auditoria"));
    // Return in a field that is not the last moves focus on to the next field.
    QTest::keyClick(field(editor, "despesa"), Qt::Key_Return);
    EXPECT_EQ(editor.focusWidget(), field(editor, "import"));
    field(editor, "import")->typeText(QStringLiteral("800"));
    // Return in the last field accepts, emitting the visible cells followed by an empty key.
    QTest::keyClick(field(editor, "import"), Qt::Key_Return);
    ASSERT_EQ(accepted.count(), 1);
    EXPECT_EQ(accepted[0][0].toStringList(), (QStringList{"Auditoria", "800,00", ""}));

    // Escape rejects the dialog and emits no further row.
    QTest::keyClick(field(editor, "despesa"), Qt::Key_Escape);
    EXPECT_EQ(editor.result(), QDialog::Rejected);
    EXPECT_EQ(accepted.count(), 1);
}

// What each editor makes of one row: its visible cells and what it does with the key.
TEST_F(EditorTest, EachEditorWritesItsRowShape)
{
    TablaGrid grid;
    grid.SetColCount(2);
    // The existing key "x" is replaced by an empty key when the travel editor rewrites the row.
    fillGrid(grid, {{"Auditoria", "800,00", "x"}});
    TFGridviatges travel;
    runEditor(prompt, travel, grid, 1, [](EditorFila &e) { e.Aceptar(); });
    EXPECT_EQ(gridRows(grid), (GridRows{{"Auditoria", "800,00", ""}})) << "these rows carry an empty key";

    // The staff editor writes five visible cells, so the grid is widened and emptied first.
    grid.SetColCount(5);
    OperacionesGrids::VaciarGrid(grid);
    TFGridPersonalPropi staff;
    runEditor(prompt, staff, grid, 0, [](EditorFila &e) {
        type(e, "Persona", QStringLiteral("Anna Puig"));
        type(e, "Cargo", QStringLiteral("Enginyera"));
        type(e, "Horas", QStringLiteral("10"));
        type(e, "CosteHoras", QStringLiteral("25,5"));
        e.Aceptar();
        e.Cancelar();
    });
    EXPECT_EQ(gridRows(grid), (GridRows{{"Anna Puig", "Enginyera", "10,00", "25,50", "255,00", ""}}));
}

TEST_F(EditorTest, StaffAmountIsHoursTimesRate)
{
    TFGridPersonalPropi editor;
    type(editor, "Horas", QStringLiteral("10"));
    type(editor, "CosteHoras", QStringLiteral("25,5"));
    // Leaving the rate field recomputes the amount: 10 × 25,5 = 255,00.
    FieldFocus::moveTo(field(editor, "Persona"));
    EXPECT_EQ(text(editor, "Importe"), "255,00");

    // Empty hours count as zero, giving 0,00.
    type(editor, "Horas", QString());
    FieldFocus::moveTo(field(editor, "Persona"));
    EXPECT_EQ(text(editor, "Importe"), "0,00");

    // The largest product is longer than the field's typing limit and stays whole.
    type(editor, "Horas", QStringLiteral("9999,99"));
    // 9.999,99 × 999,99 = 9.999.890,0001, shown as 9.999.890,00, which is longer than the field
    // lets anyone type.
    type(editor, "CosteHoras", QStringLiteral("999,99"));
    FieldFocus::moveTo(field(editor, "Persona"));
    EXPECT_EQ(text(editor, "Importe"), "9.999.890,00");
    // 0,50 × 0,01 = 0,005, which rounds to 0,01.
    EXPECT_EQ(TFGridPersonalPropi::CalcularImporte("0,50", "0,01"), "0,01") << "half a cent rounds up";
}

// Hours loaded from a damaged file can be far beyond what the field lets anyone type: the product
// ends in a message, and the amount field shows nothing.
TEST_F(EditorTest, StaffCostOfAHugeLoadedValueEndsInAMessage)
{
    const QString enorme = QStringLiteral("99.999.999.999.999,99");
    EXPECT_EQ(TFGridPersonalPropi::CalcularImporte(enorme, QStringLiteral("0,01")), QStringLiteral("1.000.000.000.000,00"));
    try {
        // The same hours times 999,99 is too large, so CalcularImporte throws EAppError carrying
        // kImporteDemasiadoGrande.
        TFGridPersonalPropi::CalcularImporte(enorme, QStringLiteral("999,99"));
        ADD_FAILURE() << "no error";
    } catch (const EAppError &error) {
        EXPECT_EQ(error.message(), TFGridPersonalPropi::kImporteDemasiadoGrande);
    }

    TFGridPersonalPropi editor;
    // Loading a row in edit mode skips the typing limits; the six values are the five visible
    // cells and an empty key.
    editor.EstablecerModo(1, {QStringLiteral("Anna"), QStringLiteral("Tècnica"), enorme, QStringLiteral("20,00"), QStringLiteral("0,00"), QString()});
    type(editor, "CosteHoras", QStringLiteral("999,99"));
    FieldFocus::moveTo(field(editor, "Persona"));
    EXPECT_EQ(prompt.messages, QStringList{TFGridPersonalPropi::kImporteDemasiadoGrande});
    // After the error the amount field is left empty instead of holding the old 0,00.
    EXPECT_EQ(text(editor, "Importe"), QString());
}

TEST_F(EditorTest, CollaborationRowsGetAKeyOfTheirOwn)
{
    TablaGrid grid;
    grid.SetColCount(4);
    // Row keys: "3" is a plain number and "C1" has the collaboration prefix.
    fillGrid(grid, {{"Assaig", "", "5,00", "100,00", "3"}, {"Disseny", "", "1,00", "50,00", "C1"}});
    TFGridColaboracion added;
    runEditor(prompt, added, grid, 0, [](EditorFila &e) {
        for (const char *activity : {"Mesures", "Proves"}) {
            type(e, "Actividad", QString::fromLatin1(activity));
            type(e, "Horas", QStringLiteral("2"));
            type(e, "Importe", QStringLiteral("40"));
            e.Aceptar();
        }
        e.Cancelar();
    });
    // Editing row 1 keeps its key "3"; only the added rows received new keys.
    grid.SetRow(1);
    TFGridColaboracion edited;
    runEditor(prompt, edited, grid, 1, [](EditorFila &e) {
        type(e, "Actividad", QStringLiteral("Assaig nou"));
        e.Aceptar();
    });
    // New keys follow the greatest existing "C" key: C1 gives C2 and then C3, and the numeric key
    // "3" does not count.
    EXPECT_EQ(gridRows(grid), (GridRows{{"Assaig nou", "", "5,00", "100,00", "3"},
                                        {"Disseny", "", "1,00", "50,00", "C1"},
                                        {"Mesures", "", "2,00", "40,00", "C2"},
                                        {"Proves", "", "2,00", "40,00", "C3"}}));
}

TEST_F(EditorTest, EntitiesAreNumberedAndNamedInCapitals)
{
    TablaGrid grid;
    grid.SetColCount(1);
    // One visible column, the name, followed by a numeric key.
    fillGrid(grid, {{"UPC", "1"}, {"IRTA", "3"}});
    TFGridEntidad editor;
    EXPECT_EQ(editor.windowTitle(), "Entitats");
    runEditor(prompt, editor, grid, 0, [](EditorFila &e) {
        type(e, "Persona", QStringLiteral("universitat de girona"));
        e.Aceptar();
        type(e, "Persona", QStringLiteral("eurecat"));
        e.Aceptar();
        e.Cancelar();
    });
    // Names are stored in capitals, and each key is one above the greatest so far: 3 gives 4, then
    // 5.
    EXPECT_EQ(gridRows(grid), (GridRows{{"UPC", "1"}, {"IRTA", "3"}, {"UNIVERSITAT DE GIRONA", "4"}, {"EURECAT", "5"}}));
}

// The keys already in use and the key NuevoID should return next.
struct NuevoIDCase
{
    const char *name;
    QStringList keys;
    const char *next;
};

class NuevoIDTest : public testing::TestWithParam<NuevoIDCase>
{
};

TEST_P(NuevoIDTest, OneAboveTheGreatestNumber)
{
    EXPECT_EQ(TFGridEntidad::NuevoID(GetParam().keys), GetParam().next);
}

// Keys are compared as numbers, so 10 beats 9; keys that are not numbers are skipped, and with no
// numeric key the result is 1.
INSTANTIATE_TEST_SUITE_P(Cases, NuevoIDTest,
                         testing::Values(NuevoIDCase{"FirstEntity", {""}, "1"},
                                         NuevoIDCase{"DeletedInTheMiddle", {"1", "3"}, "4"},
                                         NuevoIDCase{"OtherKeysIgnored", {"2", "C7", "x", ""}, "3"},
                                         NuevoIDCase{"NumbersNotTexts", {"9", "10"}, "11"}),
                         caseName);

} // namespace
