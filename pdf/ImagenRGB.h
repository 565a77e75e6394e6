#pragma once

#include <QByteArray>

// A picture handed to the PDF engine: rows of 8-bit red, green and blue samples, top row first,
// no padding. The engine stays free of the GUI module; callers convert their images to this.
struct ImagenRGB
{
    int ancho = 0;
    int alto = 0;
    QByteArray rgb; // ancho * alto * 3 bytes
};
