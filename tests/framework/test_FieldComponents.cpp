/*
 * Checks the framework's edit, memo, combo, tick-box, group and status-bar controls through their
 * visible behaviour: what typing, pasting and setting text by code leave in a field, how Enter and
 * Escape reach a window or dialog, which properties can be read generically by name, and how
 * colours and disabled text are drawn. Each test adds its controls to a fresh FieldTestWindow from
 * the fixture and activates it before sending focus, key or mouse input. Input goes through QTest
 * key clicks, the system clipboard and QObject properties, so each control's own event handling
 * runs.
 */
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

#include <functional>
#include <memory>

namespace {

class FieldComponents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A new window for each test keeps controls added by one test out of the next; the
        // unique_ptr destroys the window and its child controls when the fixture is torn down.
        window = std::make_unique<FieldTestWindow>();
    }

    // Puts the text on the shared system clipboard, then sends the platform's paste shortcut, so
    // the field's own paste handling, with any filtering, decides what goes in.
    static void paste(QWidget *field, const QString &clipboardText)
    {
        QGuiApplication::clipboard()->setText(clipboardText);
        QTest::keySequence(field, QKeySequence::Paste);
    }

    std::unique_ptr<FieldTestWindow> window;
};

// The maximum length limits what is typed in a single-line and a multi-line field alike; text
// set by code (loaded from the file) is kept whole.
TEST_F(FieldComponents, MaxLengthLimitsTypingButKeepsLoadedText)
{
    // The field under test, whatever its kind.
    struct Campo
    {
        // The control itself, used for focus, key events and the memo-only check.
        QWidget *widget;
        std::function<QString()> texto;
        std::function<void(const QString &)> poner;
        std::function<void(int, int)> seleccionar; // from, to
    };
    auto *edit = window->add<TKWEditEx>(QStringLiteral("soldni"));
    auto *memo = window->add<TMemoEx>(QStringLiteral("memoria"));
    // Adapters that let one loop drive a single-line and a multi-line field through the same
    // steps.
    const Campo campos[] = {
        {edit, [edit] { return edit->text(); }, [edit](const QString &t) { edit->setText(t); },
         [edit](int desde, int hasta) { edit->setSelection(desde, hasta - desde); }},
        {memo, [memo] { return memo->toPlainText(); }, [memo](const QString &t) {
             memo->setPlainText(t);
             // Puts the cursor after the loaded text, as the cases expect, so typed keys are
             // appended to it.
             memo->moveCursor(QTextCursor::End);
         },
         [memo](int desde, int hasta) {
             QTextCursor cursor = memo->textCursor();
             cursor.setPosition(desde);
             // The anchor stays at desde and the cursor moves to hasta, selecting the characters
             // between them.
             cursor.setPosition(hasta, QTextCursor::KeepAnchor);
             memo->setTextCursor(cursor);
         }},
    };
    struct Caso
    {
        const char *nombre;
        QString cargado;         // set by code first, the cursor at its end
        std::pair<int, int> sel; // selected before typing, when not empty
        QString tecleado;        // "\b" is Backspace, "\n" Return (multi-line only)
        QString esperado;
        // Only a multi-line field takes Return as a new line.
        bool soloMemo = false;
    };
    // With the limit of 5, the selection case runs: "abcde" with "bcd" selected; X replaces the
    // selection giving "aXe", Y and Z bring it to "aXYZe", and W finds no room.
    const Caso casos[] = {
        {"typing_stops_at_the_limit", QString(), {}, QStringLiteral("abcdefg"), QStringLiteral("abcde")},
        {"a_new_line_counts", QString(), {}, QStringLiteral("ab\ncdef"), QStringLiteral("ab\ncd"), true},
        {"loaded_text_is_kept_whole", QStringLiteral("0123456789"), {}, QString(), QStringLiteral("0123456789")},
        {"nothing_is_added_to_a_long_text", QStringLiteral("0123456789"), {}, QStringLiteral("x"), QStringLiteral("0123456789")},
        {"a_long_text_can_be_shortened", QStringLiteral("0123456789"), {}, QStringLiteral("\b"), QStringLiteral("012345678")},
        {"typing_over_a_selection_fills_the_room_it_frees", QStringLiteral("abcde"), {1, 4}, QStringLiteral("XYZW"),
         QStringLiteral("aXYZe")},
    };
    edit->SetMaxLength(5);
    memo->SetMaxLength(5);
    window->activate();
    for (const Campo &campo : campos) {
        for (const Caso &caso : casos) {
            // Cases that type Return are skipped for the single-line field.
            if (caso.soloMemo && campo.widget != memo)
                continue;
            // Names the field and case in any failure, since every case runs in one test.
            SCOPED_TRACE(campo.widget->objectName().toStdString() + " " + caso.nombre);
            // Both fields are reused, so each case starts by setting its loaded text; an empty
            // QString clears what the previous case left.
            campo.poner(caso.cargado);
            campo.widget->setFocus();
            // The default pair {0, 0} means no selection.
            if (caso.sel.first != caso.sel.second)
                campo.seleccionar(caso.sel.first, caso.sel.second);
            // Typed one character at a time so "\b" and "\n" become Backspace and Return key
            // presses.
            for (const QChar c : caso.tecleado) {
                if (c == u'\b')
                    QTest::keyClick(campo.widget, Qt::Key_Backspace);
                else if (c == u'\n')
                    QTest::keyClick(campo.widget, Qt::Key_Return);
                else
                    QTest::keyClicks(campo.widget, QString(c));
            }
            EXPECT_EQ(campo.texto(), caso.esperado);
        }
    }
}

