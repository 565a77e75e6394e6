#include "output/CodBarras/UCodbarras.h"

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
    QList<int> anchos;
    switch (simbologia) {
    case Simbologia::Code128A:
        anchos = Code128A::Anchos(textoGuardado());
        break;
    }
    if (imagen.isNull())
        return;
    // The painter clips at the picture's edge: what does not fit is left out, as on any canvas.
    QPainter pintor(&imagen);
    int x = kMargen;
    for (qsizetype i = 0; i < anchos.size(); ++i) {
        if (i % 2 == 0)
            pintor.fillRect(x, kMargen, anchos[i], kAltoBarras, Qt::black);
        x += anchos[i];
    }
}

QSize TamanoCodigoBarras(const QString &texto)
{
    const QList<int> anchos = Code128A::Anchos(texto);
    return QSize(kMargen + std::accumulate(anchos.cbegin(), anchos.cend(), 0), kMargen + kAltoBarras);
}
