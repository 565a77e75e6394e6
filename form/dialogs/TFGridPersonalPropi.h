#pragma once

#include "form/dialogs/EditorFila.h"

// The row editor of the own staff table: person, post, hours and cost per hour; the amount is
// their product, computed and locked. Rows carry an empty key.
class TFGridPersonalPropi : public EditorFila
{
    Q_OBJECT

public:
    explicit TFGridPersonalPropi(QWidget *parent = nullptr);

    // Its fields and the table columns they fill.
    static std::vector<CampoFila> Campos();
    // EditorFila's longest texts per column, and the amount's: the product of the largest hours
    // and cost per hour.
    static QStringList ValoresMasLargos();

    // Hours times cost per hour as an amount text; "0,00" unless both hold an amount. Raises
    // EAppError kImporteDemasiadoGrande when the product is beyond the largest amount.
    static QString CalcularImporte(const QString &horas, const QString &costeHora);
    static inline const QString kImporteDemasiadoGrande = QStringLiteral(
        "L'import (hores dedicades per cost per hora) és massa gran. Reviseu les hores i el cost per hora.");
};
