/*
 * Tests the OperacionesGrids helpers on a TablaGrid whose row 0 is a header and whose data rows
 * start at row 1. Each data row carries a key stored beside its two visible columns. AgregarFila,
 * ModificarFila and ModificarColumnaPorClave return false when they succeed, and ModificarFila
 * returns true when the row lies past the table. An emptied table keeps one blank data row, so an
 * empty grid has RowCount 2. LineasFila estimates wrapped lines from a column's pixel width, and
 * row heights are derived from it.
 */
#include "form/dialogs/OperacionesGrids.h"

#include "core/AppError.h"
#include "framework/TablaGrid.h"

#include "GridRows.h"

#include <QHeaderView>

#include <gtest/gtest.h>

using namespace OperacionesGrids;

namespace {

// A two-column table like the cost tables: description, amount, then the key.
class GridFixture : public testing::Test
{
protected:
    GridFixture()
    {
        // These widths decide how many characters LineasFila fits on a line: 514 pixels give 71
        // and 63 give 8, as the wrap cases trace.
        grid.SetColCount(2);
        grid.SetAnchoColumna(0, 514);
        grid.SetAnchoColumna(1, 63);
    }
    TablaGrid grid;
};

using AgregarFilaTest = GridFixture;

TEST_F(AgregarFilaTest, IntoTheEmptyTableUsesRowOne)
{
    // The blank row 1 of an empty table is reused instead of a row being appended, so RowCount
    // stays 2. A two-text array leaves the key empty.
    EXPECT_FALSE(AgregarFila(grid, {"a", "1,00"}));
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(gridRows(grid), (GridRows{{"a", "1,00", ""}}));

    // This row is appended, because row 1 now holds texts.
    AgregarFila(grid, {"b", "2,00", "k"});
    EXPECT_EQ(gridRows(grid), (GridRows{{"a", "1,00", ""}, {"b", "2,00", "k"}}));
}

TEST_F(AgregarFilaTest, OverwritesARowHoldingOnlyAKey)
{
    // A row holding only a key counts as free. AgregarFila writes its texts there and keeps key 5
    // when given no key, but replaces it when given 9.
    grid.SetClave(1, QStringLiteral("5"));
    AgregarFila(grid, {"a", "1,00"});
    EXPECT_EQ(gridRows(grid), (GridRows{{"a", "1,00", "5"}}));

    VaciarGrid(grid);
    grid.SetClave(1, QStringLiteral("5"));
    AgregarFila(grid, {"b", "2,00", "9"});
    EXPECT_EQ(gridRows(grid), (GridRows{{"b", "2,00", "9"}}));
}

TEST_F(AgregarFilaTest, TextsPastTheKeyAreNotKept)
{
    // Only the description, amount and key are stored; a fourth text is dropped without an error.
    EXPECT_FALSE(AgregarFila(grid, {"a", "1,00", "k", "extra"}));
    EXPECT_EQ(gridRows(grid), (GridRows{{"a", "1,00", "k"}}));
}

using ModificarFilaTest = GridFixture;

TEST_F(ModificarFilaTest, ShortArrayKeepsTheRestOfTheRow)
{
    fillGrid(grid, {{"a", "1,00", "k1"}, {"b", "2,00", "k2"}});
    // Only the given texts are written, starting at column 0, so row 2 keeps its amount and key.
    EXPECT_FALSE(ModificarFila(grid, 2, {"B"}));
    EXPECT_EQ(gridRows(grid), (GridRows{{"a", "1,00", "k1"}, {"B", "2,00", "k2"}}));
}

TEST_F(ModificarFilaTest, HeaderRowIsNeverWritten)
{
    grid.SetCell(0, 0, QStringLiteral("Descripció"));
    fillGrid(grid, {{"a", "1,00", "k1"}});
    // Row 0 is never written and row 1 is left untouched, yet the call still returns false.
    EXPECT_FALSE(ModificarFila(grid, 0, {"x", "y", "z"}));
    EXPECT_EQ(grid.Cell(0, 0), QStringLiteral("Descripció"));
    EXPECT_EQ(grid.Cell(1, 0), QString());
    EXPECT_EQ(gridRows(grid), (GridRows{{"a", "1,00", "k1"}}));
}

TEST_F(ModificarFilaTest, RowPastTheTableReportsFailure)
{
    // Here true reports the failure: row 5 lies beyond the table, and the single blank row is left
    // as it was.
    EXPECT_TRUE(ModificarFila(grid, 5, {"x"}));
    EXPECT_EQ(gridRows(grid), (GridRows{{"", "", ""}}));
}

using BorrarFilaTest = GridFixture;

TEST_F(BorrarFilaTest, TheOnlyRowIsEmptiedKeyIncluded)
{
    fillGrid(grid, {{"a", "1,00", "k1"}});
    // Deleting the only data row blanks it instead of removing it, which keeps the two-row shape
    // of an empty table.
    BorrarFila(grid, 1);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(gridRows(grid), (GridRows{{"", "", ""}}));
    EXPECT_TRUE(GridVacio(&grid));
}

TEST_F(BorrarFilaTest, FollowingRowsMoveUpWithTheirKeys)
{
    fillGrid(grid, {{"a", "1", "k1"}, {"b", "2", "k2"}, {"c", "3", "k3"}, {"d", "4", "k4"}});
    // Rows 3 and 4 move up to rows 2 and 3 with their keys, and the table shrinks from 5 rows to
    // 4.
    BorrarFila(grid, 2);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(gridRows(grid), (GridRows{{"a", "1", "k1"}, {"c", "3", "k3"}, {"d", "4", "k4"}}));

    BorrarFila(grid, 3); // the last row
    EXPECT_EQ(gridRows(grid), (GridRows{{"a", "1", "k1"}, {"c", "3", "k3"}}));
}

TEST_F(BorrarFilaTest, RowOutsideTheDataRowsDeletesNothing)
{
    fillGrid(grid, {{"a", "1", "k1"}, {"b", "2", "k2"}});
    // Row 0 is the header, row 3 is past the two data rows, and -1 is negative; each of them is
    // ignored.
    for (int row : {0, 3, -1})
        BorrarFila(grid, row);
    EXPECT_EQ(gridRows(grid), (GridRows{{"a", "1", "k1"}, {"b", "2", "k2"}}));
}

// Keys are compared exactly; an empty key names no row, since every keyless row carries it.
struct KeyCase
{
    const char *name;
    QString key;
    GridRows afterDelete;
    GridRows afterRename;
};

class PorClaveTest : public GridFixture, public testing::WithParamInterface<KeyCase>
{
protected:
    void SetUp() override
    {
        // The keys 1, 01 and "1 " differ only in form, so the cases show that matching is plain
        // string equality. Rows a and e share key 1, and row d has no key.
        fillGrid(grid, {{"a", "1", "1"}, {"b", "2", "01"}, {"c", "3", "1 "}, {"d", "4", ""}, {"e", "5", "1"}});
    }
};

TEST_P(PorClaveTest, DeletesEveryRowWithTheKey)
{
    BorrarFilasPorClave(grid, GetParam().key);
    EXPECT_EQ(gridRows(grid), GetParam().afterDelete);
}

TEST_P(PorClaveTest, SetsTheColumnOfEveryRowWithTheKey)
{
    // Column 0 means only descriptions are rewritten. The return is false even when no row
    // matches.
    EXPECT_FALSE(ModificarColumnaPorClave(grid, GetParam().key, 0, QStringLiteral("X")));
    EXPECT_EQ(gridRows(grid), GetParam().afterRename);
}

// The setup rows unchanged, used by the cases that touch nothing.
const GridRows kUntouched{{"a", "1", "1"}, {"b", "2", "01"}, {"c", "3", "1 "}, {"d", "4", ""}, {"e", "5", "1"}};

INSTANTIATE_TEST_SUITE_P(
    Keys, PorClaveTest,
    testing::Values(
        KeyCase{"ExactMatchOnly", "1",
                {{"b", "2", "01"}, {"c", "3", "1 "}, {"d", "4", ""}},
                {{"X", "1", "1"}, {"b", "2", "01"}, {"c", "3", "1 "}, {"d", "4", ""}, {"X", "5", "1"}}},
        KeyCase{"LeadingZeroIsAnotherKey", "01",
                {{"a", "1", "1"}, {"c", "3", "1 "}, {"d", "4", ""}, {"e", "5", "1"}},
                {{"a", "1", "1"}, {"X", "2", "01"}, {"c", "3", "1 "}, {"d", "4", ""}, {"e", "5", "1"}}},
        KeyCase{"NoMatch", "2", kUntouched, kUntouched},
        KeyCase{"EmptyKeyNamesNoRow", "", kUntouched, kUntouched}),
    [](const testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.name); });

