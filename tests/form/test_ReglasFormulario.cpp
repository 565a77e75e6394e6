/*
 * Checks field rules on the real application form, TFMRQTCoop, opened through SolicitudesPrueba
 * after an application is created. A page counts as shown when the tab holding the named widget is
 * visible in the form's `Paginas()` tab widget. One test saves and reopens the application to
 * check that loading restores a page without opening help and without marking the form changed.
 * The other checks that the subcontracting boxes exclude each other and switch the entity field on
 * and off.
 */
#include "SolicitudesPrueba.h"

#include "framework/TColor.h"
#include "framework/TKWEditEx.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QFile>
#include <QTabWidget>

namespace {

// The field rules live on the application form itself.
class ReglasFormulario : public SolicitudesPrueba
{
protected:
    // Finds the page by object name, then asks its tab widget whether that page's tab is visible.
    bool paginaMostrada(TFMRQTCoop *formulario, const char *pagina) const
    {
        QTabWidget *paginas = formulario->Paginas();
        return paginas->isTabVisible(paginas->indexOf(formulario->findChild<QWidget *>(QString::fromUtf8(pagina))));
    }
};

TEST_F(ReglasFormulario, DeclarationPageFollowsItsBoxAndReopensWithoutHelp)
{
    carpeta.makeFolder(QStringLiteral("Ajuda"));
    // With help page 36 on disk, checking sol2 opens a help window, which takes the one scripted
    // dialog below.
    QFile ayuda(carpeta.file(QStringLiteral("Ajuda/ajuda36.html")));
    ASSERT_TRUE(ayuda.open(QIODevice::WriteOnly));
    ayuda.write("<p>Ajuda</p>");
    ayuda.close();
    crearSolicitud();
    TFMRQTCoop *formulario = abrir();
    ASSERT_FALSE(paginaMostrada(formulario, "pagina5"));

    prompt.dialogs.push_back([](QDialog *) { return int(QDialog::Accepted); });
    formulario->findChild<QCheckBox *>(QStringLiteral("sol2"))->setChecked(true);
    // The queue being empty shows the help window opened and took the handler.
    EXPECT_TRUE(prompt.dialogs.empty());
    EXPECT_TRUE(paginaMostrada(formulario, "pagina5"));
    EXPECT_EQ(formulario->findChild<QLineEdit *>(QStringLiteral("C_152"))->text(), QStringLiteral("1"));
    formulario->GuardarSolicitud();

    // Loading checks the box again: the page shows, and no help window opens.
    TFMRQTCoop *otro = abrir();
    EXPECT_TRUE(paginaMostrada(otro, "pagina5"));
    // Checking the box again while loading must not count as a change to the form.
    EXPECT_TRUE(otro->SinCambios());
}

TEST_F(ReglasFormulario, SubcontractingBoxSwitchesTheEntityFieldOfTheForm)
{
    crearSolicitud();
    TFMRQTCoop *formulario = abrir();
    auto *entidad = formulario->findChild<TKWEditEx *>(QStringLiteral("observacions1"));
    formulario->findChild<QCheckBox *>(QStringLiteral("sol41"))->setChecked(true);
    EXPECT_TRUE(entidad->isEnabled());
    EXPECT_TRUE(entidad->Obligado());
    EXPECT_EQ(entidad->Color(), TColor::Cream);
    entidad->setText(QStringLiteral("Serveis SL"));

    formulario->findChild<QCheckBox *>(QStringLiteral("sol42"))->setChecked(true);
    EXPECT_FALSE(formulario->findChild<QCheckBox *>(QStringLiteral("sol41"))->isChecked());
    EXPECT_FALSE(entidad->isEnabled());
    EXPECT_FALSE(entidad->Obligado());
    // This entity field goes back to white, while the measures text box in the rule tests goes
    // grey.
    EXPECT_EQ(entidad->Color(), TColor::White);
    EXPECT_EQ(entidad->text(), QString());
}

} // namespace
