#include "output/CodBarras/UCodbarras.h"

#include "core/AppError.h"
#include "output/CodBarras/Code128A.h"

#include <QPainter>

#include <numeric>

namespace {

constexpr int kMargen = 1;
constexpr int kAltoBarras = 30;

// The text of the last request; it lives until the program ends.
QString &textoGuardado()
{
    static QString texto;
    return texto;
}

} // namespace

void GenerarCodigoBarras(QImage &imagen, const QString &texto)
{
    textoGuardado() = texto;
    imagen = QImage(imagen.size(), QImage::Format_RGB32);
    imagen.fill(Qt::white);
    DibujarCodigoBarras(imagen, Simbologia::Code128A);
}

void DibujarCodigoBarras(QImage &imagen, Simbologia simbologia)
{
    const QString &texto = textoGuardado();
    QList<int> anchos;
    switch (simbologia) {
    case Simbologia::Code128A:
        anchos = Code128A::Anchos(texto);
        break;
    }
    // A symbol cut at the picture's edge cannot be read: refuse it rather than print it.
    const int ancho = std::accumulate(anchos.cbegin(), anchos.cend(), 0);
    if (kMargen + ancho > imagen.width() || kMargen + kAltoBarras > imagen.height())
        throw EAppError(QStringLiteral("El codi de barres de \"%1\" fa %2 × %3 píxels i no cap en una imatge de %4 × %5.")
                            .arg(texto)
                            .arg(kMargen + ancho)
                            .arg(kMargen + kAltoBarras)
                            .arg(imagen.width())
                            .arg(imagen.height()));

    QPainter pintor(&imagen);
    int x = kMargen;
    for (qsizetype i = 0; i < anchos.size(); ++i) {
        if (i % 2 == 0)
            pintor.fillRect(x, kMargen, anchos[i], kAltoBarras, Qt::black);
        x += anchos[i];
    }
}
