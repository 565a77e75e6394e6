/*
 * Tests TFErrores, the error list window. AgregarError builds each row's visible text and stores
 * the control name in a hidden column. The tests also cover row colours and heights, a double
 * click that calls IrAError with the row's application and control, renaming an application's
 * entries, the tooltip hint, and writing the list to HTML and printing it. Row heights depend on
 * the laid-out column width, so the fixture shows a 487×228 window before each test. The printing
 * tests make ImpresoraPrueba's default printer write into a given PDF, or have no default printer
 * when the path is empty. ScriptedPrompt answers the print dialog, and pdftotext reads back what
 * was printed.
 */
#include "framework/TFErrores.h"
#include "framework/TGraphicHintWindow.h"
#include "TempProgramFolder.h"
#include "fakes/ImpresoraPrueba.h"
#include "fakes/ScriptedPrompt.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QProcess>
#include <QHelpEvent>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

class TFErroresTest : public testing::Test
{
protected:
    // Shown so that the grid has real geometry; line counts and row heights follow the width of
    // column 0.
    void SetUp() override
    {
        errores.resize(487, 228);
        errores.show();
    }

    TFErrores errores;
};

TEST_F(TFErroresTest, FirstEntryGoesIntoRowZeroTheNextAppendsWithAlternateColours)
{
    EXPECT_FALSE(errores.TieneErrores());
    errores.AgregarError(QStringLiteral("Empresa1"), QStringLiteral("El camp és obligatori"), QStringLiteral("dadesnif"));
    // The list starts with one empty row, and the first entry fills that row instead of adding a
    // second.
    EXPECT_EQ(errores.filas(), 1);
    // The row text is "[Error] ", the message, "-Sol·licitud: " and the application name; the
    // control name is kept apart, in hidden column 1.
    EXPECT_EQ(errores.texto(0), QStringLiteral("[Error] El camp és obligatori-Sol·licitud: Empresa1"));
    EXPECT_EQ(errores.control(0), QStringLiteral("dadesnif"));
    errores.AgregarError(QStringLiteral("Empresa1"), QStringLiteral("Un altre"), QStringLiteral("dadescp"));
    EXPECT_EQ(errores.filas(), 2);
    // Row 0 takes a pale cream (255, 251, 240) and row 1 white.
    EXPECT_EQ(errores.grid()->item(0, 0)->background().color(), QColor(255, 251, 240));
    EXPECT_EQ(errores.grid()->item(1, 0)->background().color(), QColor(Qt::white));
    EXPECT_TRUE(errores.grid()->isColumnHidden(1));

    // Limpiar leaves one empty row, not none, and the next entry reuses it.
    errores.Limpiar();
    EXPECT_EQ(errores.filas(), 1);
    EXPECT_FALSE(errores.TieneErrores());
    errores.AgregarError(QStringLiteral("B"), QStringLiteral("m"), QStringLiteral("c"));
    EXPECT_EQ(errores.filas(), 1);
}

TEST_F(TFErroresTest, RowHeightFollowsTheWrappedLines)
{
    // 15 pixels a line at least; a font taller than that gets the height its lines need.
    errores.AgregarError(QStringLiteral("A"), QStringLiteral("curt"), QStringLiteral("c"));
    EXPECT_GE(errores.grid()->rowHeight(0), 15);
    // 20 repeats of the 8-character "paraula " give 160 characters, which must wrap at this
    // window's width.
    errores.AgregarError(QStringLiteral("A"), QString(QStringLiteral("paraula ")).repeated(20), QStringLiteral("c"));
    const int lines = errores.LineasFila(1);
    EXPECT_GT(lines, 1);
    const int alto = errores.grid()->rowHeight(1);
    EXPECT_GE(alto, lines * 15);
    EXPECT_GT(alto, errores.grid()->rowHeight(0));
    // Wider window, fewer lines.
    errores.resize(1400, 228);
    // Widening the window lays the rows out again: each height must follow the new line count, not
    // stay at the old one.
    EXPECT_LT(errores.LineasFila(1), lines);
    EXPECT_LT(errores.grid()->rowHeight(1), alto);
    EXPECT_GE(errores.grid()->rowHeight(1), errores.LineasFila(1) * 15);
}

