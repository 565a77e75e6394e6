/*
 * Checks that, with the filter from TeclasAlt::instalarEnAplicacion in place, Alt combinations
 * that trigger nothing neither type into nor choose in an input field, while keys without Alt and
 * AltGr characters still reach it. A parameterised suite crosses every field kind with every key
 * and sends the key straight to the focused field. It compares the field's value before and after:
 * a key marked as typing must change it, and any other key must leave it. A second test checks
 * that Alt keys bound to something still act: a table action, a label's buddy, a combo popup and
 * an open menu.
 */
#include "FieldTestWindow.h"

#include "framework/TComboBoxExt.h"
#include "framework/TKWEdit.h"
#include "framework/TKWEditEx.h"
#include "framework/TMemoEx.h"
#include "framework/TablaGrid.h"
#include "framework/TeclasAlt.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <string_view>

namespace {

class TeclasAltTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Called in every SetUp before the window exists, so each test runs with the filter in
        // place.
        TeclasAlt::instalarEnAplicacion();
        window = std::make_unique<FieldTestWindow>();
    }

    std::unique_ptr<FieldTestWindow> window;
};

// A key as the platform hands it over when no shortcut took it: with the text it would type.
void pulsar(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // Press and release carry the same text, which is what a field would insert if the key reached
    // it.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

struct Kind
{
    const char *name;
    std::function<QWidget *(FieldTestWindow &)> create;
    // What the user sees chosen or typed in it.
    std::function<QString(QWidget *)> value;
};

QString editText(QWidget *w)
{
    // Valid only for kinds whose widget is a QLineEdit, as the three edit kinds below use it.
    return static_cast<QLineEdit *>(w)->text();
}

const Kind kKinds[] = {
    {"TKWEdit", [](FieldTestWindow &w) { return w.add<TKWEdit>(QStringLiteral("puerto")); }, editText},
    {"TKWEditEx", [](FieldTestWindow &w) { return w.add<TKWEditEx>(QStringLiteral("solmunif")); }, editText},
    {"TKWEditEx upper case",
     [](FieldTestWindow &w) {
         auto *edit = w.add<TKWEditEx>(QStringLiteral("solemp"));
         edit->SetCaracteres(FieldInput::tcMayusculas);
         return edit;
     },
     editText},
    {"TMemoEx", [](FieldTestWindow &w) { return w.add<TMemoEx>(QStringLiteral("memoria")); },
     [](QWidget *w) { return static_cast<TMemoEx *>(w)->toPlainText(); }},
    {"TComboBoxExt editable",
     [](FieldTestWindow &w) {
         auto *combo = w.add<TComboBoxExt>(QStringLiteral("editable"));
         combo->setEditable(true);
         return combo;
     },
     [](QWidget *w) { return static_cast<QComboBox *>(w)->currentText(); }},
    {"TComboBoxExt list",
     [](FieldTestWindow &w) {
         auto *combo = w.add<TComboBoxExt>(QStringLiteral("soltip"));
         // The combo starts on the blank first item; the D key picks dues and @ picks @rroba, so a
         // key that reaches the combo changes its current text.
         combo->addItems({QString(), QStringLiteral("empresa micro"), QStringLiteral("dues"), QStringLiteral("@rroba")});
         return combo;
     },
     [](QWidget *w) { return static_cast<QComboBox *>(w)->currentText(); }},
    {"pick list",
     [](FieldTestWindow &w) {
         auto *list = w.add<QListWidget>(QStringLiteral("llista"));
         list->addItems({QStringLiteral("Alfa"), QStringLiteral("Delta"), QStringLiteral("Eco"), QStringLiteral("@rroba")});
         // Selecting Alfa gives currentItem a value to read; D then moves to Delta and @ to
         // @rroba.
         list->setCurrentRow(0);
         return list;
     },
     [](QWidget *w) { return static_cast<QListWidget *>(w)->currentItem()->text(); }},
};

struct Pulsacion
{
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *text;
    // True when the key must change the field's value, false when the field must stay as it was.
    bool types;
};

const Pulsacion kPulsaciones[] = {
    {"Alt+D", Qt::Key_D, Qt::AltModifier, "d", false},
    {"Alt+Shift+E", Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier, "E", false},
    {"Alt+1", Qt::Key_1, Qt::AltModifier, "1", false},
    // AltGr as Ctrl+Alt (Windows layouts) and as a level shift (X11).
    {"AltGr as Ctrl+Alt", Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, "@", true},
    {"AltGr as a level shift", Qt::Key_At, Qt::GroupSwitchModifier, "@", true},
    {"D", Qt::Key_D, Qt::NoModifier, "d", true},
};

// gtest prints a parameter with PrintTo, so failure messages show the case's name rather than its
// raw bytes.
void PrintTo(const Kind &kind, std::ostream *os)
{
    *os << kind.name;
}

void PrintTo(const Pulsacion &pulsacion, std::ostream *os)
{
    *os << pulsacion.name;
}

using Caso = std::tuple<Kind, Pulsacion>;

class AltSinAccion : public TeclasAltTest, public ::testing::WithParamInterface<Caso>
{
};

// What the same key without Alt does to the field (types or chooses) is the sign that the key
// reached it; an Alt combination changes nothing.
TEST_P(AltSinAccion, OnlyKeysWithoutAltTypeOrChoose)
{
    const auto &[kind, pulsacion] = GetParam();
    if (std::string_view(kind.name) == "pick list" && (pulsacion.modifiers & Qt::ControlModifier))
        GTEST_SKIP() << "a list searches with no Ctrl, whatever the filter does";
    QWidget *field = kind.create(*window);
    window->activate();
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    const QString before = kind.value(field);

    pulsar(field, pulsacion.key, pulsacion.modifiers, QString::fromUtf8(pulsacion.text));

    if (pulsacion.types)
        EXPECT_NE(kind.value(field), before);
    else
        EXPECT_EQ(kind.value(field), before);
    // No key, with Alt or without, may move the focus away from the field.
    EXPECT_TRUE(field->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(TeclasAlt, AltSinAccion, ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::ValuesIn(kPulsaciones)),
                         [](const ::testing::TestParamInfo<Caso> &info) {
                             QString name = QStringLiteral("%1_%2").arg(QString::fromLatin1(std::get<0>(info.param).name),
                                                                        QString::fromLatin1(std::get<1>(info.param).name));
                             // gtest names allow only letters, digits and underscores, so
                             // TKWEditEx upper case with Alt+Shift+E becomes
                             // TKWEditEx_upper_case_Alt_Shift_E.
                             for (QChar &c : name) {
                                 if (!c.isLetterOrNumber())
                                     c = u'_';
                             }
                             return name.toStdString();
                         });

// The Alt keys that act still act: a table's access keys, a label's key to its field, a combo
// box's Alt+Down, and the letters of an open menu.
TEST_F(TeclasAltTest, TheKeysThatActStillAct)
{
    auto *grid = window->add<TablaGrid>(QStringLiteral("daud"));
    auto *afegir = new QAction(QStringLiteral("&Afegir"), grid);
    grid->addAction(afegir);
    auto *label = window->add<QLabel>(QStringLiteral("etiqueta"));
    label->setText(QStringLiteral("&Nom"));
    auto *nom = window->add<TKWEditEx>(QStringLiteral("nom"));
    label->setBuddy(nom);
    auto *combo = window->add<TComboBoxExt>(QStringLiteral("soltip"));
    combo->addItems({QStringLiteral("u"), QStringLiteral("dos")});
    window->activate();

    grid->setFocus();
    QSignalSpy afegida(afegir, &QAction::triggered);
    QTest::keyClick(grid, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(afegida.size(), 1);

    // From the grid, Alt+N reaches the label's buddy: focus moves to nom and no n is typed into
    // it.
    QTest::keyClick(grid, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(nom->hasFocus());
    EXPECT_TRUE(nom->text().isEmpty());

    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    // The test waits up to 2000 ms for the combo's list view to become visible.
    EXPECT_TRUE(QTest::qWaitFor([combo] { return combo->view()->isVisible(); }, 2000));
    combo->hidePopup();

    QMenu menu;
    QAction *obrir = menu.addAction(QStringLiteral("&Obrir"));
    menu.addAction(QStringLiteral("&Desa"));
    QSignalSpy oberta(obrir, &QAction::triggered);
    menu.popup(window->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    // The key goes straight to the open menu with Alt held and text o, and the menu must still
    // pick &Obrir.
    pulsar(&menu, Qt::Key_O, Qt::AltModifier, QStringLiteral("o"));
    EXPECT_EQ(oberta.size(), 1);
}

} // namespace
