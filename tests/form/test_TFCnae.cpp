#include "form/dialogs/TFCnae.h"

#include "QStringPrinter.h"
#include "fakes/ScriptedPrompt.h"

#include <QCoreApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Entries as the start-up lists keep them: each text with one blank appended.
registro entrada(const QString &codigo, const QString &descripcion)
{
    return {codigo + u' ', descripcion + u' '};
}

// The start-up lists replaced for one test.
class ListasActividad : public testing::Test
{
protected:
    ListasActividad()
        : m_cnae(ListaCnae)
        , m_iae(ListaIAE98)
    {
        ListaCnae = {
            entrada("1071", "Fabricación de pan y de productos frescos de panadería y pastelería"),
            entrada("2511", "Fabricación de estructuras metálicas y sus componentes"),
            entrada("2550", "Forja, estampación y embutición de metales; metalurgia de polvos"),
            entrada("4711", "Comercio al por menor en establecimientos no especializados"),
            entrada("6201", "Actividades de programación informática"),
        };
        ListaIAE98 = {
            entrada("1", "SECCIÓN 1: ACTIVIDADES EMPRESARIALES"),
            entrada("673.2", "otros cafés y bares"),
            entrada("2", "SECCIÓN 2: ACTIVIDADES PROFESIONALES"),
            entrada("731", "Abogados"),
            entrada("3", "SECCIÓN 3: ACTIVIDADES ARTÍSTICAS"),
            entrada("013", "Actores de cine y teatro"),
        };
    }
    ~ListasActividad() override
    {
        ListaCnae = m_cnae;
        ListaIAE98 = m_iae;
    }

    static QStringList codigos(const TFCnae &dialogo)
    {
        QStringList lista;
        for (int r = 0; r < dialogo.grid()->rowCount(); ++r)
            lista.append(dialogo.grid()->item(r, 0)->text().trimmed());
        return lista;
    }

    ScriptedPrompt prompt;

private:
    L_registros m_cnae;
    L_registros m_iae;
};

TEST_F(ListasActividad, SearchKeepsTheEntriesContainingTheTextInListOrder)
{
    const QString kNoTrobat = QStringLiteral("No s'ha trobat cap codi amb aquesta numeració.");
    struct Caso
    {
        const char *texto;
        QStringList codigos;
        QStringList mensajes;
    };
    const QStringList totes = {"1071", "2511", "2550", "4711", "6201"};
    const Caso casos[] = {
        {"fabric", {"1071", "2511"}, {}},
        {"ÍNFORM", totes, {kNoTrobat}},
        {"informática", {"6201"}, {}},
        {"25", {"2511", "2550"}, {}},
        {"", totes, {}},
        {"zzz", totes, {kNoTrobat}},
    };
    for (const Caso &caso : casos) {
        TFCnae dialogo;
        dialogo.MostrarCNAE();
        prompt.messages.clear();
        dialogo.abuscar()->setText(QString::fromUtf8(caso.texto));
        QTest::keyClick(dialogo.abuscar(), Qt::Key_Return);
        EXPECT_EQ(codigos(dialogo), caso.codigos) << caso.texto;
        EXPECT_EQ(prompt.messages, caso.mensajes) << caso.texto;
    }
}

TEST_F(ListasActividad, TheCodeInTheBoxSelectsTheFirstCodeBeginningWithIt)
{
    TFCnae dialogo;
    dialogo.MostrarCNAE();
    dialogo.abuscar()->setText(QStringLiteral("25"));
    dialogo.abuscarChange();
    EXPECT_EQ(dialogo.grid()->currentRow(), 1);
    // Typing alone does not move the selection.
    dialogo.abuscar()->setText(QStringLiteral("62"));
    EXPECT_EQ(dialogo.grid()->currentRow(), 1);
}

TEST_F(ListasActividad, AcceptGivesTheCodeAndDescriptionWithoutTheirTrailingBlank)
{
    TFCnae dialogo;
    dialogo.MostrarCNAE();
    dialogo.grid()->setCurrentCell(3, 1);
    dialogo.botonAceptar()->click();
    EXPECT_TRUE(dialogo.Aceptado);
    EXPECT_EQ(dialogo.CodigoSeleccionado, QStringLiteral("4711"));
    EXPECT_EQ(dialogo.DescripcionSeleccionada, QStringLiteral("Comercio al por menor en establecimientos no especializados"));
}

TEST_F(ListasActividad, AnEmptyListHasNothingToAccept)
{
    ListaCnae.clear();
    TFCnae dialogo;
    dialogo.MostrarCNAE();
    dialogo.botonAceptar()->click();
    EXPECT_FALSE(dialogo.Aceptado);
    EXPECT_EQ(dialogo.CodigoSeleccionado, QString());
}

