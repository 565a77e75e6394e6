#pragma once

#include <QImage>
#include <QString>

#include <optional>

// Reads a Code 128 (code set A) symbol back from a picture, apart from the program's encoder: the
// picture must be black bars on white, one pixel per module, standing from (1, 1) and 30 pixels
// high with white all around. Gives the text, or nothing (with the test failure saying why).
std::optional<QString> leerCode128A(const QImage &imagen);

// The picture in black and white only, each pixel by its lightness: for pictures that went through
// a lossy format on their way.
QImage enBlancoYNegro(const QImage &imagen);
