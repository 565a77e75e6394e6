#pragma once

#include "form/dialogs/EditorFila.h"

#include <QPointer>

#include <vector>

class TablaGrid;
namespace Declaraciones {
struct Tabla;
}

// The row editor of a declaration table (other aid for the same expenses, de minimis aid). Unlike
// the cost editors it writes the accepted row itself into the row its owner form selected in the
// table, refreshes the form's totals of that table and, in add mode, appends and selects the next
// empty row, so that every further row goes below. Its owner must be the form that holds the
// table: owned by anything else it empties its fields on Accept and writes nothing.
//
// Both editors have a request date `datasol` and a grant date `datacon`; the granted amounts are
// required only once a grant date is given.
class EditorDeclaracion : public EditorFila
{
    Q_OBJECT

public:
    // Adds rows from the table's current row on until the user cancels. Always false: no row was
    // modified.
    bool NuevaFila();
    // Modifies the table's current row. True when a row was accepted.
    bool EditarFila();

    bool ComprobarObligatorios() override;

    // EditorFila's longest texts per column, and a date (dd/mm/yyyy) in wide digits for the two
    // date columns.
    static QStringList ValoresMasLargos(const std::vector<CampoFila> &campos);

protected:
    struct Obligatorio
    {
        const char *campo;
        bool conConcesion; // required only while `datacon` holds a date
    };

    EditorDeclaracion(QWidget *owner, const Declaraciones::Tabla &tabla, const QString &grupo,
                      std::vector<CampoFila> campos, std::vector<Obligatorio> obligatorios);

    // The date text rewritten as dd/mm/yyyy; an empty message when accepted, else the refusal.
    virtual QString comprobarFecha(QString &fecha) const = 0;

private:
    void salidaFecha(TKWEditEx &campo);
    void escribirFila(const QStringList &fila);

    const Declaraciones::Tabla &m_tabla;
    std::vector<Obligatorio> m_obligatorios;
    QPointer<TablaGrid> m_grid;
};
