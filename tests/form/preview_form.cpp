// Shows the form's row editors on a real display and saves what they look like, for looking at
// them by eye: preview_form <output folder>. Not part of the test run.
#include "form/dialogs/TFCapital.h"
#include "form/dialogs/TFGridColaboracion.h"
#include "form/dialogs/TFGridEntidad.h"
#include "form/dialogs/TFGridmaterial.h"
#include "form/dialogs/TFGridPersonalPropi.h"
#include "form/dialogs/TFGridviatges.h"
#include "form/dialogs/TFmem2_5.h"
#include "form/dialogs/TFmem2_6.h"

#include "form/ReglasPresupuesto.h"
#include "form/TFMRQTCoop.h"
#include "form/dialogs/OperacionesGrids.h"
#include "framework/TablaGrid.h"

#include <QApplication>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QDir>

#include <memory>

namespace {

// Mode 0 is chosen for an empty row and mode 1 otherwise, with the row passed to the editor either
// way.
void save(EditorFila &editor, const QDir &folder, const QString &name, const QStringList &row)
{
    editor.EstablecerModo(row.isEmpty() ? 0 : 1, row);
    editor.show();
    // Ten event rounds let layout and painting settle before the widget is grabbed, since no event
    // loop runs in this program.
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    // The picture is saved in PNG format, as the file name's extension selects.
    editor.grab().save(folder.filePath(name));
}

// Two tables as the form draws them, the second row selected.
void saveTables(const QDir &folder)
{
    // The page lives on the stack; the grids and layout are created with it as parent and go with
    // it when the function returns.
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    // For each table: its object name, the header texts, the column widths and the data rows; the
    // header row and the widths lists have one entry per column.
    const struct { const char *name; QStringList headers; QList<int> widths; QList<QStringList> rows; } tables[] = {
        {"dam", {"Descripció despesa", "Proveïdor", "Quantitat", "Import (€)"}, {380, 0, 70, 104},
         {{"Torn CNC de cinc eixos amb canviador automàtic d'eines i carenat integral", "", "2,00", "84.500,00"},
          {"Compressor", "", "1,00", "3.200,50"}}},
        {"GridCapital", {"Nom de l'accionista", "Plantilla", "Facturació (€)", "% Participació"}, {250, 70, 130, 104},
         {{"Inversions Garrotxa SL", "12,00", "1.500.000,00", "60,00"}, {"Anna Puig Serra", "1,00", "0,00", "40,00"}}},
    };
    for (const auto &t : tables) {
        auto *grid = new TablaGrid(&page);
        grid->setObjectName(QString::fromLatin1(t.name));
        grid->SetColCount(int(t.headers.size()));
        for (int c = 0; c < t.headers.size(); ++c) {
            // Row 0 holds the headers; the appended data rows follow from row 1, so SetRow(2)
            // below selects the second data row.
            grid->SetCell(c, 0, t.headers[c]);
            grid->SetAnchoColumna(c, t.widths[c]);
        }
        for (const QStringList &row : t.rows)
            OperacionesGrids::AgregarFila(*grid, row);
        grid->SetRow(2);
        grid->setMinimumSize(600, 110);
        layout->addWidget(grid);
    }
    // Created over the page only after both grids exist and hold their rows.
    new ReglasPresupuesto(&page);
    page.resize(640, 260);
    page.show();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    page.grab().save(folder.filePath(QStringLiteral("tables.png")));
}

// The two declaration pages of the application form with rows, the second row selected.
void saveDeclarations(const QDir &folder)
{
    // The full application form is built on the stack and destroyed when the function returns.
    TFMRQTCoop form;
    form.resize(1100, 900);
    const struct { const char *table; const char *page; QList<QStringList> rows; } pages[] = {
        {"mem2_5", "sc5",
         {{"Agència per a la Competitivitat de l'Empresa", "EXP-2018-0042", "Línia pilot de reciclatge de plàstics",
           "03/04/2018", "125.000,00", "15/09/2018", "100.000,00", "40.000,00", "", "", "Pendent de justificar"},
          {"Ministeri d'Indústria", "RTC-2017-1234", "Sensors", "12/01/2017", "80.000,00", "", "", "", "", "", ""}}},
        {"mem2_6", "sc6",
         {{"EXP-2017-11", "Fira internacional de maquinària", "", "12.000,00", "6.000,00", "", "6.000,00", "10/02/2017",
           "30/06/2017", "Diputació de Girona", ""},
          {"EXP-2018-03", "Web i comerç electrònic", "", "8.000,00", "4.000,00", "", "4.000,00", "05/03/2018", "",
           "Ajuntament de Vic", "Sol·licitada"}}},
    };
    // Rows are added and the second one selected before the form is shown, so the first paint
    // already has them.
    for (const auto &p : pages) {
        auto *grid = form.findChild<TablaGrid *>(QString::fromLatin1(p.table));
        for (const QStringList &row : p.rows)
            OperacionesGrids::AgregarFila(*grid, row);
        grid->SetRow(2);
    }
    form.show();
    for (const auto &p : pages) {
        auto *page = form.findChild<QScrollArea *>(QString::fromLatin1(p.page));
        // Each page is brought forward in turn before it is grabbed; the grab is of the scroll
        // area's inner widget, so it covers the whole page and not only the visible part.
        form.EnfocarControl(page);
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        page->widget()->grab().save(folder.filePath(QString::fromLatin1(p.table) + QStringLiteral(".png")));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The output folder is the first argument, or the current folder when none is given.
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    // Each editor lives on main's stack until the program ends; an editor given an empty row is
    // saved in mode 0.
    TFGridmaterial material;
    material.setWindowTitle(QStringLiteral("Desglossament de les despeses d'actius materials"));
    save(material, folder, QStringLiteral("TFGridmaterial.png"), {"Torn CNC de cinc eixos", "", "2,00", "84.500,00"});
    TFGridviatges travel;
    save(travel, folder, QStringLiteral("TFGridviatges.png"), {});
    TFGridPersonalPropi staff;
    save(staff, folder, QStringLiteral("TFGridPersonalPropi.png"), {"Anna Puig", "Enginyera", "120,00", "25,50", "3.060,00"});
    TFGridColaboracion collaboration;
    save(collaboration, folder, QStringLiteral("TFGridColaboracion.png"), {});
    TFGridEntidad entity;
    save(entity, folder, QStringLiteral("TFGridEntidad.png"), {"UNIVERSITAT DE GIRONA", "1"});
    TFCapital capital;
    save(capital, folder, QStringLiteral("TFCapital.png"), {"Inversions Garrotxa SL", "12,00", "1.500.000,00", "60,00"});
    TFmem2_5 sameExpenses;
    save(sameExpenses, folder, QStringLiteral("TFmem2_5.png"),
         {"Agència per a la Competitivitat de l'Empresa", "EXP-2018-0042", "Línia pilot", "03/04/2018", "125.000,00",
          "15/09/2018", "100.000,00", "40.000,00", "", "", "Pendent de justificar"});
    TFmem2_6 minimis;
    save(minimis, folder, QStringLiteral("TFmem2_6.png"), {});
    saveTables(folder);
    saveDeclarations(folder);
    // Ends without entering an event loop: every picture has already been saved by the calls
    // above.
    return 0;
}