TEST_F(TFErroresTest, ARowOfWideLettersIsTallEnoughForItsWrappedText)
{
    // Wider letters than the count of characters allows for: the text wraps to more lines.
    errores.AgregarError(QStringLiteral("A"), QString(QStringLiteral("WMWMWM ")).repeated(30), QStringLiteral("c"));
    errores.AgregarError(QStringLiteral("A"), QStringLiteral("curt"), QStringLiteral("c"));
    QTableWidget *grid = errores.grid();
    // The height that the grid's font actually needs for row 0 wrapped at column 0's width; the
    // 10000 only leaves room to grow. The row must be at least that tall, more than LineasFila
    // times 15 allows, because W and M are wider than the average character.
    const QRect necesario = QFontMetrics(grid->font()).boundingRect(QRect(0, 0, grid->columnWidth(0), 10000), Qt::TextWordWrap,
                                                                     errores.texto(0));
    EXPECT_GE(grid->rowHeight(0), necesario.height());
    EXPECT_GT(grid->rowHeight(0), errores.LineasFila(0) * 15);
}

TEST_F(TFErroresTest, DoubleClickGoesToTheControlOfTheRowsApplication)
{
    QString solicitud, control;
    errores.IrAError = [&](const QString &s, const QString &c) { solicitud = s; control = c; };
    errores.AgregarError(QStringLiteral("Primera"), QStringLiteral("m1"), QStringLiteral("camp1"));
    // This application name itself contains the separator text; the double click must still hand
    // back the whole name.
    errores.AgregarError(QStringLiteral("Segona -Sol·licitud: x"), QStringLiteral("m2"), QStringLiteral("camp2"));
    errores.grid()->setCurrentCell(1, 0);
    // The signal is emitted directly, as a double click on that cell would emit it.
    errores.grid()->cellDoubleClicked(1, 0);
    EXPECT_EQ(solicitud, QStringLiteral("Segona -Sol·licitud: x"));
    EXPECT_EQ(control, QStringLiteral("camp2"));
}

// Renamed, the application keeps its entries: they name it by the new name (compared as exact
// text, as open forms are), so that a double click finds it; the others are left as they were.
TEST_F(TFErroresTest, ARenamedApplicationsEntriesNameItByItsNewName)
{
    errores.AgregarError(QStringLiteral("prova"), QStringLiteral("El camp \"Telèfon\" no pot estar buit."), QStringLiteral("dadestel"));
    errores.AgregarError(QStringLiteral("prova2"), QStringLiteral("m"), QStringLiteral("camp2"));
    errores.AgregarError(QStringLiteral("Prova"), QStringLiteral("m"), QStringLiteral("camp3"));
    errores.AgregarError(QStringLiteral("prova"), QStringLiteral("Un altre"), QStringLiteral("solmunif"));

    // Only exact, case-sensitive matches are renamed, so "prova2" and "Prova" keep their names.
    errores.RenombrarSolicitud(QStringLiteral("prova"), QStringLiteral("Copia de prova"));

    EXPECT_EQ(errores.texto(0), QStringLiteral("[Error] El camp \"Telèfon\" no pot estar buit.-Sol·licitud: Copia de prova"));
    EXPECT_EQ(errores.texto(1), QStringLiteral("[Error] m-Sol·licitud: prova2"));
    EXPECT_EQ(errores.texto(2), QStringLiteral("[Error] m-Sol·licitud: Prova"));
    EXPECT_EQ(errores.texto(3), QStringLiteral("[Error] Un altre-Sol·licitud: Copia de prova"));
    QString solicitud, control;
    errores.IrAError = [&](const QString &s, const QString &c) { solicitud = s; control = c; };
    errores.grid()->setCurrentCell(3, 0);
    errores.grid()->cellDoubleClicked(3, 0);
    EXPECT_EQ(solicitud, QStringLiteral("Copia de prova"));
    EXPECT_EQ(control, QStringLiteral("solmunif"));
}

