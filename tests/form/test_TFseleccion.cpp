/*
 * Tests TFseleccion, the lookup dialog that loads an XML list into a grid. The list's config gives
 * a caption, a language, a duplicates flag and the columns, and its datos element gives the rows.
 * The helper lista builds such documents from Columna descriptions and rows, and documento parses
 * them. Some tests call CargarLista directly and check grouping, row colouring, column flags,
 * captions, width errors, type-ahead search and the result returned on accept. ElegirEnLista
 * stores the list enciphered in Llistats and goes through the static Elegir, with ScriptedPrompt
 * handlers driving the modal dialog.
 */
#include "form/dialogs/TFseleccion.h"

#include "QStringPrinter.h"
#include "TempProgramFolder.h"
#include "core/TCrypto.h"
#include "core/xml/XmlDocument.h"
#include "fakes/ScriptedPrompt.h"
#include "form/dialogs/DelegadoLista.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Defaults are width 100 and every flag "N". The flags are strings because the tests also pass
// lowercase, empty and other values.
struct Columna
{
    QString nombre;
    QString tamanyo = QStringLiteral("100");
    QString exportacion = QStringLiteral("N");
    QString busqueda = QStringLiteral("N");
    QString oculto = QStringLiteral("N");
};

// A lookup-list document with these columns and rows.
QByteArray lista(const QList<Columna> &columnas, const QList<QStringList> &filas, const QString &duplicados = QStringLiteral("N"),
                 const QString &idioma = QStringLiteral("cat"))
{
    // The caption is fixed; the language and duplicates flag are filled in. Names and cells are
    // inserted as raw text with no escaping, so test values must be valid XML text.
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><form><config><caption>Entitat jurídica</caption>"
                                 "<idioma>%1</idioma><duplicados>%2</duplicados><columnas>")
                      .arg(idioma, duplicados);
    for (const Columna &c : columnas)
        xml += QStringLiteral("<columna><nombre>%1</nombre><tamanyo>%2</tamanyo><exportacion>%3</exportacion><busqueda>%4</busqueda>"
                              "<oculto>%5</oculto></columna>")
                   .arg(c.nombre, c.tamanyo, c.exportacion, c.busqueda, c.oculto);
    xml += QStringLiteral("</columnas></config><datos>");
    // A row may have fewer cells than there are columns; the dialog leaves the missing cells
    // empty.
    for (const QStringList &fila : filas) {
        xml += QStringLiteral("<fila>");
        for (const QString &celda : fila)
            xml += QStringLiteral("<col>") + celda + QStringLiteral("</col>");
        xml += QStringLiteral("</fila>");
    }
    return (xml + QStringLiteral("</datos></form>")).toUtf8();
}

QDomDocument documento(const QByteArray &bytes)
{
    return Xml::parse(bytes, QStringLiteral("lista.xml"));
}

// Both columns are search columns, one marked "S" and one lowercase "s". Only Nom is exported.
const QList<Columna> kTipoYNombre = {
    {.nombre = QStringLiteral("Tipus"), .busqueda = QStringLiteral("S")},
    {.nombre = QStringLiteral("Nom"), .exportacion = QStringLiteral("S"), .busqueda = QStringLiteral("s")},
};

QStringList textosColumna(const QTableWidget *grid, int columna)
{
    QStringList textos;
    for (int r = 0; r < grid->rowCount(); ++r)
        textos.append(grid->item(r, columna)->text());
    return textos;
}

// The colour is read from column 1's item, because column 0 may be blank on the later rows of a
// group.
QList<bool> filasCrema(const QTableWidget *grid)
{
    QList<bool> crema;
    for (int r = 0; r < grid->rowCount(); ++r)
        crema.append(grid->item(r, 1)->background().color() == DelegadoLista::kCrema);
    return crema;
}

TEST(TFseleccion, GroupsOfEqualFirstValuesShowTheValueOnceAndColourByGroup)
{
    TFseleccion dialogo;
    dialogo.CargarLista(documento(lista(kTipoYNombre, {{"A", "u"}, {"A", "dos"}, {"B", "tres"}})));
    // A repeated first value shows only on its group's first row, so "A","A","B" becomes
    // "A","","B". The first row of each group is cream, here rows 0 and 2.
    EXPECT_EQ(textosColumna(dialogo.grid(), 0), QStringList({"A", "", "B"}));
    EXPECT_EQ(filasCrema(dialogo.grid()), QList<bool>({true, false, true}));
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Entitat jurídica"));
}

