/*
 * Reads the form's line edits and its capital grid, found by object name, and writes the results
 * back into fields. A control the form lacks is skipped instead of failing.
 */
#include "form/SumasCampos.h"

#include "core/Fechas.h"
#include "form/Presupuesto.h"
#include "framework/TablaGrid.h"

#include <QLineEdit>
#include <QWidget>

namespace SumasCampos {

namespace {

QLineEdit *campo(QWidget *formulario, const QString &nombre)
{
    // Searches every descendant and returns nullptr when no line edit has that name.
    return formulario->findChild<QLineEdit *>(nombre);
}

} // namespace

void SumarCampos(QWidget *formulario, int n, const QString &prefijo, const QString &destino)
{
    QStringList sumandos;
    // Counts from 1 to n inclusive, so an n of 0 or less sums nothing.
    for (int i = 1; i <= n; ++i) {
        if (const QLineEdit *sumando = campo(formulario, prefijo + QString::number(i)))
            sumandos << sumando->text();
    }
    if (QLineEdit *total = campo(formulario, destino))
        total->setText(Presupuesto::Calcular(Presupuesto::Calculo::Suma, sumandos));
}

Amount::Cents SumaParticipaciones(QWidget *formulario)
{
    constexpr int kColumnaParticipacion = 3;
    const auto *grid = formulario->findChild<TablaGrid *>(QStringLiteral("GridCapital"));
    if (!grid)
        return 0;
    Amount::Cents suma = 0;
    // Row 0 holds the column headers, so the sum starts at row 1.
    for (int fila = 1; fila < grid->RowCount(); ++fila) {
        const QString celda = grid->Cell(kColumnaParticipacion, fila);
        if (!celda.isEmpty())
            suma += Amount::parse(celda);
    }
    // A negative sum is returned as 0.
    return suma > 0 ? suma : 0;
}

void CalcularDuracion(QWidget *formulario)
{
    QLineEdit *duracion = campo(formulario, QStringLiteral("projdurada"));
    if (!duracion)
        return;
    const QLineEdit *inicio = campo(formulario, QStringLiteral("dadgfini"));
    const QLineEdit *fin = campo(formulario, QStringLiteral("dadgffin"));
    // `AnyosEntreFechas` takes the end date first.
    if (inicio && fin && !inicio->text().isEmpty() && !fin->text().isEmpty())
        duracion->setText(AnyosEntreFechas(fin->text(), inicio->text()));
    else
        duracion->clear();
}

} // namespace SumasCampos
