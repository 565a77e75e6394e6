#include "FieldTestWindow.h"

#include "fakes/ScriptedPrompt.h"
#include "framework/FieldFocus.h"
#include "framework/TCheckBoxEx.h"
#include "framework/TKWEditEx.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTableWidget>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

namespace {

// Two edit fields, a tick box and an accept button in one active window; spies on the first field.
class FieldFocusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<FieldTestWindow>();
        first = window->add<TKWEditEx>(QStringLiteral("soldni"));
        second = window->add<TKWEditEx>(QStringLiteral("solemp"));
        box = window->add<TCheckBoxEx>(QStringLiteral("sol1"));
        accept = window->add<QPushButton>(QStringLiteral("Accepta"));
        firstEntered = std::make_unique<QSignalSpy>(first, &TKWEditEx::entered);
        firstExited = std::make_unique<QSignalSpy>(first, &TKWEditEx::exited);
        secondEntered = std::make_unique<QSignalSpy>(second, &TKWEditEx::entered);
        secondExited = std::make_unique<QSignalSpy>(second, &TKWEditEx::exited);
        window->activate();
        first->setFocus();
    }

    // The standard failure of a form rule: a message, the field emptied and focused again. With
    // `message`, the message takes the activation as a real box does and leaves the window
    // inactive until the window manager activates it again (activateAgain()).
    void refuseFirstFieldOnExit(ScriptedPrompt &prompt, QWidget *message = nullptr)
    {
        QObject::connect(first, &TKWEditEx::exited, first, [this, &prompt, message] {
            if (first->text() == QStringLiteral("bad")) {
                prompt.information(first, QStringLiteral("El DNI no és correcte."));
                if (message)
                    takeActivation(message);
                first->clear();
                first->setFocus();
            }
        });
    }

    static void takeActivation(QWidget *message)
    {
        message->show();
        QApplication::setActiveWindow(message);
        ASSERT_TRUE(QTest::qWaitForWindowActive(message));
    }

    void activateAgain(QWidget *message)
    {
        message->hide();
        window->activate();
    }

    std::unique_ptr<FieldTestWindow> window;
    TKWEditEx *first = nullptr;
    TKWEditEx *second = nullptr;
    TCheckBoxEx *box = nullptr;
    QPushButton *accept = nullptr;
    std::unique_ptr<QSignalSpy> firstEntered, firstExited, secondEntered, secondExited;
};

TEST_F(FieldFocusTest, ExitRuleRunsOnceWhenFocusMovesToAnotherControl)
{
    EXPECT_EQ(firstEntered->count(), 1);
    EXPECT_EQ(first->Color(), TColor::Lavender);

    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(firstExited->count(), 1);
    EXPECT_EQ(secondEntered->count(), 1);
    EXPECT_EQ(first->Color(), TColor::Cream);
    EXPECT_EQ(second->Color(), TColor::Lavender);

    accept->setFocus(); // a control that is no field leaves the field too
    EXPECT_EQ(secondExited->count(), 1);
    EXPECT_EQ(FieldFocus::activeField(window.get()), nullptr);
    EXPECT_EQ(firstExited->count(), 1);
}

TEST_F(FieldFocusTest, MessageBoxOrOtherWindowLeavesNothing)
{
    QMessageBox message(QMessageBox::Information, QStringLiteral("TAVEX 2019"), QStringLiteral("Informació"), QMessageBox::Ok, window.get());
    message.show();
    QApplication::setActiveWindow(&message);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&message));
    EXPECT_EQ(firstExited->count(), 0);
    EXPECT_EQ(first->Color(), TColor::Lavender);
    message.close();

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(firstExited->count(), 0);

    window->activate();
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(firstEntered->count(), 1); // coming back is no new entry
    second->setFocus();
    EXPECT_EQ(firstExited->count(), 1);
}

TEST_F(FieldFocusTest, RefusingExitRuleKeepsTheFocusWithoutEnteringTheNextField)
{
    ScriptedPrompt prompt;
    refuseFirstFieldOnExit(prompt);
    first->setText(QStringLiteral("bad"));

    second->setFocus();
    EXPECT_EQ(firstExited->count(), 1);
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("El DNI no és correcte.")});
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(first->text(), QString());
    EXPECT_EQ(first->Color(), TColor::Lavender);
    EXPECT_EQ(secondEntered->count(), 0);
    EXPECT_EQ(secondExited->count(), 0);
    EXPECT_EQ(FieldFocus::activeField(window.get()), first);
}