TEST(TFseleccion, DuplicatesFlagStripesTheRows)
{
    TFseleccion dialogo;
    dialogo.CargarLista(documento(lista(kTipoYNombre, {{"A", "u"}, {"A", "dos"}, {"B", "tres"}}, QStringLiteral("s"))));
    // With duplicados "s" (lowercase) the grouping colour gives way to alternating rows that start
    // uncoloured.
    EXPECT_EQ(filasCrema(dialogo.grid()), QList<bool>({false, true, false}));
}

TEST(TFseleccion, ColumnsFollowTheirFlagsWithoutRegardToCase)
{
    TFseleccion dialogo;
    // Only "n" or "N" keeps a column visible; empty and "X" hide it. The dialog is as wide as the
    // visible columns together plus 25, here 120 + 25.
    dialogo.CargarLista(documento(lista({{.nombre = "Visible", .tamanyo = "120", .oculto = "n"},
                                         {.nombre = "Oculta", .tamanyo = "80", .exportacion = "S", .oculto = ""},
                                         {.nombre = "Tambe", .tamanyo = "abc", .oculto = "X"}},
                                        {{"una"}})));
    const QTableWidget *grid = dialogo.grid();
    ASSERT_EQ(grid->columnCount(), 3);
    EXPECT_FALSE(grid->isColumnHidden(0));
    EXPECT_EQ(grid->columnWidth(0), 120);
    // A hidden column needs no width: "abc" is never read.
    EXPECT_TRUE(grid->isColumnHidden(1));
    EXPECT_TRUE(grid->isColumnHidden(2));
    // A short row leaves the remaining cells empty.
    EXPECT_EQ(grid->item(0, 1)->text(), QString());
    EXPECT_EQ(dialogo.width(), 120 + 25);
    // Without a search column there is no search panel.
    EXPECT_FALSE(dialogo.buscar()->isVisibleTo(&dialogo));
}

TEST(TFseleccion, ButtonCaptionsFollowTheLanguage)
{
    struct Caso
    {
        const char *idioma;
        const char *aceptar;
        const char *cancelar;
        const char *opcion;
    };
    // "es" gets Spanish captions, and any other language, here "fr", gets the Catalan ones. Each
    // option reads "Por" or "Per" followed by the column name.
    const Caso casos[] = {
        {"es", "&Aceptar", "&Cancelar", "Por Tipus"},
        {"cat", "&Accepta", "&Cancel·la", "Per Tipus"},
        {"fr", "&Accepta", "&Cancel·la", "Per Tipus"},
    };
    for (const Caso &caso : casos) {
        TFseleccion dialogo;
        dialogo.CargarLista(documento(lista(kTipoYNombre, {{"A", "u"}}, "N", QString::fromUtf8(caso.idioma))));
        EXPECT_EQ(dialogo.botonAceptar()->text(), QString::fromUtf8(caso.aceptar)) << caso.idioma;
        EXPECT_EQ(dialogo.botonCancelar()->text(), QString::fromUtf8(caso.cancelar)) << caso.idioma;
        EXPECT_EQ(dialogo.opcion(0)->text(), QString::fromUtf8(caso.opcion)) << caso.idioma;
    }
}

TEST(TFseleccion, AWidthThatIsNoWholeNumberIsReportedAndTheColumnsBeforeItStay)
{
    ScriptedPrompt prompt;
    TFseleccion dialogo;
    dialogo.CargarLista(documento(lista({{.nombre = "Primera", .tamanyo = "90"}, {.nombre = "Segona", .tamanyo = "ample"}}, {{"x", "y"}})));
    // The bad width is reported with its text quoted. The column built before it keeps its header
    // and width, and no rows are loaded.
    EXPECT_EQ(prompt.messages, QStringList{QStringLiteral("'ample' no és un valor enter vàlid.")});
    EXPECT_EQ(dialogo.grid()->horizontalHeaderItem(0)->text(), QStringLiteral("Primera"));
    EXPECT_EQ(dialogo.grid()->columnWidth(0), 90);
    EXPECT_EQ(dialogo.grid()->rowCount(), 0);
}

