#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

class QPainter;

// The frames of the wait bar's animation: a coloured block that grows from the left edge, sweeps
// right, shrinks into the right edge, comes back the same way and starts again. Pure drawing, so
// that the animation thread can make frames on its own.
namespace AnimacionEspera {

constexpr int kIntervaloMs = 25;
constexpr int kFranjas = 128;

// Edges of the block in pixels from the drawing area's left, and the phase: 0 growing and moving
// right, 1 shrinking into the right edge, 2 growing and moving left, 3 shrinking into the left edge.
struct Estado
{
    int izquierda = 0;
    int derecha = 0;
    int fase = 0;

    bool operator==(const Estado &) const = default;
};

struct Colores
{
    QColor fondo;
    QColor exterior; // the block's edges
    QColor interior; // the block's middle
};

// One step of the block over an area `ancho` pixels wide (step: ancho div 50).
void AvanzarFrame(Estado &estado, int ancho, int longitudBloque);

// `franjas` vertical stripes from `desde` to `hasta` over the rectangle, each colour channel and
// each stripe's start rounded to the nearest whole number, halves to even.
void PintarGradiente(QPainter &painter, const QRect &rect, const QColor &desde, const QColor &hasta, int franjas);

// The picture of the whole drawing area for the state: background, and the block from its left
// to its right edge as two gradients meeting in its middle, outer to inner and back; moving left
// the other way round.
QImage DibujarFrame(const Estado &estado, const QSize &tamano, const Colores &colores);

} // namespace AnimacionEspera