// Once the list shows, and after every search, its first entry is current: Accept takes it
// without a click.
TEST_F(ListasActividad, AcceptTakesTheFirstEntryAfterTheListShowsAndAfterEachSearch)
{
    struct Caso
    {
        bool iae;
        const char *busqueda; // nullptr: no search
        const char *codigo; // nullptr: nothing is accepted
    };
    const Caso casos[] = {
        {false, nullptr, "1071"}, {false, "metal", "2550"}, {false, "zzz", "1071"}, {false, "", "1071"},
        // The IAE list begins with a heading: the entry under it is the first one.
        {true, nullptr, "673.2"}, {true, "bogados", "731"}, {true, "zzz", "673.2"},
        // A search that shows a heading alone has no code to accept.
        {true, "PROFESIONALES", nullptr},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.busqueda ? caso.busqueda : "(none)");
        TFCnae dialogo;
        caso.iae ? dialogo.MostrarIAE() : dialogo.MostrarCNAE();
        if (caso.busqueda) {
            // A row picked before the search is not what the search shows first.
            dialogo.grid()->setCurrentCell(dialogo.grid()->rowCount() - 1, 0);
            dialogo.abuscar()->setText(QString::fromUtf8(caso.busqueda));
            dialogo.Button1Click();
        }
        dialogo.botonAceptar()->click();
        EXPECT_EQ(dialogo.Aceptado, caso.codigo != nullptr);
        EXPECT_EQ(dialogo.CodigoSeleccionado, QString::fromUtf8(caso.codigo));
    }
}

// A heading is never left current nor shown selected: whether the user comes from above or from
// below (a click, the Up key), the row after the heading is the chosen one.
TEST_F(ListasActividad, ASectionHeadingIsNeverLeftCurrent)
{
    TFCnae dialogo;
    dialogo.MostrarIAE();
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Epígraf IAE"));
    QTableWidget *graella = dialogo.grid();
    EXPECT_EQ(graella->columnSpan(2, 0), 2);
    const auto clicar = [graella](int fila) {
        QTest::mouseClick(graella->viewport(), Qt::LeftButton, {}, graella->visualItemRect(graella->item(fila, 1)).center());
    };
    struct Caso
    {
        int desde;
        int hacia; // -1: the Up key
        int resultado;
    };
    const Caso casos[] = {
        {1, 2, 3},  // the heading of section 2 clicked from above
        {3, 2, 3},  // ... and from below
        {5, 4, 5},  // the heading of section 3 from below
        {3, -1, 3}, // Up from the row under a heading
        {1, -1, 1}, // Up from the first entry, under the list's first heading
        {4, 0, 1},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.desde << " -> " << caso.hacia);
        clicar(caso.desde);
        if (caso.hacia < 0)
            QTest::keyClick(graella, Qt::Key_Up);
        else
            clicar(caso.hacia);
        EXPECT_EQ(graella->currentRow(), caso.resultado);
        const QModelIndexList seleccion = graella->selectionModel()->selectedRows();
        ASSERT_EQ(seleccion.size(), 1);
        EXPECT_EQ(seleccion.first().row(), caso.resultado);
    }
    // Code choosing the heading is turned away alike.
    graella->setCurrentCell(2, 0);
    EXPECT_EQ(graella->currentRow(), 3);
}

TEST_F(ListasActividad, ALongDescriptionTakesAsManyLinesAsItsWrappedText)
{
    ListaCnae.append(entrada("9999", QStringLiteral("Actividad de prueba ").repeated(12)));
    TFCnae dialogo;
    dialogo.MostrarCNAE();
    const int ultima = dialogo.grid()->rowCount() - 1;
    EXPECT_EQ(dialogo.LineasDescripcion(0), 1);
    EXPECT_GT(dialogo.LineasDescripcion(ultima), 2);
    EXPECT_EQ(dialogo.grid()->rowHeight(ultima), 18 * dialogo.LineasDescripcion(ultima));
}