TEST(TFseleccion, TypingFindsTheFirstRowStartingWithTheTextInTheChosenSearchColumn)
{
    const QList<Columna> tres = {
        {.nombre = "Tipus", .busqueda = "S"},
        {.nombre = "Nom", .exportacion = "S", .busqueda = "S"},
        {.nombre = "Codi", .busqueda = "S"},
    };
    TFseleccion dialogo;
    // Search matches the start of the text without regard to case and takes the first match. So
    // "bar" finds row 1 "Bar" even though row 2 "BARRA" matches too, and text with no match leaves
    // the current row unchanged.
    dialogo.CargarLista(documento(lista(tres, {{"Restaurant", "Can Pere", "R1"}, {"Bar", "Zeta", "B1"}, {"BARRA", "Barça", "B2"}})));
    // Three search columns: only the first two are offered.
    EXPECT_EQ(dialogo.opcion(0)->text(), QStringLiteral("Per Tipus"));
    EXPECT_EQ(dialogo.opcion(1)->text(), QStringLiteral("Per Nom"));
    EXPECT_EQ(dialogo.etiqueta()->text(), QStringLiteral("Tipus:"));

    QTest::keyClicks(dialogo.buscar(), QStringLiteral("bar"));
    EXPECT_EQ(dialogo.grid()->currentRow(), 1);
    dialogo.buscar()->setText(QStringLiteral("xyz"));
    EXPECT_EQ(dialogo.grid()->currentRow(), 1);

    // The second option: its label, rows striped alternately and the first row current.
    dialogo.opcion(1)->setChecked(true);
    EXPECT_EQ(dialogo.etiqueta()->text(), QStringLiteral("Nom:"));
    EXPECT_EQ(filasCrema(dialogo.grid()), QList<bool>({false, true, false}));
    EXPECT_EQ(dialogo.grid()->currentRow(), 0);
    dialogo.buscar()->setText(QStringLiteral("BARÇ"));
    EXPECT_EQ(dialogo.grid()->currentRow(), 2);
}

TEST(TFseleccion, AcceptHandsBackTheExportedColumnsAndEmptyForTheEmptyMark)
{
    const QList<Columna> columnas = {
        {.nombre = "Codi", .exportacion = "S"},
        {.nombre = "Nom"},
        {.nombre = "Clau", .exportacion = "s", .oculto = "S"},
    };
    TFseleccion dialogo;
    // Enter accepts the current row. Only the exported columns Codi and Clau (hidden, yet exported
    // through "s") come back, and each "(vacio)" becomes an empty string.
    dialogo.CargarLista(documento(lista(columnas, {{"SA", "Societat anònima", "1"}, {"(vacio)", "Cap", "(vacio)"}})));
    dialogo.grid()->setCurrentCell(1, 1);
    QTest::keyClick(dialogo.grid(), Qt::Key_Return);
    EXPECT_TRUE(dialogo.Aceptado);
    EXPECT_EQ(dialogo.Resultado, QStringList({"", ""}));
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
}

TEST(TFseleccion, AListWithoutRowsHasItsHeadingsAndNothingToAccept)
{
    TFseleccion dialogo;
    // This document has no datos element at all, not just an empty one.
    dialogo.CargarLista(documento("<form><config><caption>Buida</caption><idioma>cat</idioma><duplicados>N</duplicados><columnas>"
                                  "<columna><nombre>Nom</nombre><tamanyo>50</tamanyo><exportacion>S</exportacion><busqueda>N</busqueda>"
                                  "<oculto>N</oculto></columna></columnas></config></form>"));
    EXPECT_EQ(dialogo.grid()->horizontalHeaderItem(0)->text(), QStringLiteral("Nom"));
    EXPECT_EQ(dialogo.grid()->rowCount(), 0);
    // With no rows, accepting leaves Aceptado false and Resultado empty.
    dialogo.botonAceptar()->click();
    EXPECT_FALSE(dialogo.Aceptado);
    EXPECT_TRUE(dialogo.Resultado.isEmpty());
}

// The enciphered list in the program folder, chosen from as the form's lookup buttons do.
class ElegirEnLista : public testing::Test
{
protected:
    ElegirEnLista()
    {
        carpeta.makeFolder(QStringLiteral("Llistats"));
        // Four rows, grouped by type; the last row's exported Nom is the empty mark.
        TCrypto().EncriptarStreamAFichero(lista(kTipoYNombre, {{"Societat", "Societat anònima"}, {"Societat", "Societat limitada"},
                                                              {"Cooperativa", "Cooperativa de treball"}, {"Cap", "(vacio)"}}),
                                          carpeta.file(QStringLiteral("Llistats/TipoEmpresa.bd")));
    }

    QStringList ficherosLlistats() const { return QDir(carpeta.file(QStringLiteral("Llistats"))).entryList(QDir::Files); }

    TempProgramFolder carpeta;
    ScriptedPrompt prompt;
};

