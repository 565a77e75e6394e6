// Tab from a page's tab bar goes to a control the user sees on the page, and Shift+Tab back:
// the box that scrolls the page shows nothing of its own and is no stop on the way. On a real
// desktop, every key going through the X server.
#include "EscritorioPrueba.h"

#include <QCheckBox>
#include <QTabBar>

namespace {

class TabulacionVisible : public EscritorioPrueba
{
};

TEST_F(TabulacionVisible, TabFromAPagesTabsGoesToAControlOfThePage)
{
    QWidget *formulario = abrir(QStringLiteral("prova"));
    ASSERT_TRUE(formulario);
    // "Que ha rebut o sol·licitat altres ajuts..." shows the declaration page.
    clicar(control(formulario, "sol2"));
    ASSERT_TRUE(control<QCheckBox>(formulario, "sol2")->isChecked());

    for (const char *nombre : {"sc1", "sc2", "sc3", "sc5"}) {
        SCOPED_TRACE(nombre);
        auto *caja = control<QScrollArea>(formulario, nombre);
        mostrarPagina(caja);
        QTabBar *pestanas = qobject_cast<QTabWidget *>(caja->parentWidget()->parentWidget()->parentWidget())->tabBar();
        clicar(pestanas, pestanas->tabRect(pestanas->currentIndex()).center());
        ASSERT_EQ(QApplication::focusWidget(), pestanas) << "a click on the page's tab gave the focus elsewhere";

        teclas({"Tab"});
        QWidget *primero = QApplication::focusWidget();
        EXPECT_NE(primero, caja);
        EXPECT_TRUE(primero && caja->widget()->isAncestorOf(primero) && primero->isVisible())
            << (primero ? primero->objectName().toStdString() : "nothing");
        teclas({"shift+Tab"});
        EXPECT_EQ(QApplication::focusWidget(), pestanas);
    }
}

} // namespace
