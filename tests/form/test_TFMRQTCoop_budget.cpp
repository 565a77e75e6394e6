#include "EditorTest.h"

#include "form/TFMRQTCoop.h"
#include "form/dialogs/EditorFila.h"
#include "framework/TablaGrid.h"

#include <QAction>

namespace {

using FormBudgetTest = EditorTest;

// The application form itself: a row added to the material assets reaches the requested cost.
TEST_F(FormBudgetTest, ACostRowAddedInTheFormReachesTheRequestedCost)
{
    TFMRQTCoop form;
    auto *add = form.findChild<QAction *>(QStringLiteral("gnuevo2"));
    ASSERT_NE(add, nullptr);
    add->setEnabled(true); // as a project type with investments switches the table on
    form.findChild<TablaGrid *>(QStringLiteral("dam"))->setEnabled(true);
    prompt.dialogs.push_back([](QDialog *dialog) {
        auto &editor = *static_cast<EditorFila *>(dialog);
        type(editor, "despesa", QStringLiteral("Torn"));
        type(editor, "quantia", QStringLiteral("1"));
        type(editor, "import", QStringLiteral("1500,5"));
        editor.Aceptar();
        editor.Cancelar();
        return QDialog::Rejected;
    });
    add->trigger();
    EXPECT_TRUE(prompt.dialogs.empty());
    for (const char *name : {"dam_total", "inv1", "pre1", "totcostsub", "solinvpre"})
        EXPECT_EQ(form.findChild<TKWEditEx *>(QString::fromLatin1(name))->text(), "1.500,50") << name;
}

} // namespace