TEST_F(GridFixture, DeletingAKeyThatEveryRowCarriesLeavesTheEmptyTable)
{
    // Removing all three rows would leave no data row, so one blank row is kept.
    fillGrid(grid, {{"a", "1", "3"}, {"b", "2", "3"}, {"c", "3", "3"}});
    BorrarFilasPorClave(grid, QStringLiteral("3"));
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(gridRows(grid), (GridRows{{"", "", ""}}));
}

TEST_F(GridFixture, GridVacioLooksAtTheVisibleCellsOfTheOnlyRow)
{
    struct Case { const char *name; GridRows rows; bool empty; };
    // Only a single data row with empty visible cells counts as empty. Its key is ignored, and two
    // blank rows are not empty.
    const Case cases[] = {
        {"new table", {{"", "", ""}}, true},
        {"key only", {{"", "", "7"}}, true},
        {"one text", {{"", "2,00", ""}}, false},
        {"two empty rows", {{"", "", ""}, {"", "", ""}}, false},
    };
    for (const Case &c : cases) {
        VaciarGrid(grid);
        fillGrid(grid, c.rows);
        EXPECT_EQ(GridVacio(&grid), c.empty) << c.name;
    }
    // A null grid counts as empty.
    EXPECT_TRUE(GridVacio(nullptr));
}

