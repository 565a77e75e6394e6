/*
 * Checks the TFCapital shareholder editor directly. `NuevaFila` and `EditarFila` open it as a
 * dialog that the scripted prompt drives, and each accepted row is counted through the
 * `filaAceptada` spy. The tests cover the rule that shares may not add up to more than 100, the
 * range and format checks run when a field is left, and the order in which empty required fields
 * are reported. They also check that the help page opens on entering staff only while no
 * shareholder has been accepted. Field checks and required-field checks run on the editor without
 * opening it.
 */
#include "EditorTest.h"
#include "TempProgramFolder.h"

#include "core/Mensajes.h"
#include "form/dialogs/TFCapital.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

namespace {

const QString kOver100 = QStringLiteral("No pot superar el 100% de la participació.");

class CapitalTest : public EditorTest
{
protected:
    // Fills the four fields of one shareholder and accepts.
    static void shareholder(TFCapital &editor, const QString &name, const QString &share)
    {
        type(editor, "nom", name);
        type(editor, "plantilla", QStringLiteral("12"));
        type(editor, "facturacio", QStringLiteral("1500000"));
        type(editor, "participacio", share);
        editor.Aceptar();
    }

    // `accepted` is declared after `editor`, so it is built after the object it watches.
    TFCapital editor;
    QSignalSpy accepted{&editor, &EditorFila::filaAceptada};
};

// The 60,00 passed to `NuevaFila` counts toward the sum, so typing 60 makes 120 and is refused.
// The editor is cancelled, no row is accepted and `NuevaFila` returns false.
TEST_F(CapitalTest, SharesAboveAHundredAreRefused)
{
    prompt.dialogs.push_back([](QDialog *dialog) {
        auto &capital = *static_cast<TFCapital *>(dialog);
        shareholder(capital, QStringLiteral("Anna"), QStringLiteral("60"));
        EXPECT_EQ(text(capital, "participacio"), "") << "the refused share is emptied";
        EXPECT_EQ(capital.focusWidget(), field(capital, "participacio"));
        capital.Cancelar();
        return QDialog::Rejected;
    });
    EXPECT_FALSE(editor.NuevaFila({QStringLiteral("60,00")}, false));
    EXPECT_EQ(prompt.messages, QStringList{kOver100});
    EXPECT_EQ(accepted.count(), 0);
}

TEST_F(CapitalTest, SharesAddingUpToExactlyAHundredAreAccepted)
{
    // 33,33 + 33,33 + 33,34 is exactly 100. `CalculaParticipacio` returns the sum in hundredths,
    // 10000. Rows are reported through the signal, while `NuevaFila` still returns false because
    // the dialog was cancelled.
    prompt.dialogs.push_back([](QDialog *dialog) {
        auto &capital = *static_cast<TFCapital *>(dialog);
        EXPECT_EQ(capital.findChild<QAction *>(QStringLiteral("Accepta"))->text(), "Afegir");
        for (const char *share : {"33,33", "33,33", "33,34"})
            shareholder(capital, QStringLiteral("Soci"), QString::fromLatin1(share));
        EXPECT_EQ(capital.CalculaParticipacio(), 10000);
        capital.Cancelar();
        return QDialog::Rejected;
    });
    EXPECT_FALSE(editor.NuevaFila({}, true));
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('\n').toStdString();
    ASSERT_EQ(accepted.count(), 3);
    EXPECT_EQ(accepted[2][0].toStringList(), (QStringList{"Soci", "12,00", "1.500.000,00", "33,34"}));
}

// The row's own 100,00 is not counted while it is edited, so 90 passes. `EditarFila` returns true
// once the dialog is accepted, and the accepted row carries the formatted values.
TEST_F(CapitalTest, ModifyingAShareLeavesItsOldValueOut)
{
    prompt.dialogs.push_back([](QDialog *dialog) {
        auto &capital = *static_cast<TFCapital *>(dialog);
        EXPECT_EQ(capital.findChild<QAction *>(QStringLiteral("Accepta"))->text(), "Modificar");
        EXPECT_EQ(text(capital, "nom"), "Anna");
        type(capital, "participacio", QStringLiteral("90"));
        capital.Aceptar();
        return capital.result();
    });
    EXPECT_TRUE(editor.EditarFila({"Anna", "10,00", "1.000,00", "100,00"}, {}));
    EXPECT_TRUE(prompt.messages.isEmpty());
    ASSERT_EQ(accepted.count(), 1);
    EXPECT_EQ(accepted[0][0].toStringList(), (QStringList{"Anna", "10,00", "1.000,00", "90,00"}));
}

// One field check: the text typed, the text expected after leaving the field, and the message
// expected.
struct CapitalFieldCase
{
    const char *name;
    const char *field;
    const char *typed;
    const char *shown;
    const char *message; // a message code, a finished text or ""
};

class CapitalFieldTest : public CapitalTest, public testing::WithParamInterface<CapitalFieldCase>
{
};

TEST_P(CapitalFieldTest, IsCheckedWhenLeft)
{
    const CapitalFieldCase &c = GetParam();
    type(editor, c.field, QString::fromUtf8(c.typed));
    FieldFocus::moveTo(field(editor, "nom"));
    EXPECT_EQ(text(editor, c.field), QString::fromUtf8(c.shown));
    // Every message value goes through `ObtenerMensaje`. An empty result means the case expects no
    // message at all.
    const QString message = ObtenerMensaje(QString::fromUtf8(c.message), QStringLiteral("cat"));
    EXPECT_EQ(prompt.messages, message.isEmpty() ? QStringList() : QStringList{message});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CapitalFieldTest,
    testing::Values(CapitalFieldCase{"StaffWhole", "plantilla", "12", "12,00", ""},
                    CapitalFieldCase{"StaffAboveLimit", "plantilla", "100000", "",
                                     "El valor introduït ha de ser menor o igual que 99.999,99."},
                    CapitalFieldCase{"TurnoverLimit", "facturacio", "999999999999,99", "999.999.999.999,99", ""},
                    CapitalFieldCase{"TurnoverNoAmount", "facturacio", ",", "", "2016"},
                    CapitalFieldCase{"ShareRewritten", "participacio", "12,5", "12,50", ""},
                    CapitalFieldCase{"ShareAboveAHundred", "participacio", "101", "", "2011"}),
    [](const auto &info) { return std::string(info.param.name); });

// In add mode, with both staff and share empty, only staff is reported, without a full stop, and
// focus moves to it.
TEST_F(CapitalTest, RequiredFieldsAreReportedInOrderWithoutFullStop)
{
    type(editor, "nom", QStringLiteral("Anna"));
    type(editor, "facturacio", QStringLiteral("10"));
    editor.EstablecerModo(0);
    editor.Aceptar();
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("El camp \"Plantilla\" no pot estar buit")});
    EXPECT_EQ(editor.focusWidget(), field(editor, "plantilla"));
    EXPECT_EQ(accepted.count(), 0);
}

