#pragma once

#include <QList>
#include <QString>

#include <utility>

class QWidget;

// The two declaration tables of the application form (other aid for the same expenses, de minimis
// aid): which column tells that a row holds data, and which total field sums which column.
namespace Declaraciones {

struct Tabla
{
    QString nombre;
    int columnaTitulo;
    // (amount column, total field)
    QList<std::pair<int, QString>> totales;
};

const Tabla &Mateixes(); // mem2_5
const Tabla &Minimis();  // mem2_6
// The declaration table of that name, or none.
const Tabla *Buscar(const QString &nombre);

// Writes the sums of the table's amount columns into its total fields of `formulario`. A cell
// that holds no amount is reported in an error box and leaves the totals as they were.
void RecalcularTotales(QWidget *formulario, const Tabla &tabla);

} // namespace Declaraciones