TEST_F(GridFixture, SumarColumnaAddsTheAmountsOfTheDataRows)
{
    struct Case { const char *name; GridRows rows; QString sum; };
    // Amounts use dots for thousands and a comma for decimals. For example, 1.000,50 + 2,25 =
    // 1.002,75, and 0,10 + 0,20 + 1.234.567,05 must give exactly 1.234.567,35.
    const Case cases[] = {
        {"empty table", {{"", "", ""}}, "0,00"},
        {"empty cells count as nothing", {{"a", "1.000,50", "k"}, {"b", "", ""}, {"c", "2,25", ""}}, "1.002,75"},
        {"no binary fractions", {{"a", "0,10", ""}, {"b", "0,20", ""}, {"c", "1.234.567,05", ""}}, "1.234.567,35"},
        {"negative", {{"a", "-3,00", ""}, {"b", "1", ""}}, "-2,00"},
    };
    for (const Case &c : cases) {
        VaciarGrid(grid);
        fillGrid(grid, c.rows);
        EXPECT_EQ(SumarColumna(grid, 1), c.sum) << c.name;
    }
    // The header cell of column 0 holds text; the sum of 5,00 shows that row 0 is skipped.
    grid.SetCell(0, 0, QStringLiteral("Import")); // the header is not summed
    fillGrid(grid, {{"5,00", "", ""}});
    EXPECT_EQ(SumarColumna(grid, 0), QStringLiteral("5,00"));
}

TEST_F(GridFixture, SumarColumnaRefusesACellThatIsNoAmount)
{
    fillGrid(grid, {{"a", "1,00", ""}, {"b", "abc", ""}});
    // A cell that is not an amount raises EAppError with message 1001 instead of counting as zero.
    try {
        SumarColumna(grid, 1);
        FAIL() << "no error";
    } catch (const EAppError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("1001"));
    }
}

TEST_F(GridFixture, VaciarGridLeavesOneEmptyRow)
{
    // VaciarGrid leaves the header row's text in place.
    grid.SetCell(0, 0, QStringLiteral("Descripció"));
    fillGrid(grid, {{"a", "1", "k1"}, {"b", "2", "k2"}, {"c", "3", "k3"}});
    VaciarGrid(grid);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(gridRows(grid), (GridRows{{"", "", ""}}));
    EXPECT_EQ(grid.Cell(0, 0), QStringLiteral("Descripció"));
}