// The list opens on its first row, the first heading in view, with the first entry current;
// only a code the field already holds makes its row the top one. A row whose text fits one line is
// one line tall, a heading (a section's or a division's, whose code is bare too) as an entry.
TEST_F(ListasActividad, TheIaeListOpensOnItsFirstHeadingWithRowsOneLineTall)
{
    // A division's heading after the first entry; more entries than the window shows around the
    // second section, so that the list can scroll.
    ListaIAE98.insert(2, entrada("1", "ENERGÍA Y AGUA"));
    for (int i = 0; i < 40; ++i) {
        ListaIAE98.insert(3, entrada(QStringLiteral("161.%1").arg(i), QStringLiteral("Captación, tratamiento y distribución de agua")));
        ListaIAE98.append(entrada(QStringLiteral("01%1").arg(i), QStringLiteral("Directores de cine y teatro")));
    }
    struct Caso
    {
        const char *codigo; // nullptr: no code in the field
        int filaArriba;
        int filaActual;
    };
    const Caso casos[] = {{nullptr, 0, 1}, {"731", 44, 44}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.codigo ? caso.codigo : "(none)");
        TFCnae dialogo;
        dialogo.MostrarIAE();
        if (caso.codigo) {
            dialogo.abuscar()->setText(QString::fromUtf8(caso.codigo));
            dialogo.abuscarChange();
        }
        dialogo.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
        QTableWidget *graella = dialogo.grid();
        EXPECT_EQ(graella->rowAt(0), caso.filaArriba);
        EXPECT_EQ(graella->currentRow(), caso.filaActual);
        for (int r = 0; r < graella->rowCount(); ++r)
            EXPECT_EQ(graella->rowHeight(r), 18) << graella->item(r, 1)->text().toStdString();
    }
}

// A heading longer than its row wraps onto the row's next lines instead of running off its right
// edge; the row is tall enough for them.
TEST_F(ListasActividad, ALongHeadingIsShownWholeOnSeveralLines)
{
    const QString titol = QStringLiteral("EXTRACCIÓN Y TRANSFORMACIÓN DE MINERALES NO ENERGÉTICOS Y PRODUCTOS DERIVADOS. INDUSTRIA QUÍMICA");
    ListaIAE98.insert(2, entrada("2", titol));
    TFCnae dialogo;
    dialogo.MostrarIAE();
    dialogo.show();
    QCoreApplication::processEvents();
    QTableWidget *graella = dialogo.grid();
    // The row as it shows: its joined cells may reach under the scroll bar.
    const QRect fila = graella->visualRect(graella->model()->index(2, 0)) & graella->viewport()->rect();
    ASSERT_EQ(graella->columnSpan(2, 0), 2);

    // The ink of the heading's text, inside the cell's lines.
    const QImage imatge = graella->viewport()->grab().toImage();
    QRect tinta;
    for (int y = fila.top(); y < fila.bottom(); ++y) {
        for (int x = fila.left() + 1; x < fila.right(); ++x) {
            if (QColor(imatge.pixel(x, y)).lightness() < 100)
                tinta |= QRect(x, y, 1, 1);
        }
    }
    QFont lletra(QStringLiteral("Tahoma"), 8);
    lletra.setBold(true);
    const int linia = QFontMetrics(lletra).lineSpacing();
    // Two lines at least, and none of them cut by the cell's right edge.
    EXPECT_GT(tinta.height(), linia) << tinta.height();
    EXPECT_LE(tinta.right(), fila.right() - 3) << tinta.right() << " / " << fila.right();
    EXPECT_GE(graella->rowHeight(2), QFontMetrics(lletra).boundingRect(fila.adjusted(4, 0, -3, 0), Qt::TextWordWrap, titol).height());
}

TEST_F(ListasActividad, TheFormsChoiceOpensOnTheFieldsCodeWithItsNote)
{
    QString nota;
    int filaInicial = -1;
    prompt.dialogs.push_back([&](QDialog *d) {
        auto *dialogo = qobject_cast<TFCnae *>(d);
        nota = dialogo->RichView1()->toPlainText();
        filaInicial = dialogo->grid()->currentRow();
        dialogo->grid()->setCurrentCell(4, 0);
        QTest::keyClick(dialogo->grid(), Qt::Key_Enter);
        return dialogo->result();
    });
    EXPECT_EQ(TFCnae::ElegirCNAE(QStringLiteral("47")), std::optional<QString>(QStringLiteral("6201")));
    EXPECT_EQ(filaInicial, 3);
    EXPECT_EQ(nota, QStringLiteral("NOTA: \nA l'hora de cercar el seu epígraf cal tenir en compte que el llistat és el del CCAE 2009."));

    prompt.dialogs.push_back([](QDialog *d) {
        auto *dialogo = qobject_cast<TFCnae *>(d);
        dialogo->grid()->setCurrentCell(3, 0);
        dialogo->reject();
        return dialogo->result();
    });
    EXPECT_EQ(TFCnae::ElegirIAE(QString()), std::nullopt);
}

} // namespace