TEST_F(TFErroresTest, DoubleClickOnAnEmptyListDoesNothing)
{
    bool called = false;
    errores.IrAError = [&](const QString &, const QString &) { called = true; };
    // With no entries the current cell is the one empty row, and IrAError must not be called.
    errores.grid()->setCurrentCell(0, 0);
    errores.grid()->cellDoubleClicked(0, 0);
    EXPECT_FALSE(called);
}

TEST_F(TFErroresTest, ServesTheFormsAsTheirErrorList)
{
    // Used through its ListaErrores interface, the one that forms report to.
    ListaErrores &lista = errores;
    lista.AgregarError(QStringLiteral("prova"), QStringLiteral("El camp \"NIF\" no pot estar buit."), QStringLiteral("solnif"));
    EXPECT_EQ(errores.texto(0), QStringLiteral("[Error] El camp \"NIF\" no pot estar buit.-Sol·licitud: prova"));
    EXPECT_EQ(errores.control(0), QStringLiteral("solnif"));
    EXPECT_TRUE(errores.IsShowing());
    // Ocultar through the interface hides the window that SetUp showed.
    lista.Ocultar();
    EXPECT_FALSE(errores.IsShowing());
    lista.Limpiar();
    EXPECT_FALSE(errores.TieneErrores());
}

TEST_F(TFErroresTest, TheHintOverAnEntryGoesWhenThePointerLeavesTheList)
{
    errores.AgregarError(QStringLiteral("A"), QStringLiteral("m"), QStringLiteral("c"));
    QWidget *vista = errores.grid()->viewport();
    // A point 2 pixels below the top of row 0, 5 pixels in, in viewport coordinates. The help
    // event also carries the same point in global coordinates.
    const QPoint sobreFila(5, errores.grid()->rowViewportPosition(0) + 2);
    QHelpEvent ayuda(QEvent::ToolTip, sobreFila, vista->mapToGlobal(sobreFila));
    QCoreApplication::sendEvent(vista, &ayuda);
    ASSERT_TRUE(errores.hint()->isVisible());
    EXPECT_EQ(errores.hint()->texto(), QStringLiteral("Faci doble click per anar a l'error."));

    QEvent fuera(QEvent::Leave);
    // A Leave event on the viewport is enough to hide the hint.
    QCoreApplication::sendEvent(vista, &fuera);
    EXPECT_FALSE(errores.hint()->isVisible());
}

TEST(TFErroresNombre, NombreSolicitudIsWhatFollowsTheFirstSeparator)
{
    // The name is everything after the first "-Sol·licitud: ", so a name that contains the
    // separator is kept whole. Text with no separator gives an empty string.
    EXPECT_EQ(TFErrores::NombreSolicitud(QStringLiteral("[Error] m-Sol·licitud: A-Sol·licitud: B")), QStringLiteral("A-Sol·licitud: B"));
    EXPECT_EQ(TFErrores::NombreSolicitud(QStringLiteral("sense separador")), QString());
}

TEST_F(TFErroresTest, PrintingWritesAnEscapedOneColumnList)
{
    TempProgramFolder folder;
    ImpresoraPrueba impresora(folder.file(QStringLiteral("imprès.pdf")));
    errores.AgregarError(QStringLiteral("<script>alert(1)</script>"), QStringLiteral("Valor \"x\" & <b>y</b>"), QStringLiteral("campSecret"));
    // EscribirHtml returns the path it wrote, errores.html in the program folder.
    QFile file(errores.EscribirHtml());
    EXPECT_EQ(file.fileName(), folder.file(QStringLiteral("errores.html")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // Both the application name and the message are HTML-escaped, quotes included.
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("Valor &quot;x&quot; &amp; &lt;b&gt;y&lt;/b&gt;")));
    EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
    // The hidden control name is not written at all.
    EXPECT_FALSE(html.contains(QStringLiteral("campSecret")));
    // One entry gives a single cell: the whole row text in one column.
    EXPECT_EQ(html.count(QStringLiteral("<td>")), 1);
    file.close();

    // The file written for printing does not stay behind.
    errores.Imprimir1Click();
    // After Imprimir1Click the file is gone, including the one EscribirHtml wrote above.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("errores.html"))));
}

