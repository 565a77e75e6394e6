/*
 * Fills a two-column grid from the list "mesos", showing the month name and keeping its code in a
 * hidden column, and hands back the current row's name. cargarDatosMeses runs again on every show,
 * so the rows are rebuilt each time the dialog appears; Elegir also loads them once before exec.
 */
#include "form/dialogs/TFMeses.h"

#include "form/dialogs/ListaPlana.h"
#include "framework/Prompt.h"
#include "shell/ListadosInicio.h"

#include <QTableWidget>

namespace {

constexpr int kAnchoColumna = 150;
constexpr int kAncho = 180;
constexpr int kAlto = 290;

} // namespace

TFMeses::TFMeses(QWidget *parent)
    : DialogoLista(parent)
{
    setWindowTitle(QStringLiteral("Mesos"));
    resize(kAncho, kAlto);
    // Column 1 keeps the month's code, never drawn.
    grid()->setColumnCount(2);
    grid()->setColumnWidth(0, kAnchoColumna);
    grid()->setColumnHidden(1, true);
    grid()->setHorizontalHeaderLabels({QStringLiteral("Mesos"), QString()});
}

void TFMeses::cargarDatosMeses()
{
    QStringList lineas = EntradasLista(QStringLiteral("mesos"));
    // A final empty line, such as one left by a trailing line break, would otherwise become an
    // empty month row.
    if (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast();
    grid()->setRowCount(int(lineas.size()));
    for (int r = 0; r < lineas.size(); ++r) {
        const registro mes = PartirLinea(lineas.at(r));
        grid()->setItem(r, 0, new QTableWidgetItem(mes.Descripcion));
        grid()->setItem(r, 1, new QTableWidgetItem(mes.Codigo));
    }
    // The first row becomes current only when no row is current; otherwise the current row is left
    // alone.
    if (!lineas.isEmpty() && grid()->currentRow() < 0)
        grid()->setCurrentCell(0, 0);
}

void TFMeses::Aceptar()
{
    if (grid()->currentRow() < 0)
        return;
    // Column 0, the shown name, is what goes out; the hidden code is not read here.
    Seleccion = grid()->item(grid()->currentRow(), 0)->text();
    accept();
}

// A double click on the dialog itself accepts the current row.
void TFMeses::mouseDoubleClickEvent(QMouseEvent *)
{
    Aceptar();
}

void TFMeses::showEvent(QShowEvent *event)
{
    cargarDatosMeses();
    DialogoLista::showEvent(event);
}

std::optional<QString> TFMeses::Elegir()
{
    TFMeses meses;
    meses.cargarDatosMeses();
    // Anything other than Accepted, such as closing the window, gives no month.
    if (Prompt::exec(&meses) != QDialog::Accepted)
        return std::nullopt;
    return meses.Seleccion;
}
