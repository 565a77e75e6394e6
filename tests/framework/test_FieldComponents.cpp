#include "FieldTestWindow.h"

#include "core/AppError.h"
#include "framework/TAceptStatusBar.h"
#include "framework/TCheckBoxEx.h"
#include "framework/TComboBoxExt.h"
#include "framework/TGrupoEx.h"
#include "framework/TKWEditEx.h"
#include "framework/TMemoEx.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

namespace {

class FieldComponents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<FieldTestWindow>();
    }

    static void paste(QWidget *field, const QString &clipboardText)
    {
        QGuiApplication::clipboard()->setText(clipboardText);
        QTest::keySequence(field, QKeySequence::Paste);
    }

    std::unique_ptr<FieldTestWindow> window;
};

TEST_F(FieldComponents, EditMaxLengthLimitsTypingButKeepsLoadedText)
{
    auto *edit = window->add<TKWEditEx>(QStringLiteral("soldni"));
    edit->SetMaxLength(5);
    window->activate();
    edit->setFocus();

    QTest::keyClicks(edit, QStringLiteral("abcdefg"));
    EXPECT_EQ(edit->text(), QStringLiteral("abcde"));

    edit->setText(QStringLiteral("0123456789"));
    EXPECT_EQ(edit->text(), QStringLiteral("0123456789"));
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, QStringLiteral("x"));
    EXPECT_EQ(edit->text(), QStringLiteral("0123456789"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("012345678"));

    // Typing over a selection may fill the room the selection frees.
    edit->setText(QStringLiteral("abcde"));
    edit->setSelection(1, 3);
    QTest::keyClicks(edit, QStringLiteral("XYZW"));
    EXPECT_EQ(edit->text(), QStringLiteral("aXYZe"));
}

TEST_F(FieldComponents, MemoMaxLengthLimitsTypingButKeepsLoadedText)
{
    auto *memo = window->add<TMemoEx>(QStringLiteral("memoria"));
    memo->SetMaxLength(6);
    window->activate();
    memo->setFocus();

    QTest::keyClicks(memo, QStringLiteral("abc"));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("defg"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abc\nde"));

    memo->setPlainText(QStringLiteral("a loaded text longer than six"));
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, QStringLiteral("!"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("a loaded text longer than six"));
}

TEST_F(FieldComponents, PasteOutsideWindows1252IsRefusedWhole)
{
    auto *edit = window->add<TKWEditEx>(QStringLiteral("solemp"));
    auto *memo = window->add<TMemoEx>(QStringLiteral("memoria"));
    window->activate();

    edit->setFocus();
    paste(edit, QStringLiteral("Caça"));
    paste(edit, QString::fromUtf16(u" Ωmega"));
    EXPECT_EQ(edit->text(), QStringLiteral("Caça"));
    // Only the first line of a pasted text goes into a single-line field.
    paste(edit, QStringLiteral(" SL\r\nsecond line"));
    EXPECT_EQ(edit->text(), QStringLiteral("Caça SL"));

    // The context menu's paste is filtered too.
    QGuiApplication::clipboard()->setText(QString::fromUtf16(u"Ωmega"));
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(edit, &menuEvent);
    auto *menu = edit->findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    QAction *pasteAction = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
    ASSERT_NE(pasteAction, nullptr);
    pasteAction->trigger();
    menu->close();
    EXPECT_EQ(edit->text(), QStringLiteral("Caça SL"));

    memo->setFocus();
    paste(memo, QStringLiteral("línia 1\nlínia 2"));
    paste(memo, QString::fromUtf16(u"\n中文"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("línia 1\nlínia 2"));
}

TEST_F(FieldComponents, TypedCharacterOutsideWindows1252IsRefused)
{
    auto *edit = window->add<TKWEditEx>(QStringLiteral("solemp"));
    window->activate();
    edit->setFocus();
    FieldTestWindow::typeInto(edit, QString::fromUtf16(u"aΩb"));
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));
}

