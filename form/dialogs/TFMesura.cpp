/*
 * Loads the list "tipproj" or "subtipproj" into a one-column grid, can preselect an existing
 * entry, and returns the current row's text on accept. Both loaders go through cargar, which sets
 * the same column header for either list.
 */
#include "form/dialogs/TFMesura.h"

#include "form/dialogs/ListaPlana.h"

#include <QTableWidget>

namespace {

constexpr int kAnchoColumna = 430;
constexpr int kAncho = 460;
constexpr int kAlto = 260;

} // namespace

TFMesura::TFMesura(QWidget *parent)
    : DialogoLista(parent)
{
    resize(kAncho, kAlto);
    grid()->setColumnCount(1);
    grid()->setColumnWidth(0, kAnchoColumna);
}

void TFMesura::CargarTipos()
{
    setWindowTitle(QStringLiteral("Tipus de projecte"));
    // Widens the column on every call: 430 becomes 470, and a second call would give 510.
    grid()->setColumnWidth(0, grid()->columnWidth(0) + kAnchoTipos);
    cargar(QStringLiteral("tipproj"));
}

void TFMesura::CargarSubtipos()
{
    setWindowTitle(QStringLiteral("Subtipus de projecte"));
    cargar(QStringLiteral("subtipproj"));
}

void TFMesura::cargar(const QString &lista)
{
    grid()->setHorizontalHeaderLabels({QStringLiteral("Tipus de projecte")});
    // No entry is dropped here; every line the list gives becomes a row.
    const QStringList entradas = EntradasLista(lista);
    grid()->setRowCount(int(entradas.size()));
    for (int r = 0; r < entradas.size(); ++r)
        grid()->setItem(r, 0, new QTableWidgetItem(entradas.at(r)));
    if (!entradas.isEmpty())
        grid()->setCurrentCell(0, 0);
}

void TFMesura::Preseleccionar(const QString &texto)
{
    for (int r = 0; r < grid()->rowCount(); ++r) {
        // Blanks around either side are ignored, so "Tipus A " matches "Tipus A".
        if (grid()->item(r, 0)->text().trimmed() == texto.trimmed()) {
            PreseleccionarFila(r);
            return;
        }
    }
    // With no match, the first row becomes current, so Accept still has a row to take.
    if (grid()->rowCount() > 0)
        grid()->setCurrentCell(0, 0);
}

void TFMesura::Aceptar()
{
    // An empty list has nothing to choose.
    if (grid()->currentRow() < 0)
        return;
    Seleccion = grid()->item(grid()->currentRow(), 0)->text();
    accept();
}