// The click that leaves a field whose rule refuses the value ends there: the control clicked is
// neither ticked nor pressed. The next click acts as usual.
TEST_F(FieldFocusTest, AClickThatLeavesARefusedValueDoesNothingWhereItLands)
{
    ScriptedPrompt prompt;
    refuseFirstFieldOnExit(prompt);
    QSignalSpy pressed(accept, &QPushButton::clicked);
    for (QAbstractButton *clicked : std::initializer_list<QAbstractButton *>{box, accept}) {
        first->setText(QStringLiteral("bad"));
        QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier, QPoint(5, clicked->height() / 2));
        EXPECT_TRUE(first->hasFocus()) << clicked->objectName().toStdString();
        EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(pressed.count(), 0);
    }
    EXPECT_EQ(prompt.messages.size(), 2);

    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(box->isChecked());
}

// Once the message of a refusal is closed, the user's first click acts where it lands as any
// other: the box is ticked and keeps the focus, and the next keys go there.
TEST_F(FieldFocusTest, TheFirstClickAfterARefusalActsOnItsControl)
{
    ScriptedPrompt prompt;
    QWidget message;
    refuseFirstFieldOnExit(prompt, &message);
    first->setText(QStringLiteral("bad"));
    QTest::keyClick(first, Qt::Key_Tab);
    activateAgain(&message);
    ASSERT_TRUE(first->hasFocus());

    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(box->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("15"));
    EXPECT_EQ(first->text(), QString());
    EXPECT_EQ(prompt.messages.size(), 1);
}

TEST_F(FieldFocusTest, ExplicitMoveRunsTheExitRuleInAnInactiveWindow)
{
    ScriptedPrompt prompt;
    refuseFirstFieldOnExit(prompt);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    first->setText(QStringLiteral("bad"));
    EXPECT_FALSE(FieldFocus::moveTo(accept));
    EXPECT_EQ(firstExited->count(), 1);
    EXPECT_EQ(prompt.messages.size(), 1);
    EXPECT_EQ(window->focusWidget(), first);

    first->setText(QStringLiteral("12345678Z"));
    EXPECT_TRUE(FieldFocus::moveTo(accept));
    EXPECT_EQ(firstExited->count(), 2);
    EXPECT_EQ(prompt.messages.size(), 1);
    EXPECT_EQ(window->focusWidget(), accept);
}

TEST_F(FieldFocusTest, ExplicitMoveAfterTheFocusAlreadyMovedRunsNothingTwice)
{
    accept->setFocus();
    EXPECT_TRUE(FieldFocus::moveTo(accept));
    EXPECT_EQ(firstExited->count(), 1);
}

TEST_F(FieldFocusTest, LeavingRestoresTheColourTheFieldHadWhenEntered)
{
    second->SetColorActivo(false);
    first->SetColor(TColor::Grey); // a rule switches the field off while it is being edited
    second->setFocus();
    EXPECT_EQ(first->Color(), TColor::Cream);
    EXPECT_EQ(second->Color(), TColor::Cream);
    box->setFocus();
    EXPECT_EQ(box->Color(), TColor::Lavender);
    EXPECT_EQ(box->palette().color(box->backgroundRole()), TColor::toQColor(TColor::Lavender));
}

TEST_F(FieldFocusTest, EnteringByKeyOrClickSelectsTheWholeText)
{
    second->setText(QStringLiteral("Empresa SL"));
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(second->selectedText(), QStringLiteral("Empresa SL"));

    first->setFocus();
    QTest::mouseClick(second, Qt::LeftButton, Qt::NoModifier, QPoint(5, second->height() / 2));
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(second->selectedText(), QStringLiteral("Empresa SL"));
}

TEST(FieldFocusForms, EachFormOfTheMainWindowKeepsItsOwnFieldBeingEdited)
{
    // Two application forms side by side in the main window, and the docked error list.
    QMainWindow window;
    auto *area = new QMdiArea;
    window.setCentralWidget(area);
    TKWEditEx *fields[2] = {};
    for (TKWEditEx *&field : fields) {
        auto *form = new QWidget;
        auto *layout = new QVBoxLayout(form);
        field = new TKWEditEx;
        layout->addWidget(field);
        layout->addWidget(new TKWEditEx);
        area->addSubWindow(form)->show();
    }
    auto *errors = new QDockWidget;
    auto *grid = new QTableWidget(1, 1);
    errors->setWidget(grid);
    window.addDockWidget(Qt::BottomDockWidgetArea, errors);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy exits(fields[0], &TKWEditEx::exited);
    QSignalSpy entries(fields[0], &TKWEditEx::entered);

    fields[0]->setFocus();
    fields[1]->setFocus();
    grid->setFocus();
    EXPECT_EQ(exits.count(), 0);
    EXPECT_EQ(FieldFocus::activeField(fields[0]), fields[0]);
    EXPECT_EQ(FieldFocus::activeField(fields[1]), fields[1]);

    fields[0]->setFocus();
    EXPECT_EQ(entries.count(), 1);
    QTest::keyClick(fields[0], Qt::Key_Tab); // on to the next field of the same form
    EXPECT_EQ(exits.count(), 1);
}