TEST_F(FieldComponents, UpperCaseIsForcedOnTypingAndOnTextSetByCode)
{
    auto *edit = window->add<TKWEditEx>(QStringLiteral("solnif"));
    edit->SetCaracteres(FieldInput::tcMayusculas);
    QSignalSpy changes(edit, &TKWEditEx::changed);
    window->activate();
    edit->setFocus();

    QTest::keyClicks(edit, QStringLiteral("b12"));
    QTest::keyClick(edit, Qt::Key_Home);
    FieldTestWindow::typeInto(edit, QStringLiteral("à"));
    EXPECT_EQ(edit->text(), QStringLiteral("ÀB12"));
    EXPECT_EQ(edit->cursorPosition(), 1);
    EXPECT_EQ(changes.count(), 4);

    changes.clear();
    edit->setText(QStringLiteral("dolç"));
    EXPECT_EQ(edit->text(), QStringLiteral("DOLÇ"));
    EXPECT_EQ(changes.count(), 1); // once, after the conversion
}

TEST_F(FieldComponents, CharCaseForcesTypingOnly)
{
    auto *edit = window->add<TKWEditEx>(QStringLiteral("dadescorreo"));
    edit->SetCharCase(FieldInput::tcMinusculas);
    window->activate();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("Info@Empresa.CAT"));
    EXPECT_EQ(edit->text(), QStringLiteral("info@empresa.cat"));
    edit->setText(QStringLiteral("LOADED@X.CAT"));
    EXPECT_EQ(edit->text(), QStringLiteral("LOADED@X.CAT"));
}

TEST_F(FieldComponents, EnterEscapeAndEuroChangeNothingInAPlainWindow)
{
    auto *edit = window->add<TKWEditEx>(QStringLiteral("solproject"));
    window->activate();
    edit->setFocus();
    edit->setText(QStringLiteral("abc"));
    edit->deselect();
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Escape)})
        QTest::keyClick(edit, Qt::Key(key));
    FieldTestWindow::typeInto(edit, QString(QChar(0x20AC)));
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(FieldComponents, EnterAndEscapeStillAcceptAndCancelADialog)
{
    struct Row
    {
        Qt::Key key;
        QDialog::DialogCode result;
    };
    for (const Row &row : {Row{Qt::Key_Return, QDialog::Accepted}, Row{Qt::Key_Escape, QDialog::Rejected}}) {
        QDialog dialog;
        auto *edit = new TKWEditEx(&dialog);
        auto *accept = new QPushButton(QStringLiteral("Accepta"), &dialog);
        accept->move(0, 40);
        accept->setDefault(true);
        QObject::connect(accept, &QPushButton::clicked, &dialog, &QDialog::accept);
        dialog.setResult(-1);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        edit->setFocus();
        QTest::keyClick(edit, row.key);
        EXPECT_EQ(dialog.result(), row.result) << row.key;
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST_F(FieldComponents, AmountFieldTakesDigitsAndOneComma)
{
    auto *edit = window->add<TKWEditEx>(QStringLiteral("solimport"));
    edit->SetImporte(true);
    window->activate();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("1a2.3,4,5-"));
    EXPECT_EQ(edit->text(), QStringLiteral("123,45"));
}

TEST_F(FieldComponents, ControlsAreReadGenericallyByName)
{
    // A form builds its controls from a table and reads them back by name, whatever their kind.
    struct Row
    {
        const char *name;
        std::function<QWidget *(QWidget *)> make;
        bool required;
        const char *label;
    };
    const Row rows[] = {
        {"solnif", [](QWidget *p) { return new TKWEditEx(p); }, true, "NIF de l'empresa"},
        {"memoria", [](QWidget *p) { return new TMemoEx(p); }, true, "breu resum del projecte"},
        {"soltip", [](QWidget *p) { return new TComboBoxExt(p); }, false, "tipus d'empresa"},
    };
    for (const Row &row : rows) {
        QWidget *control = row.make(window.get());
        control->setObjectName(QString::fromLatin1(row.name));
        EXPECT_TRUE(control->setProperty("Obligado", row.required));
        EXPECT_TRUE(control->setProperty("NombreCampo", QString::fromUtf8(row.label)));
        EXPECT_TRUE(control->setProperty("Tag", 5));
    }
    for (const Row &row : rows) {
        QWidget *control = window->findChild<QWidget *>(QString::fromLatin1(row.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->property("Obligado").toBool(), row.required) << row.name;
        EXPECT_EQ(control->property("NombreCampo").toString(), QString::fromUtf8(row.label));
        EXPECT_EQ(control->property("Color").toInt(), TColor::Cream);
        EXPECT_EQ(control->property("ColorEdit").toInt(), TColor::Lavender);
        auto *field = dynamic_cast<RequiredField *>(FieldComponent::of(control));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->Tag(), 5);
        EXPECT_EQ(field->NombreCampo(), QString::fromUtf8(row.label));
    }
    auto *box = new TCheckBoxEx(window.get());
    EXPECT_EQ(dynamic_cast<RequiredField *>(FieldComponent::of(box)), nullptr); // checked through its group
    EXPECT_NE(FieldComponent::of(box), nullptr);
    auto *edit = window->findChild<TKWEditEx *>(QStringLiteral("solnif"));
    EXPECT_TRUE(edit->setProperty("Caracteres", QStringLiteral("tcMayusculas")));
    EXPECT_EQ(edit->Caracteres(), FieldInput::tcMayusculas);
}

TEST_F(FieldComponents, BackgroundFollowsTheColourNumber)
{
    auto *edit = window->add<TKWEditEx>(QStringLiteral("dadesfac"));
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(254, 244, 205));
    edit->SetColor(TColor::Grey);
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(239, 239, 239));
    EXPECT_EQ(TColor::fromQColor(QColor(216, 213, 249)), TColor::Lavender);
}

