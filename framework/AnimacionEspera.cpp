/*
 * Computes the wait bar's frames without any widget. AvanzarFrame moves the block's edges one step
 * through its four phases, and DibujarFrame paints a state into a new image with PintarGradiente
 * on each half of the block. The caller keeps the Estado between frames and passes the same width
 * at each step.
 */
#include "framework/AnimacionEspera.h"

#include <QPainter>

#include <cmath>

namespace AnimacionEspera {

namespace {

// Rounds to the nearest whole number, halves to even (the default rounding mode).
int redondear(double valor)
{
    // std::nearbyint follows the current rounding mode, which by default rounds 2.5 to 2 and 3.5
    // to 4.
    return int(std::nearbyint(valor));
}

int canal(int desde, int hasta, int i, int franjas)
{
    // For example, from 0 to 255 at stripe 64 of 128, 127.5 rounds to 128.
    return redondear(desde + double(i) * (hasta - desde) / franjas);
}

} // namespace

void AvanzarFrame(Estado &estado, int ancho, int longitudBloque)
{
    // A width of 500 gives steps of 10 pixels; a width under 50 gives 0, which leaves the state
    // unchanged.
    const int paso = ancho / 50;
    int &L = estado.izquierda;
    int &R = estado.derecha;
    switch (estado.fase) {
    case 0:
        R += paso;
        // The left edge starts following only once the right edge passes longitudBloque, so the
        // block first grows to about that length and then travels.
        if (R > longitudBloque)
            L += paso;
        if (R > ancho) {
            R = ancho;
            estado.fase = 1;
        }
        break;
    case 1:
        L += paso;
        if (L >= R) {
            L = R;
            estado.fase = 2;
        }
        break;
    case 2:
        L -= paso;
        if (L < ancho - longitudBloque)
            R -= paso;
        if (L < 1) {
            L = 0;
            estado.fase = 3;
        }
        break;
    default:
        R -= paso;
        if (R <= 0) {
            R = 0;
            estado.fase = 0;
        }
        break;
    }
}

void PintarGradiente(QPainter &painter, const QRect &rect, const QColor &desde, const QColor &hasta, int franjas)
{
    const int ancho = rect.width();
    // Each stripe is one pixel wider than the exact share, so rounded starts leave no gaps. The
    // end is clamped to the rectangle's right edge.
    const int anchoFranja = ancho / franjas + 1;
    for (int i = 0; i < franjas; ++i) {
        const QColor color(canal(desde.red(), hasta.red(), i, franjas), canal(desde.green(), hasta.green(), i, franjas),
                           canal(desde.blue(), hasta.blue(), i, franjas));
        const int inicio = rect.left() + redondear(double(i) * ancho / franjas);
        const int fin = std::min(inicio + anchoFranja, rect.left() + ancho);
        if (fin > inicio)
            painter.fillRect(QRect(inicio, rect.top(), fin - inicio, rect.height()), color);
    }
}

QImage DibujarFrame(const Estado &estado, const QSize &tamano, const Colores &colores)
{
    QImage frame(tamano, QImage::Format_RGB32);
    frame.fill(colores.fondo);
    QPainter painter(&frame);
    const int medio = estado.izquierda + (estado.derecha - estado.izquierda) / 2;
    const QRect izquierda(estado.izquierda, 0, medio - estado.izquierda, tamano.height());
    const QRect derecha(medio, 0, estado.derecha - medio, tamano.height());
    // Phases 0 and 1 run from the outer colour at the edges to the inner colour in the middle;
    // phases 2 and 3 swap them.
    const bool haciaDerecha = estado.fase <= 1;
    const QColor &borde = haciaDerecha ? colores.exterior : colores.interior;
    const QColor &centro = haciaDerecha ? colores.interior : colores.exterior;
    PintarGradiente(painter, izquierda, borde, centro, kFranjas);
    PintarGradiente(painter, derecha, centro, borde, kFranjas);
    return frame;
}

} // namespace AnimacionEspera
