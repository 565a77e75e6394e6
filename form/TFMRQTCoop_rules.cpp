// The rules that run when the form's fields are entered, changed or left.
#include "form/TFMRQTCoop.h"

#include "form/Presupuesto.h"

#include <QLineEdit>

void TFMRQTCoop::SumarCampos(int n, const QString &prefijo, const QString &destino)
{
    auto *total = findChild<QLineEdit *>(destino);
    if (!total)
        return;
    QStringList textos;
    for (int i = 1; i <= n; ++i) {
        if (const auto *campo = findChild<QLineEdit *>(prefijo + QString::number(i)))
            textos << campo->text();
    }
    total->setText(Presupuesto::Calcular(Presupuesto::Calculo::Suma, textos));
}
