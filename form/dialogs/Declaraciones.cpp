/*
 * Holds the two declaration tables as function-local statics, built once on first use and shared
 * by reference. Looks a table up by its grid name, and rewrites a table's total fields from its
 * column sums. RecalcularTotales computes every sum before writing any, so a cell that cannot be
 * summed leaves every total as it was and is reported in an error box.
 */
#include "form/dialogs/Declaraciones.h"

#include "core/AppError.h"
#include "core/Mensajes.h"
#include "form/dialogs/OperacionesGrids.h"
#include "framework/Prompt.h"
#include "framework/TablaGrid.h"

#include <QLineEdit>

namespace Declaraciones {

const Tabla &Mateixes()
{
    // Title column 2. Amount columns 4, 6, 7, 8 and 9 each feed their own total field.
    static const Tabla tabla{QStringLiteral("mem2_5"), 2,
                             {{4, QStringLiteral("mem2_5_11_4")},
                              {6, QStringLiteral("mem2_5_11_6")},
                              {7, QStringLiteral("mem2_5_11_7")},
                              {8, QStringLiteral("mem2_5_11_8")},
                              {9, QStringLiteral("mem2_5_11_9")}}};
    return tabla;
}

const Tabla &Minimis()
{
    static const Tabla tabla{QStringLiteral("mem2_6"), 1,
                             {{3, QStringLiteral("mem2_6_11_2")},
                              {4, QStringLiteral("mem2_6_11_3")},
                              {5, QStringLiteral("mem2_6_11_4")},
                              {6, QStringLiteral("mem2_6_11_5")}}};
    return tabla;
}

const Tabla *Buscar(const QString &nombre)
{
    // Only these two tables are searched, so any other grid name gives null.
    for (const Tabla *tabla : {&Mateixes(), &Minimis()}) {
        if (tabla->nombre == nombre)
            return tabla;
    }
    return nullptr;
}

void RecalcularTotales(QWidget *formulario, const Tabla &tabla)
{
    const auto *grid = formulario->findChild<TablaGrid *>(tabla.nombre);
    if (!grid)
        return;
    try {
        // Every sum first, so that a damaged cell changes no total.
        QList<std::pair<QLineEdit *, QString>> sumas;
        for (const auto &[columna, campo] : tabla.totales)
            sumas.append({formulario->findChild<QLineEdit *>(campo), OperacionesGrids::SumarColumna(*grid, columna)});
        for (const auto &[total, suma] : sumas) {
            if (total)
                total->setText(suma);
        }
    } catch (const EAppError &error) {
        // A cell of a tampered file: the number error by its code.
        Prompt::error(formulario, ObtenerMensaje(error.message(), QStringLiteral("cat")));
    }
}

} // namespace Declaraciones