TEST_F(FieldComponents, PasteOutsideWindows1252IsRefusedWhole)
{
    auto *edit = window->add<TKWEditEx>(QStringLiteral("solemp"));
    auto *memo = window->add<TMemoEx>(QStringLiteral("memoria"));
    window->activate();

    edit->setFocus();
    paste(edit, QStringLiteral("Caça"));
    // The Ω is outside Windows-1252, so the whole pasted text is refused, including " mega".
    paste(edit, QString::fromUtf16(u" Ωmega"));
    EXPECT_EQ(edit->text(), QStringLiteral("Caça"));
    // Only the first line of a pasted text goes into a single-line field.
    paste(edit, QStringLiteral(" SL\r\nsecond line"));
    // Only " SL" from before the line break is added.
    EXPECT_EQ(edit->text(), QStringLiteral("Caça SL"));

    // The context menu's paste is filtered too.
    QGuiApplication::clipboard()->setText(QString::fromUtf16(u"Ωmega"));
    // Opens the field's context menu at a point inside it, as a right click would.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(edit, &menuEvent);
    // The test expects the event to leave a QMenu child of the field whose paste action carries
    // the object name "edit-paste".
    auto *menu = edit->findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    QAction *pasteAction = menu->findChild<QAction *>(QStringLiteral("edit-paste"));
    ASSERT_NE(pasteAction, nullptr);
    // Triggers paste from the menu with the Ω text still on the clipboard; the field must stay as
    // it was.
    pasteAction->trigger();
    menu->close();
    EXPECT_EQ(edit->text(), QStringLiteral("Caça SL"));

    memo->setFocus();
    paste(memo, QStringLiteral("línia 1\nlínia 2"));
    // The new line alone would fit, but the Chinese characters make the whole paste refused.
    paste(memo, QString::fromUtf16(u"\n中文"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("línia 1\nlínia 2"));
}

TEST_F(FieldComponents, TypedCharacterOutsideWindows1252IsRefused)
{
    auto *edit = window->add<TKWEditEx>(QStringLiteral("solemp"));
    window->activate();
    edit->setFocus();
    // The Ω is dropped while the a and b around it are kept.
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
    // "à" typed at the start after Home is forced to "À" before "B12".
    EXPECT_EQ(edit->text(), QStringLiteral("ÀB12"));
    // The caret follows the converted character, not the end of the text.
    EXPECT_EQ(edit->cursorPosition(), 1);
    // One change per accepted character: b, 1, 2 and à; Home changes nothing.
    EXPECT_EQ(changes.count(), 4);

    changes.clear();
    edit->setText(QStringLiteral("dolç"));
    EXPECT_EQ(edit->text(), QStringLiteral("DOLÇ"));
    // The conversion is applied to text set by code before the single change is reported.
    EXPECT_EQ(changes.count(), 1); // once, after the conversion
}

TEST_F(FieldComponents, CharCaseForcesTypingOnly)
{
    auto *edit = window->add<TKWEditEx>(QStringLiteral("dadescorreo"));
    // Unlike SetCaracteres, this case setting applies to keys only, as the setText below shows.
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
    // No text is selected, so a refused key cannot hide behind a replaced selection.
    edit->deselect();
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Escape)})
        QTest::keyClick(edit, Qt::Key(key));
    // The euro sign must be refused too.
    FieldTestWindow::typeInto(edit, QString(QChar(0x20AC)));
    EXPECT_EQ(edit->text(), QStringLiteral("abc"));
    // Escape must not close the plain window.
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
        // Places the button below the edit so the two do not overlap.
        accept->move(0, 40);
        // As the default button, Return in the dialog presses it and so accepts.
        accept->setDefault(true);
        QObject::connect(accept, &QPushButton::clicked, &dialog, &QDialog::accept);
        // A result that is neither Accepted nor Rejected, so a key that reaches nothing is
        // detected.
        dialog.setResult(-1);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        edit->setFocus();
        QTest::keyClick(edit, row.key);
        // Prints the key that failed.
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
    // Only digits and the first comma survive: 1, 2, 3, then ",", 4 and 5, giving "123,45"; the
    // letter, dot, second comma and minus are refused.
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
        // Parenting to the window lets findChild find the control by its object name below.
        QWidget *control = row.make(window.get());
        control->setObjectName(QString::fromLatin1(row.name));
        // QObject::setProperty returns true only for a property the class declares, so these
        // checks fail if a control only gets a dynamic property of that name.
        EXPECT_TRUE(control->setProperty("Obligado", row.required));
        EXPECT_TRUE(control->setProperty("NombreCampo", QString::fromUtf8(row.label)));
        EXPECT_TRUE(control->setProperty("Tag", 5));
    }
    for (const Row &row : rows) {
        QWidget *control = window->findChild<QWidget *>(QString::fromLatin1(row.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->property("Obligado").toBool(), row.required) << row.name;
        EXPECT_EQ(control->property("NombreCampo").toString(), QString::fromUtf8(row.label));
        // Neither colour was set, so these are the controls' defaults.
        EXPECT_EQ(control->property("Color").toInt(), TColor::Cream);
        EXPECT_EQ(control->property("ColorEdit").toInt(), TColor::Lavender);
        auto *field = dynamic_cast<RequiredField *>(FieldComponent::of(control));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->Tag(), 5);
        EXPECT_EQ(field->NombreCampo(), QString::fromUtf8(row.label));
    }
    auto *box = new TCheckBoxEx(window.get());
    // A tick box is a field component but not a required field.
    EXPECT_EQ(dynamic_cast<RequiredField *>(FieldComponent::of(box)), nullptr); // checked through its group
    EXPECT_NE(FieldComponent::of(box), nullptr);
    auto *edit = window->findChild<TKWEditEx *>(QStringLiteral("solnif"));
    // The enum property accepts the enumerator's name as a string.
    EXPECT_TRUE(edit->setProperty("Caracteres", QStringLiteral("tcMayusculas")));
    EXPECT_EQ(edit->Caracteres(), FieldInput::tcMayusculas);
}

