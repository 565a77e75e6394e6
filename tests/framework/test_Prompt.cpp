/*
 * Tests the Prompt dialogs on real Qt widgets: the question and confirmation boxes with their icon
 * and Yes/No result, the three-way questionAnswer when its box is dismissed, and the file
 * chooser's Catalan dates and sizes. CajaMensaje supplies a scripted button and records the icon
 * and text of the box it answered. Where a real modal dialog blocks inside the call under test, a
 * repeating QTimer finds the active modal widget, reads what it needs, then dismisses the widget
 * so the call returns.
 */
#include "QStringPrinter.h"
#include "fakes/CajaMensaje.h"
#include "framework/Prompt.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct CasoPregunta
{
    const char *nombre;
    std::function<bool(const QString &)> preguntar;
    QMessageBox::Icon icono;
};

// Parameterised by the entry point and the icon its box must show.
class PreguntaSiNo : public testing::TestWithParam<CasoPregunta> {};

// The program's Yes/No questions show the information picture; only a confirmation box shows the
// question mark.
TEST_P(PreguntaSiNo, ShowsItsPictureAndGivesTheAnswer)
{
    // Both answers are tried, so a function that always returned the same value would fail one of
    // them.
    for (const auto respuesta : {QMessageBox::Yes, QMessageBox::No}) {
        CajaMensaje caja(respuesta);
        EXPECT_EQ(GetParam().preguntar(QStringLiteral("Desitja sortir?")), respuesta == QMessageBox::Yes);
        EXPECT_EQ(caja.icono, GetParam().icono);
        EXPECT_EQ(caja.texto, QStringLiteral("Desitja sortir?"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PreguntaSiNo,
    testing::Values(CasoPregunta{"question", [](const QString &text) { return Prompt::question(nullptr, text); }, QMessageBox::Information},
                    CasoPregunta{"confirmation", [](const QString &text) { return Prompt::confirmation(nullptr, text); }, QMessageBox::Question}),
    [](const testing::TestParamInfo<CasoPregunta> &info) { return std::string(info.param.nombre); });

// A Yes/No question dismissed (Escape, its window's close) answers neither: for the save question a
// No would throw the changes away. The box still shows only its two buttons.
TEST(PreguntaDescartada, IsNeitherYesNorNo)
{
    // Two ways of dismissing the box; the timer applies one of them once the box is up.
    const std::pair<const char *, std::function<void(QMessageBox *)>> descartes[] = {
        {"Escape", [](QMessageBox *caja) { QTest::keyClick(caja, Qt::Key_Escape); }},
        {"the window's close", [](QMessageBox *caja) { caja->close(); }},
    };
    for (const auto &[nombre, descartar] : descartes) {
        QStringList botones;
        QTimer espera;
        espera.setInterval(10);
        // Polls every 10 ms because questionAnswer runs its own event loop. The timer stops itself
        // on the first QMessageBox it finds, so each box is dismissed exactly once. descartar is
        // captured under its own name because a structured binding cannot be captured directly
        // before C++20.
        QObject::connect(&espera, &QTimer::timeout, [&, &descartar = descartar] {
            auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!caja)
                return;
            espera.stop();
            // Only the buttons a user can see are collected, since the check is on what the box
            // shows.
            for (QAbstractButton *boton : caja->buttons()) {
                if (boton->isVisible())
                    botones << boton->text();
            }
            descartar(caja);
        });
        espera.start();
        // A dismissal must map to Cancel, not to No, whichever way it happens.
        EXPECT_EQ(Prompt::questionAnswer(nullptr, QStringLiteral("Desitja guardar les dades de prova?")), Prompt::Answer::Cancel) << nombre;
        // Sorted so that the check does not depend on the order in which the style lays the
        // buttons out.
        botones.sort();
        EXPECT_EQ(botones, QStringList({QStringLiteral("No"), QStringLiteral("Sí")})) << nombre;
    }
}

// Dates and sizes in the file chooser read as a Catalan user writes them, whatever the machine's
// language.
TEST(SelectorFicheros, WritesDatesAndSizesTheCatalanWay)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("memoria.pdf"));
    QFile fichero(ruta);
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    // 1536 bytes is exactly 1.5 KiB, so the size column must read "1,50 KiB", with a decimal comma
    // and two decimals.
    fichero.write(QByteArray(1536, 'x'));
    fichero.flush();
    // A fixed modification time makes the date column exactly predictable: day before month, a
    // two-digit year, then the 24-hour time.
    ASSERT_TRUE(fichero.setFileTime(QDateTime(QDate(2001, 3, 5), QTime(14, 7)), QFileDevice::FileModificationTime));
    fichero.close();

    QString fecha;
    QString tamano;
    // After 20 s of waiting for the row, the timer gives up and rejects the chooser instead of
    // hanging. fecha and tamano then stay empty and the checks below fail.
    const QDeadlineTimer limite(20000);
    QTimer espera;
    espera.setInterval(20);
    QObject::connect(&espera, &QTimer::timeout, [&] {
        auto *selector = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!selector)
            return;
        // The chooser reads the folder in the background: its row comes when it is read.
        const auto *lista = selector->findChild<QTreeView *>(QStringLiteral("treeView"));
        const QAbstractItemModel *modelo = lista->model();
        // Looks for the file's row under the folder shown, by exact name. The chooser's model
        // holds the size in column 1 and the modification date in column 3.
        const QModelIndexList filas = modelo->match(modelo->index(0, 0, lista->rootIndex()), Qt::DisplayRole,
                                                    QStringLiteral("memoria.pdf"), 1, Qt::MatchExactly);
        if (!filas.isEmpty()) {
            fecha = filas.first().siblingAtColumn(3).data().toString();
            tamano = filas.first().siblingAtColumn(1).data().toString();
        } else if (!limite.hasExpired()) {
            return;
        }
        espera.stop();
        // Rejecting makes openFileName return an empty name, which is checked below.
        selector->reject();
    });
    espera.start();
    // openFileName blocks until the timer rejects the chooser.
    EXPECT_TRUE(Prompt::current().openFileName(nullptr, QStringLiteral("Importar"), carpeta.path(), QStringLiteral("Fitxers (*.pdf)")).isEmpty());

    EXPECT_EQ(fecha, QStringLiteral("5/3/01 14:07"));
    EXPECT_EQ(tamano, QStringLiteral("1,50 KiB"));
}

} // namespace