// Two application forms maximised in the main window's MDI area, each with two fields. The first
// field of the first form refuses "bad" as a form rule does: a message that takes the activation
// from the main window, the field emptied and focused again.
class FieldFocusTwoForms : public ::testing::Test
{
protected:
    void SetUp() override
    {
        area = new QMdiArea;
        window.setCentralWidget(area);
        for (int f = 0; f < 2; ++f) {
            auto *form = new QWidget;
            auto *layout = new QVBoxLayout(form);
            for (TKWEditEx *&field : fields[f]) {
                field = new TKWEditEx;
                layout->addWidget(field);
            }
            buttons[f] = new QPushButton;
            layout->addWidget(buttons[f]);
            forms[f] = area->addSubWindow(form);
            forms[f]->showMaximized();
        }
        QObject::connect(fields[0][0], &TKWEditEx::exited, fields[0][0], [this] {
            if (fields[0][0]->text() != QStringLiteral("bad"))
                return;
            prompt.information(fields[0][0], QStringLiteral("El DNI no és correcte."));
            message.show();
            QApplication::setActiveWindow(&message);
            fields[0][0]->clear();
            fields[0][0]->setFocus();
        });
        window.show();
        activate(&window);
        area->setActiveSubWindow(forms[0]);
        fields[0][0]->setFocus();
        ASSERT_TRUE(fields[0][0]->hasFocus());
    }

    static void activate(QWidget *shown)
    {
        QApplication::setActiveWindow(shown);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    }

    // The user leaves the first field with a refused value by Tab, and closes the message; the
    // window manager activates the main window again.
    void refuseAndCloseTheMessage()
    {
        fields[0][0]->setText(QStringLiteral("bad"));
        QTest::keyClick(fields[0][0], Qt::Key_Tab);
        ASSERT_EQ(prompt.messages.size(), 1);
        message.hide();
        activate(&window);
        ASSERT_TRUE(fields[0][0]->hasFocus());
    }

public:
    ScriptedPrompt prompt;
    QMainWindow window;
    QWidget message;
    QMdiArea *area = nullptr;
    QMdiSubWindow *forms[2] = {};
    TKWEditEx *fields[2][2] = {};
    QPushButton *buttons[2] = {};
};

