#pragma once

#include <QObject>

class QWidget;
class TablaGrid;
namespace Declaraciones {
struct Tabla;
}

// The declaration tables of the application form (mem2_5, other aid for the same expenses;
// mem2_6, de minimis aid), bound to the form's controls by their names: the add, delete and edit
// actions of their tool bars, the double click, the drawing of the cells and the totals. Each
// action knows its own table. It lives as a child of the form.
class ReglasDeclaracion : public QObject
{
    Q_OBJECT

public:
    explicit ReglasDeclaracion(QWidget *formulario);

    // Add rows through the table's editor; the empty row left after the last one is dropped.
    void Nuevo(const Declaraciones::Tabla &tabla);
    // Deletes the selected row without a question; the only row is emptied instead.
    void Eliminar(const Declaraciones::Tabla &tabla);
    // Edits the selected row when it holds data.
    void Editar(const Declaraciones::Tabla &tabla);

    // Back to one empty row, totals "0,00". A table that is no declaration is only emptied.
    void VaciarDeclaracion(TablaGrid &grid);

private:
    TablaGrid *grid(const Declaraciones::Tabla &tabla) const;

    QWidget *m_formulario;
};