// The text of a printed PDF file; empty when there is none.
QString textoImpreso(const QString &pdf)
{
    // With no PDF nothing was printed, and the empty text makes the printed check false.
    if (!QFileInfo::exists(pdf))
        return {};
    QProcess texto;
    // With "-" as its output, pdftotext writes the text to standard output.
    texto.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // Allows up to 60 s for the conversion.
    EXPECT_TRUE(texto.waitForFinished(60000));
    return QString::fromUtf8(texto.readAllStandardOutput());
}

// One printing case: whether a default printer exists, the code the scripted print dialog returns
// (none when no dialog may appear), and whether the entry must end up in the PDF.
struct CasoImpresion
{
    const char *nombre;
    bool impresoraPorDefecto;
    // Without a default printer: how the user closes the print dialog.
    std::optional<QDialog::DialogCode> dialogo;
    bool impreso;
};

class ImpresionErrores : public TFErroresTest, public testing::WithParamInterface<CasoImpresion>
{
};

TEST_P(ImpresionErrores, PrintsOnTheDefaultPrinterOrWhereTheUserChooses)
{
    const CasoImpresion &caso = GetParam();
    TempProgramFolder folder;
    const QString pdf = folder.file(QStringLiteral("errors.pdf"));
    // An empty path means no default printer, so Imprimir1Click has to ask through the print
    // dialog.
    ImpresoraPrueba impresora(caso.impresoraPorDefecto ? pdf : QString());
    ScriptedPrompt prompt;
    if (caso.dialogo) {
        // A queued dialog handler. It points the dialog's printer at the PDF and returns the
        // case's code, as if the user had closed the dialog that way.
        prompt.dialogs.push_back([&](QDialog *dialogo) {
            auto *impresion = qobject_cast<QPrintDialog *>(dialogo);
            EXPECT_NE(impresion, nullptr);
            // Printing to a PDF file is one of the dialog's choices.
            impresion->printer()->setOutputFormat(QPrinter::PdfFormat);
            // Set on the dialog's own printer, so Accepted prints into this PDF.
            impresion->printer()->setOutputFileName(pdf);
            return int(*caso.dialogo);
        });
    }
    errores.AgregarError(QStringLiteral("Empresa1"), QStringLiteral("El camp \"NIF\" no pot estar buit."), QStringLiteral("solnif"));
    errores.Imprimir1Click();

    // Every queued handler was used, so the dialog appeared exactly when expected, and no message
    // was shown.
    EXPECT_TRUE(prompt.dialogs.empty());
    EXPECT_TRUE(prompt.messages.isEmpty());
    const QString texto = textoImpreso(pdf);
    // Rejected leaves no PDF, so the text is empty and the entry counts as not printed.
    EXPECT_EQ(texto.contains(QStringLiteral("[Error] El camp \"NIF\" no pot estar buit.-Sol·licitud: Empresa1")), caso.impreso) << texto.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Impresoras, ImpresionErrores,
                         testing::Values(CasoImpresion{"DefaultPrinter", true, std::nullopt, true},
                                         CasoImpresion{"NoDefaultPrinterThePrintDialog", false, QDialog::Accepted, true},
                                         CasoImpresion{"NoDefaultPrinterDialogClosed", false, QDialog::Rejected, false}),
                         [](const testing::TestParamInfo<CasoImpresion> &info) { return std::string(info.param.nombre); });

} // namespace