TEST_F(FieldComponents, BackgroundFollowsTheColourNumber)
{
    auto *edit = window->add<TKWEditEx>(QStringLiteral("dadesfac"));
    // The default background before any colour is set.
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(254, 244, 205));
    edit->SetColor(TColor::Grey);
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(239, 239, 239));
    // Mapping the RGB colour back must give the colour number it came from.
    EXPECT_EQ(TColor::fromQColor(QColor(216, 213, 249)), TColor::Lavender);
}

TEST_F(FieldComponents, DisabledRightAlignedTextEndsOnePixelFromTheEdge)
{
    auto *edit = new TKWEditEx(window.get());
    // Without a frame, nothing but the text is drawn near the right edge.
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignRight);
    edit->setText(QStringLiteral("1.234,50"));
    edit->setGeometry(10, 10, 120, 16);
    edit->setEnabled(false);
    window->show();
    const QImage image = edit->grab().toImage();
    const QColor background = TColor::toQColor(TColor::Cream);
    // Stays -1 if the whole image is background.
    int rightmostInk = -1;
    bool darkInk = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Any pixel that differs from the background counts as ink, antialiased edges
            // included.
            if (pixel != background) {
                rightmostInk = std::max(rightmostInk, x);
                darkInk = darkInk || pixel.lightness() < 80;
            }
        }
    }
    // The last glyph ends one pixel from the right edge; its side bearing may leave a pixel more.
    EXPECT_GE(rightmostInk, image.width() - 4);
    // With the width of 120, the rightmost ink must lie between x = 116 and x = 118.
    EXPECT_LE(rightmostInk, image.width() - 2);
    // A disabled field must still draw dark text.
    EXPECT_TRUE(darkInk); // black, not the style's greyed text
}