// Line counts of one cell text in a column of a given pixel width.
struct LinesCase
{
    const char *name;
    int width;
    QString text;
    int lines;
};

class LineasFilaTest : public testing::TestWithParam<LinesCase>
{
};

TEST_P(LineasFilaTest, CountsWrappedLines)
{
    TablaGrid grid;
    grid.SetColCount(1);
    grid.SetAnchoColumna(0, GetParam().width);
    // SetCell and Cell take the column first, so this puts the text in row 1 of column 0.
    grid.SetCell(0, 1, GetParam().text);
    EXPECT_EQ(LineasFila(1, grid), GetParam().lines);
}

// Each word gets a trailing blank, so seven nine-letter words make 70 characters.
QString words(int count, const QString &word)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += word + u' ';
    return text;
}

// At width 514, seven ten-character words (70) fit one line and fifteen need three. At width 63,
// abcdefg i (9 characters) fits and abcdefgh i (10) wraps. A word longer than the line stays
// whole, and each CR LF ends a line.
INSTANTIATE_TEST_SUITE_P(
    Wrap, LineasFilaTest,
    testing::Values(
        LinesCase{"Empty", 514, "", 1},
        LinesCase{"FitsItsColumn", 514, "Material de laboratori", 1},
        // 71 characters per line, lines of at most 72: seven ten-character words a line.
        LinesCase{"FifteenNineLetterWords", 514, words(15, "abcdefghi"), 3},
        LinesCase{"SevenWordsExactlyFill", 514, words(7, "abcdefghi"), 1},
        // Width 63 gives 8 characters, lines of at most 9.
        LinesCase{"BreaksAfterComma", 63, "1.234,50,6.789,00", 2},
        LinesCase{"BreaksAfterHyphen", 63, "abcdefgh-ijk", 2},
        LinesCase{"LongWordIsNeverCut", 63, "abcdefghijklmnopqrstuvwxyz", 1},
        LinesCase{"LongWordBreaksAtTheNextBlank", 63, "abcdefghijklmnop qrs", 2},
        LinesCase{"QuotesDoNotHoldTextTogether", 63, "\"abc def ghi jkl\"", 2},
        LinesCase{"LineBreaksEndLines", 514, "a\r\nb\r\nc", 3},
        LinesCase{"NineCharactersFitWidth63", 63, "abcdefg i", 1},
        LinesCase{"TenCharactersDoNot", 63, "abcdefgh i", 2}),
    [](const testing::TestParamInfo<LinesCase> &info) { return std::string(info.param.name); });

TEST_F(GridFixture, RowHeightsFollowTheTallestVisibleCell)
{
    AgregarFila(grid, {"curt", "1,00", words(15, "abcdefghi")});
    AgregarFila(grid, {words(15, "abcdefghi"), "2,00"});
    // Row 1's tallest visible cell needs one line, which is 18 pixels. Row 2's description wraps
    // to three lines: 3 × 18 = 54.
    EXPECT_EQ(grid.AlturaFila(1), 18); // the key is never measured
    EXPECT_EQ(grid.AlturaFila(2), 54);

    // A hidden column is not drawn, so its text does not count either.
    grid.SetAnchoColumna(0, 0);
    AjustarFilas(grid);
    EXPECT_EQ(grid.AlturaFila(2), 18);
}

TEST_F(GridFixture, ACaptionOfWideLettersKeepsAllItsLinesInTheHeader)
{
    // Wider letters than the count of characters allows for: the caption wraps to more lines.
    const QString caption = words(4, QStringLiteral("WMW"));
    grid.SetCell(1, 0, caption);
    AjustarFilas(grid);
    // This is the pixel height the header font needs for the caption at column 1's width. The
    // header row must be at least that tall, and taller than the estimate from the character
    // count.
    const QRect necesario = grid.horizontalHeader()->fontMetrics().boundingRect(QRect(0, 0, grid.AnchoColumna(1), 10000), Qt::TextWordWrap, caption);
    EXPECT_GE(grid.AlturaFila(0), necesario.height());
    EXPECT_GT(grid.AlturaFila(0), LineasFila(0, grid) * TablaGrid::kAlturaLinea);
}

} // namespace