// Switching application (as Ctrl+F6 and the MDI area's own keys do) leaves the field being edited
// as it is: no exit rule runs, and the field is left when the user moves inside its form again.
TEST_F(FieldFocusTwoForms, SwitchingToTheOtherFormRunsNoExitRule)
{
    QSignalSpy exits(fields[0][0], &TKWEditEx::exited);
    fields[0][0]->setText(QStringLiteral("bad"));

    area->activateNextSubWindow();
    EXPECT_EQ(area->activeSubWindow(), forms[1]);
    EXPECT_TRUE(forms[1]->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(exits.count(), 0);
    EXPECT_TRUE(prompt.messages.isEmpty());
    EXPECT_EQ(FieldFocus::activeField(fields[0][0]), fields[0][0]);

    area->activatePreviousSubWindow();
    EXPECT_TRUE(fields[0][0]->hasFocus());
    EXPECT_EQ(exits.count(), 0);
    QTest::keyClick(fields[0][0], Qt::Key_Tab);
    EXPECT_EQ(exits.count(), 1);
    EXPECT_EQ(prompt.messages.size(), 1);
}

// The focus left on a control that is no field comes back there too: no field is entered on the way.
TEST_F(FieldFocusTwoForms, SwitchingBackFindsTheFocusWhereItWas)
{
    buttons[0]->setFocus();
    ASSERT_EQ(FieldFocus::activeField(buttons[0]), nullptr);
    QSignalSpy entries(fields[0][0], &TKWEditEx::entered);

    area->activateNextSubWindow();
    area->activatePreviousSubWindow();
    EXPECT_TRUE(buttons[0]->hasFocus());
    EXPECT_EQ(entries.count(), 0);
    EXPECT_EQ(FieldFocus::activeField(buttons[0]), nullptr);
}

// After a refusal the other form takes the focus as the user asks, by switching application or,
// tiled, by a click on one of its fields: the refused field never pulls it back, nothing loops, and
// the refused field has the focus again when the user comes back.
struct OtherForm
{
    const char *name;
    bool tiledAndClicked;
};

class AfterARefusal : public FieldFocusTwoForms, public ::testing::WithParamInterface<OtherForm>
{
};

TEST_P(AfterARefusal, TheOtherFormTakesTheFocus)
{
    if (GetParam().tiledAndClicked) {
        area->tileSubWindows();
        area->setActiveSubWindow(forms[0]);
        fields[0][0]->setFocus();
    }
    refuseAndCloseTheMessage();
    if (GetParam().tiledAndClicked) {
        QTest::mouseClick(fields[1][1], Qt::LeftButton, Qt::NoModifier, QPoint(5, fields[1][1]->height() / 2));
        EXPECT_TRUE(fields[1][1]->hasFocus());
    } else {
        area->activateNextSubWindow();
    }
    EXPECT_EQ(area->activeSubWindow(), forms[1]);
    QWidget *focus = QApplication::focusWidget();
    ASSERT_TRUE(forms[1]->isAncestorOf(focus));
    QTest::keyClicks(focus, QStringLiteral("15"));
    EXPECT_EQ(fields[0][0]->text(), QString());

    area->activatePreviousSubWindow();
    EXPECT_TRUE(fields[0][0]->hasFocus());
    EXPECT_EQ(prompt.messages.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, AfterARefusal,
                         ::testing::Values(OtherForm{"Switching", false}, OtherForm{"TiledClick", true}),
                         [](const auto &info) { return std::string(info.param.name); });

// The focus coming back to the field still being edited, however it comes, selects nothing: what
// the user types then follows what was typed before.
struct Return
{
    const char *name;
    std::function<void(FieldFocusTwoForms &)> awayAndBack;
};

class ComingBack : public FieldFocusTwoForms, public ::testing::WithParamInterface<Return>
{
};

TEST_P(ComingBack, KeepsTheCaretWhereTheUserLeftIt)
{
    QSignalSpy entries(fields[0][0], &TKWEditEx::entered);
    QTest::keyClicks(fields[0][0], QStringLiteral("uno"));

    GetParam().awayAndBack(*this);
    ASSERT_TRUE(fields[0][0]->hasFocus());
    EXPECT_FALSE(fields[0][0]->hasSelectedText());
    QTest::keyClicks(fields[0][0], QStringLiteral(" tres"));
    EXPECT_EQ(fields[0][0]->text(), QStringLiteral("uno tres"));
    EXPECT_EQ(entries.count(), 0);
}

const Return kReturns[] = {
    {"SwitchingApplication", [](FieldFocusTwoForms &t) {
         t.area->activateNextSubWindow();
         t.area->activatePreviousSubWindow();
     }},
    {"MinimisedAndRestored", [](FieldFocusTwoForms &t) {
         t.forms[0]->showMinimized();
         t.forms[0]->showMaximized();
         t.area->setActiveSubWindow(t.forms[0]);
     }},
    // Tiled: a click into the other application, and one back at the end of the text.
    {"ClickedBackWhenTiled", [](FieldFocusTwoForms &t) {
         t.area->tileSubWindows();
         QTest::mouseClick(t.fields[1][0], Qt::LeftButton, Qt::NoModifier, QPoint(5, t.fields[1][0]->height() / 2));
         QTest::mouseClick(t.fields[0][0], Qt::LeftButton, Qt::NoModifier, QPoint(t.fields[0][0]->width() - 3, t.fields[0][0]->height() / 2));
     }},
};

INSTANTIATE_TEST_SUITE_P(Ways, ComingBack, ::testing::ValuesIn(kReturns), [](const auto &info) { return std::string(info.param.name); });

// However the focus went round the form before (the MDI window itself had it from a Tab, and
// passed it on), and whichever way the user leaves a field whose value its rule refuses, the
// refused field keeps the focus once the main window is active again, the next keys go into it and
// the other field of the form is left as it was.
struct RefusedWay
{
    const char *name;
    Qt::FocusReason before; // how the MDI window got the focus, going round its controls
    std::function<void(FieldFocusTwoForms &)> leave;
};

class RefusalWhateverCameBefore : public FieldFocusTwoForms, public ::testing::WithParamInterface<RefusedWay>
{
};

TEST_P(RefusalWhateverCameBefore, TheRefusedFieldKeepsTheFocusAndTheKeys)
{
    fields[0][1]->setText(QStringLiteral("Terrassa"));
    forms[0]->setFocus(GetParam().before);
    fields[0][0]->setFocus();
    ASSERT_TRUE(fields[0][0]->hasFocus());
    fields[0][0]->setText(QStringLiteral("bad"));

    GetParam().leave(*this);
    ASSERT_EQ(prompt.messages.size(), 1);
    message.hide();
    activate(&window);

    EXPECT_TRUE(fields[0][0]->hasFocus()) << "the focus is in " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("15"));
    EXPECT_EQ(fields[0][0]->text(), QStringLiteral("15"));
    EXPECT_EQ(fields[0][1]->text(), QStringLiteral("Terrassa"));
}

void clickOn(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, widget->height() / 2));
}