// The editor's script runs first. Entering staff while the table is still empty opens help page
// 17, which takes the second handler and records its 350 by 295 size. Entering staff again after
// one accepted row opens no more help, so both queued dialogs are used exactly once.
TEST_F(CapitalTest, HelpOpensOnEntryOnlyWhileTheTableIsEmpty)
{
    TempProgramFolder folder;
    QFile page(QDir(folder.makeFolder(QStringLiteral("Ajuda"))).filePath(QStringLiteral("ajuda17.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<p>Plantilla mitjana</p>");
    page.close();

    QSize helpSize;
    prompt.dialogs.push_back([](QDialog *dialog) {
        auto &capital = *static_cast<TFCapital *>(dialog);
        // Only staff has a help page here; entering it opens the page once.
        shareholder(capital, QStringLiteral("Anna"), QStringLiteral("50"));
        type(capital, "plantilla", QStringLiteral("3"));
        capital.Cancelar();
        return QDialog::Rejected;
    });
    prompt.dialogs.push_back([&helpSize](QDialog *help) {
        helpSize = help->size();
        return QDialog::Accepted;
    });
    editor.NuevaFila({}, true);
    EXPECT_EQ(helpSize, QSize(350, 295));
    EXPECT_TRUE(prompt.dialogs.empty());
    EXPECT_EQ(accepted.count(), 1);
}

} // namespace