TEST_F(FieldComponents, DisabledRightAlignedTextEndsOnePixelFromTheEdge)
{
    auto *edit = new TKWEditEx(window.get());
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignRight);
    edit->setText(QStringLiteral("1.234,50"));
    edit->setGeometry(10, 10, 120, 16);
    edit->setEnabled(false);
    window->show();
    const QImage image = edit->grab().toImage();
    const QColor background = TColor::toQColor(TColor::Cream);
    int rightmostInk = -1;
    bool darkInk = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel != background) {
                rightmostInk = std::max(rightmostInk, x);
                darkInk = darkInk || pixel.lightness() < 80;
            }
        }
    }
    // The last glyph ends one pixel from the right edge; its side bearing may leave a pixel more.
    EXPECT_GE(rightmostInk, image.width() - 4);
    EXPECT_LE(rightmostInk, image.width() - 2);
    EXPECT_TRUE(darkInk); // black, not the style's greyed text
}

TEST_F(FieldComponents, GroupListsMembersInTheOrderTheyJoined)
{
    TGrupoEx group;
    group.SetNombre(QStringLiteral("ha rebut altres ajuts"));
    auto *sol2 = window->add<TCheckBoxEx>(QStringLiteral("sol2"));
    auto *sol1 = window->add<TCheckBoxEx>(QStringLiteral("sol1"));
    auto *sol3 = window->add<TCheckBoxEx>(QStringLiteral("sol3"));
    sol1->SetGrupo(&group);
    sol2->SetGrupo(&group);
    sol3->setProperty("Grupo", QVariant::fromValue(&group));
    EXPECT_EQ(group.Miembros(), (QList<TCheckBoxEx *>{sol1, sol2, sol3}));
    EXPECT_FALSE(group.anyChecked());
    sol3->setChecked(true);
    EXPECT_TRUE(group.anyChecked());

    TGrupoEx other;
    sol2->SetGrupo(&other);
    delete sol1;
    EXPECT_EQ(group.Miembros(), QList<TCheckBoxEx *>{sol3});
    EXPECT_EQ(other.Miembros(), QList<TCheckBoxEx *>{sol2});
}

TEST_F(FieldComponents, StatusBarPanelsHoldTheirTexts)
{
    TAceptStatusBar bar;
    bar.setPanels({100, 100, 50});
    bar.setPanelText(0, QStringLiteral("TAVEX 2019"));
    bar.setPanelText(1, QStringLiteral("Versió: 1.0"));
    EXPECT_EQ(bar.panelCount(), 3);
    EXPECT_EQ(bar.panelText(1), QStringLiteral("Versió: 1.0"));
    EXPECT_EQ(bar.panelText(2), QString());
    EXPECT_THROW(bar.setPanelText(3, QStringLiteral("x")), EAppError);
}

} // namespace