TEST_F(FieldComponents, GroupListsMembersInTheOrderTheyJoined)
{
    TGrupoEx group;
    group.SetNombre(QStringLiteral("ha rebut altres ajuts"));
    // Created in the order sol2, sol1, sol3, but joined as sol1, sol2, sol3; the list follows the
    // joins.
    auto *sol2 = window->add<TCheckBoxEx>(QStringLiteral("sol2"));
    auto *sol1 = window->add<TCheckBoxEx>(QStringLiteral("sol1"));
    auto *sol3 = window->add<TCheckBoxEx>(QStringLiteral("sol3"));
    sol1->SetGrupo(&group);
    sol2->SetGrupo(&group);
    // Setting the Grupo property joins the group just as SetGrupo does.
    sol3->setProperty("Grupo", QVariant::fromValue(&group));
    EXPECT_EQ(group.Miembros(), (QList<TCheckBoxEx *>{sol1, sol2, sol3}));
    EXPECT_FALSE(group.anyChecked());
    sol3->setChecked(true);
    EXPECT_TRUE(group.anyChecked());

    TGrupoEx other;
    // Joining another group takes sol2 out of the first one.
    sol2->SetGrupo(&other);
    // A deleted member leaves the list of its group.
    delete sol1;
    EXPECT_EQ(group.Miembros(), QList<TCheckBoxEx *>{sol3});
    EXPECT_EQ(other.Miembros(), QList<TCheckBoxEx *>{sol2});
}

TEST_F(FieldComponents, StatusBarPanelsHoldTheirTexts)
{
    TAceptStatusBar bar;
    // Three panels, so only indices 0 to 2 are valid.
    bar.setPanels({100, 100, 50});
    bar.setPanelText(0, QStringLiteral("TAVEX 2019"));
    bar.setPanelText(1, QStringLiteral("Versió: 1.0"));
    EXPECT_EQ(bar.panelCount(), 3);
    EXPECT_EQ(bar.panelText(1), QStringLiteral("Versió: 1.0"));
    // A panel whose text was never set reads as empty.
    EXPECT_EQ(bar.panelText(2), QString());
    // Index 3 is past the three panels and throws EAppError instead of being ignored.
    EXPECT_THROW(bar.setPanelText(3, QStringLiteral("x")), EAppError);
}

} // namespace