const RefusedWay kRefusedWays[] = {
    {"TabAfterTab", Qt::TabFocusReason, [](FieldFocusTwoForms &t) { QTest::keyClick(t.fields[0][0], Qt::Key_Tab); }},
    {"TabAfterBacktab", Qt::BacktabFocusReason, [](FieldFocusTwoForms &t) { QTest::keyClick(t.fields[0][0], Qt::Key_Tab); }},
    {"BacktabAfterTab", Qt::TabFocusReason, [](FieldFocusTwoForms &t) { QTest::keyClick(t.fields[0][0], Qt::Key_Backtab, Qt::ShiftModifier); }},
    {"ClickOnAFieldAfterTab", Qt::TabFocusReason, [](FieldFocusTwoForms &t) { clickOn(t.fields[0][1]); }},
    {"ClickOnAButtonAfterTab", Qt::TabFocusReason, [](FieldFocusTwoForms &t) { clickOn(t.buttons[0]); }},
    // The error list's jump, and a whole-form action.
    {"FocusGivenToAFieldAfterTab", Qt::TabFocusReason, [](FieldFocusTwoForms &t) { t.fields[0][1]->setFocus(); }},
    {"ExplicitMoveAfterTab", Qt::TabFocusReason, [](FieldFocusTwoForms &t) { EXPECT_FALSE(FieldFocus::moveTo(t.buttons[0])); }},
    {"TabAfterAClick", Qt::MouseFocusReason, [](FieldFocusTwoForms &t) { QTest::keyClick(t.fields[0][0], Qt::Key_Tab); }},
};

INSTANTIATE_TEST_SUITE_P(Ways, RefusalWhateverCameBefore, ::testing::ValuesIn(kRefusedWays),
                         [](const auto &info) { return std::string(info.param.name); });

struct AmountRow
{
    const char *name;
    const char *shown;  // the text before the field is entered
    const char *typed;  // typed at the end of the text while the field is being edited
    const char *editing; // the text right after entering
    const char *left;   // the text after leaving
};

class AmountEditing : public FieldFocusTest, public ::testing::WithParamInterface<AmountRow>
{
};

TEST_P(AmountEditing, DropsThousandsDotsOnEntryAndRestoresThemOnExit)
{
    const AmountRow &row = GetParam();
    second->SetImporte(true);
    second->setText(QString::fromLatin1(row.shown));
    second->setFocus();
    EXPECT_EQ(second->text(), QString::fromLatin1(row.editing));
    second->setCursorPosition(second->text().size());
    QTest::keyClicks(second, QString::fromLatin1(row.typed));
    first->setFocus();
    EXPECT_EQ(second->text(), QString::fromLatin1(row.left));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AmountEditing,
    ::testing::Values(
        AmountRow{"WholeAmountLosesItsZeroCents", "1.234,00", "", "1234", "1.234,00"},
        AmountRow{"CentsStay", "1.234.567,50", "", "1234567,50", "1.234.567,50"},
        AmountRow{"TypedAmountGetsDotsAndTwoDecimals", "", "1234567,5", "", "1.234.567,50"},
        AmountRow{"MoreDecimalsRoundToTheEvenCent", "", "0,125", "", "0,12"},
        AmountRow{"ExtendingAnAmount", "12,00", "5", "12", "125,00"},
        AmountRow{"EmptyStaysEmpty", "", "", "", ""},
        AmountRow{"NegativeIsLeftForTheRule", "-5", "", "-5", "-5"},
        AmountRow{"LoneCommaIsLeftForTheRule", "", ",", "", ","}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
