/*
 * Binds the declaration tables to the form by name. Each table's add, delete and edit actions,
 * found under the table's name plus a suffix, reach Nuevo, Eliminar and Editar through runGuarded.
 * A double click edits, and a delegate draws the cells. Each operation works on one table's grid,
 * uses that table's own editor dialog, and ends by recomputing that table's totals. An empty title
 * cell in row 1 marks a table that holds no data yet.
 */
#include "form/ReglasDeclaracion.h"

#include "form/DelegadoTabla.h"
#include "form/dialogs/Declaraciones.h"
#include "form/dialogs/OperacionesGrids.h"
#include "form/dialogs/TFmem2_5.h"
#include "form/dialogs/TFmem2_6.h"
#include "framework/Guarded.h"
#include "framework/TablaGrid.h"

#include <QAction>

#include <memory>

using namespace Declaraciones;

namespace {

std::unique_ptr<EditorDeclaracion> crearEditor(const Tabla &tabla, QWidget *formulario)
{
    // Chosen by identity: the Mateixes table gets TFmem2_5 and any other table gets TFmem2_6.
    if (&tabla == &Mateixes())
        return std::make_unique<TFmem2_5>(formulario);
    return std::make_unique<TFmem2_6>(formulario);
}

} // namespace

ReglasDeclaracion::ReglasDeclaracion(QWidget *formulario)
    : QObject(formulario)
    , m_formulario(formulario)
{
    for (const Tabla *tabla : {&Mateixes(), &Minimis()}) {
        const std::pair<const char *, void (ReglasDeclaracion::*)(const Tabla &)> acciones[] = {
            {"_nuevo", &ReglasDeclaracion::Nuevo},
            {"_eliminar", &ReglasDeclaracion::Eliminar},
            {"_editar", &ReglasDeclaracion::Editar},
        };
        for (const auto &[sufijo, accion] : acciones) {
            // An action the form lacks is skipped; the remaining actions are still bound.
            if (auto *a = formulario->findChild<QAction *>(tabla->nombre + QLatin1String(sufijo)))
                connect(a, &QAction::triggered, this,
                        [this, tabla, accion] { runGuarded(m_formulario, [&] { (this->*accion)(*tabla); }); });
        }
        if (TablaGrid *g = grid(*tabla)) {
            g->setItemDelegate(new DelegadoTabla(DelegadoTabla::estiloDe(tabla->nombre), g));
            // The cells draw their own lines.
            g->setShowGrid(false);
            connect(g, &QTableWidget::cellDoubleClicked, this,
                    [this, tabla] { runGuarded(m_formulario, [&] { Editar(*tabla); }); });
        }
    }
}

TablaGrid *ReglasDeclaracion::grid(const Tabla &tabla) const
{
    return m_formulario->findChild<TablaGrid *>(tabla.nombre);
}

void ReglasDeclaracion::Nuevo(const Tabla &tabla)
{
    TablaGrid &g = *grid(tabla);
    // While the first row's title is still empty, that row is reused. Otherwise one row is
    // appended before the last row is selected for the editor.
    if (!g.Cell(tabla.columnaTitulo, 1).isEmpty()) {
        g.SetRowCount(g.RowCount() + 1);
        OperacionesGrids::AjustarFilas(g);
    }
    g.SetRow(g.RowCount() - 1);
    crearEditor(tabla, m_formulario)->NuevaFila();
    // The editor leaves an empty row selected below the rows it added.
    const int ultima = g.RowCount() - 1;
    // The check ultima > 1 keeps the one row a table always has. For example, with 4 rows and an
    // empty title in row 3, the count drops to 3.
    if (ultima > 1 && g.Cell(tabla.columnaTitulo, ultima).isEmpty()) {
        g.SetRowCount(ultima);
        OperacionesGrids::AjustarFilas(g);
    }
    RecalcularTotales(m_formulario, tabla);
}

void ReglasDeclaracion::Eliminar(const Tabla &tabla)
{
    TablaGrid &g = *grid(tabla);
    const int fila = g.FilaSeleccionada();
    // With two rows and an empty title in row 1, there is no data to delete.
    if (fila && (g.RowCount() > 2 || !g.Cell(tabla.columnaTitulo, 1).isEmpty()))
        OperacionesGrids::BorrarFila(g, fila);
    RecalcularTotales(m_formulario, tabla);
}

void ReglasDeclaracion::Editar(const Tabla &tabla)
{
    const TablaGrid &g = *grid(tabla);
    const int fila = g.FilaSeleccionada();
    if (fila && !g.Cell(tabla.columnaTitulo, fila).isEmpty())
        crearEditor(tabla, m_formulario)->EditarFila();
    RecalcularTotales(m_formulario, tabla);
}

void ReglasDeclaracion::VaciarDeclaracion(TablaGrid &g)
{
    OperacionesGrids::VaciarGrid(g);
    // The totals are recomputed only for a grid whose name Buscar finds.
    if (const Tabla *tabla = Buscar(g.objectName()))
        RecalcularTotales(m_formulario, *tabla);
}
