/*
 * Checks that once CargarTraduccionesQt has run, Qt's own standard buttons, the labels of its
 * non-native file dialog and the default locale's month names all come out in Catalan. Afterwards
 * it removes and deletes the returned translator and puts back the default locale saved
 * beforehand, so later tests see Qt as it was.
 */
#include "shell/TraduccionesQt.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

TEST(TraduccionesQt, QtsOwnButtonsAndFileChooserSpeakCatalan)
{
    // Taken before loading, so the default locale can be put back at the end.
    const QLocale anterior;
    QTranslator *traducciones = CargarTraduccionesQt();
    ASSERT_NE(traducciones, nullptr) << "Qt's Catalan translations are installed by the project's scripts";

    QDialogButtonBox botones(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(botones.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel·la"));
    EXPECT_EQ(botones.button(QDialogButtonBox::Save)->text(), QStringLiteral("Desa"));

    QFileDialog selector;
    // Qt's own dialog is built from widgets, so its labels are QLabel children that findChildren
    // can reach.
    selector.setOption(QFileDialog::DontUseNativeDialog);
    QStringList etiquetas;
    for (const QLabel *etiqueta : selector.findChildren<QLabel *>())
        etiquetas << etiqueta->text();
    EXPECT_TRUE(etiquetas.contains(QStringLiteral("&Nom de fitxer:"))) << etiquetas.join(u'|').toStdString();

    // The file chooser's dates, too.
    EXPECT_EQ(QLocale().standaloneMonthName(12), QStringLiteral("desembre"));

    QCoreApplication::removeTranslator(traducciones);
    delete traducciones;
    QLocale::setDefault(anterior);
}

} // namespace
