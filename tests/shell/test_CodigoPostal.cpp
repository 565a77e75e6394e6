/*
 * Tests the postal-code lookup BuscarMunicipio against an enciphered town list, and the TFpobl
 * dialog it opens when one code has several towns. The fixture writes the list into a temporary
 * program folder before each test. It starts both output strings at "abans", so a test can tell
 * whether a lookup overwrote them. The lookup's return value is the number of towns found for the
 * code: 0, 1 or 2 here. Dialogs are answered by callbacks queued on the ScriptedPrompt, and each
 * callback's return value is given back as the dialog's result.
 */
#include "core/AppError.h"
#include "core/TCrypto.h"
#include "fakes/ScriptedPrompt.h"
#include "shell/CodigoPostal.h"
#include "shell/TFpobl.h"
#include "TempProgramFolder.h"

#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// Header, a code stored without its leading zero, a code shared by two towns whose second line is
// the last line of the file (no line break after it).
const QByteArray kList = "cp\tmunicipi\tcomarca\r\n"
                         "8001\tBarcelona\tBarcelon\xE8s\r\n"
                         "17001\tGirona\tGiron\xE8s\r\n"
                         "08251\tCastellnou de Bages\tBages\r\n"
                         "08251\tSantpedor\tBages";

class BuscarMunicipioTest : public testing::Test
{
protected:
    // BuscarMunicipio reads Llistats/cp.bd in its enciphered form, so the list is written there
    // with TCrypto rather than as plain text.
    void SetUp() override
    {
        folder.makeFolder(QStringLiteral("Llistats"));
        TCrypto().EncriptarStreamAFichero(kList, folder.file(QStringLiteral("Llistats/cp.bd")));
    }

    TempProgramFolder folder;
    ScriptedPrompt prompt;
    // "abans" is a sentinel value: a test that expects the fields untouched compares against it.
    QString municipio = QStringLiteral("abans");
    QString comarca = QStringLiteral("abans");
};

TEST_F(BuscarMunicipioTest, OneTownFillsTheFieldsWithoutADialog)
{
    // No callback is queued, because a code with a single town is expected to fill both fields
    // directly.
    EXPECT_EQ(BuscarMunicipio(nullptr, QStringLiteral("17001"), municipio, comarca), 1);
    EXPECT_EQ(municipio, QStringLiteral("Girona"));
    EXPECT_EQ(comarca, QStringLiteral("Gironès"));
}

TEST_F(BuscarMunicipioTest, CodeWithoutLeadingZeroInTheListMatches)
{
    // The list stores this code as "8001", so the lookup must match it without its leading zero;
    // the comarca also checks that the list's accented byte is read back as "è".
    EXPECT_EQ(BuscarMunicipio(nullptr, QStringLiteral("08001"), municipio, comarca), 1);
    EXPECT_EQ(municipio, QStringLiteral("Barcelona"));
    EXPECT_EQ(comarca, QStringLiteral("Barcelonès"));
}

TEST_F(BuscarMunicipioTest, UnknownCodeAndTheHeaderLeaveTheFieldsAsGiven)
{
    // "cp" is the header's first field, so the header must not count as a town, and "000cp" checks
    // that stripping zeros does not make it match either.
    for (const QString &code : {QStringLiteral("99999"), QStringLiteral("cp"), QStringLiteral("000cp")}) {
        EXPECT_EQ(BuscarMunicipio(nullptr, code, municipio, comarca), 0);
        EXPECT_EQ(municipio, QStringLiteral("abans"));
    }
}

TEST_F(BuscarMunicipioTest, SharedCodeOnTheLastLineOpensTheTownList)
{
    QStringList shown;
    // The callback records the town column (column 1) of every row, types "sant" so the search
    // selects Santpedor, then double-clicks the current row to accept it.
    prompt.dialogs.push_back([&](QDialog *dialog) {
        auto *pobl = qobject_cast<TFpobl *>(dialog);
        for (int row = 0; row < pobl->grid()->rowCount(); ++row)
            shown.append(pobl->grid()->item(row, 1)->text());
        pobl->buscar()->setText(QStringLiteral("sant"));
        pobl->grid()->cellDoubleClicked(pobl->grid()->currentRow(), 1);
        return dialog->result();
    });
    // The return is 2, the number of towns for the code, even though the user picked one of them.
    EXPECT_EQ(BuscarMunicipio(nullptr, QStringLiteral("08251"), municipio, comarca), 2);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Castellnou de Bages"), QStringLiteral("Santpedor")}));
    EXPECT_EQ(municipio, QStringLiteral("Santpedor"));
    EXPECT_EQ(comarca, QStringLiteral("Bages"));
}

TEST_F(BuscarMunicipioTest, CancelAfterAnEarlierChoiceLeavesTheFieldsAsGiven)
{
    // Accepts row 0 (Castellnou de Bages) so that an earlier choice exists before the cancelled
    // lookup.
    prompt.dialogs.push_back([](QDialog *dialog) {
        static_cast<TFpobl *>(dialog)->grid()->setCurrentCell(0, 0);
        static_cast<TFpobl *>(dialog)->grid()->cellDoubleClicked(0, 0);
        return dialog->result();
    });
    BuscarMunicipio(nullptr, QStringLiteral("08251"), municipio, comarca);
    ASSERT_EQ(municipio, QStringLiteral("Castellnou de Bages"));

    QString otherTown = QStringLiteral("camp buit");
    QString otherComarca;
    // A rejected dialog must leave the new targets as given, so the earlier choice does not leak
    // into a later cancelled lookup.
    prompt.dialogs.push_back([](QDialog *) { return int(QDialog::Rejected); });
    EXPECT_EQ(BuscarMunicipio(nullptr, QStringLiteral("08251"), otherTown, otherComarca), 2);
    EXPECT_EQ(otherTown, QStringLiteral("camp buit"));
    EXPECT_TRUE(otherComarca.isEmpty());
}

TEST(BuscarMunicipio, MissingListIsReportedNotTakenForNoTown)
{
    TempProgramFolder folder;
    QString municipio, comarca;
    // A missing list must throw EAppError rather than return 0, so it is not mistaken for an
    // unknown code.
    EXPECT_THROW(BuscarMunicipio(nullptr, QStringLiteral("08001"), municipio, comarca), EAppError);
}

TEST(TFpobl, SearchSelectsTheFirstTownEqualOverTheShorterLength)
{
    TFpobl pobl;
    pobl.CodigoPostal = QStringLiteral("08251");
    // Only lines whose code equals CodigoPostal become rows: the 08252 line is dropped, which
    // leaves 3 rows.
    pobl.CargarPoblaciones({QStringLiteral("08251\tCastellnou de Bages\tBages"), QStringLiteral("08251\tSant Fruitós\tBages"),
                            QStringLiteral("08251\tSantpedor\tBages"), QStringLiteral("08252\tAltre\tX")});
    ASSERT_EQ(pobl.grid()->rowCount(), 3);
    // The search ignores case and compares over the shorter of the two lengths. "SANT" equals
    // "Sant Fruitós" over 4 characters, so row 1 is chosen before Santpedor.
    pobl.buscar()->setText(QStringLiteral("SANT"));
    EXPECT_EQ(pobl.grid()->currentRow(), 1);
    // A text longer than the town that begins the same way also selects it.
    pobl.buscar()->setText(QStringLiteral("santpedor de dalt"));
    // "santpedor de dalt" against "Santpedor" is compared over 9 characters and is equal, while
    // against "Sant Fruitós" it differs within 12, so row 2 is chosen.
    EXPECT_EQ(pobl.grid()->currentRow(), 2);
}

} // namespace