TEST_F(ElegirEnLista, TheChosenRowsValueComesBackWithItsAccentsAndNoPlainCopyIsMade)
{
    QStringList ficherosDuranteDialogo;
    int filaInicial = -1;
    // The handler runs while the dialog is modal. It records the Llistats files then, to show that
    // no deciphered copy exists during the dialog, and records the preselected row. Elegir returns
    // the exported Nom of the row accepted here.
    prompt.dialogs.push_back([&](QDialog *d) {
        auto *dialogo = qobject_cast<TFseleccion *>(d);
        ficherosDuranteDialogo = ficherosLlistats();
        filaInicial = dialogo->grid()->currentRow();
        EXPECT_EQ(dialogo->height(), 500);
        dialogo->grid()->setCurrentCell(0, 1);
        dialogo->botonAceptar()->click();
        return dialogo->result();
    });
    EXPECT_EQ(TFseleccion::Elegir(nullptr, QStringLiteral("TipoEmpresa"), QStringLiteral("COOPERATIVA")),
              std::optional<QString>(QStringLiteral("Societat anònima")));
    // The field's text preselected its row, without regard to case.
    EXPECT_EQ(filaInicial, 2);
    EXPECT_EQ(ficherosDuranteDialogo, QStringList{QStringLiteral("TipoEmpresa.bd")});
    EXPECT_EQ(ficherosLlistats(), QStringList{QStringLiteral("TipoEmpresa.bd")});
}

TEST_F(ElegirEnLista, TheEmptyMarkEmptiesTheFieldAndCancelGivesNoChoice)
{
    prompt.dialogs.push_back([](QDialog *d) {
        auto *dialogo = qobject_cast<TFseleccion *>(d);
        // The dialog is shown and exposed so that visualItemRect gives real coordinates for the
        // mouse events sent to the viewport.
        dialogo->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialogo));
        // A double click on the row: the item views take a click followed by the double click.
        const QPoint fila = dialogo->grid()->visualItemRect(dialogo->grid()->item(3, 1)).center();
        QTest::mouseClick(dialogo->grid()->viewport(), Qt::LeftButton, {}, fila);
        QTest::mouseDClick(dialogo->grid()->viewport(), Qt::LeftButton, {}, fila);
        return dialogo->result();
    });
    // Choosing the "(vacio)" row returns an engaged empty string, which the caller can tell apart
    // from the nullopt a cancel gives.
    EXPECT_EQ(TFseleccion::Elegir(nullptr, QStringLiteral("TipoEmpresa"), QString()), std::optional<QString>(QString()));

    prompt.dialogs.push_back([](QDialog *d) {
        auto *dialogo = qobject_cast<TFseleccion *>(d);
        dialogo->grid()->setCurrentCell(2, 1);
        dialogo->botonCancelar()->click();
        return dialogo->result();
    });
    EXPECT_EQ(TFseleccion::Elegir(nullptr, QStringLiteral("TipoEmpresa"), QString()), std::nullopt);
}

// A list that is damaged, too short to decipher or missing is reported with its own message, which
// names the file; no dialog shows, the field keeps its value and no plain copy is left.
TEST_F(ElegirEnLista, AListThatCannotBeReadIsReported)
{
    // Three failing files: 3000 random bytes for AmbitSectorial, TipoEmpresa cut to 20 bytes, and
    // Tecnologies not there at all. Each gives nullopt and exactly one message naming its .bd
    // file.
    QByteArray aleatorios(3000, Qt::Uninitialized);
    for (char &c : aleatorios)
        c = char(QRandomGenerator::global()->bounded(256));
    const QString danyada = carpeta.file(QStringLiteral("Llistats/AmbitSectorial.bd"));
    {
        QFile fitxer(danyada);
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(aleatorios);
    }
    const QString curta = carpeta.file(QStringLiteral("Llistats/TipoEmpresa.bd"));
    QFile::resize(curta, 20);
    for (const QString &nom : {QStringLiteral("AmbitSectorial"), QStringLiteral("TipoEmpresa"), QStringLiteral("Tecnologies")}) {
        SCOPED_TRACE(nom.toStdString());
        prompt.messages.clear();
        EXPECT_EQ(TFseleccion::Elegir(nullptr, nom, QStringLiteral("Cooperativa")), std::nullopt);
        ASSERT_EQ(prompt.messages.size(), 1);
        EXPECT_TRUE(prompt.messages.first().contains(nom + QStringLiteral(".bd"))) << prompt.messages.first().toStdString();
    }
    // Afterwards Llistats holds only the two enciphered files: nothing was created for the missing
    // list and no plain copy was left.
    EXPECT_EQ(ficherosLlistats(), (QStringList{QStringLiteral("AmbitSectorial.bd"), QStringLiteral("TipoEmpresa.bd")}));
}

} // namespace
