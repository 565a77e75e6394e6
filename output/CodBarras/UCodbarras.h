#pragma once

#include <QImage>
#include <QString>

// The barcode that identifies a submitted application, drawn into a picture: black bars one pixel
// per module and 30 pixels high, their top-left corner at (1, 1), on white, without the text
// written under them. The callers size the picture and make the text (program code, hyphen,
// submission code).

enum class Simbologia { Code128A };

// Remembers `texto` as the text of the last request, makes `imagen` a blank white picture of its
// own size and draws the Code 128 (code set A) symbol of the text into it: as much of it as the
// picture holds, a wider or taller symbol is cut at the picture's edge. Raises EAppError when the
// code set cannot encode the text.
void GenerarCodigoBarras(QImage &imagen, const QString &texto);

// Draws the symbol of the text of the last request over `imagen` as it stands, cut at its edge.
void DibujarCodigoBarras(QImage &imagen, Simbologia simbologia);

// The size of the smallest picture that holds the whole Code 128 (code set A) symbol of the text,
// the margin at its top and left included. Raises EAppError when the code set cannot encode it.
QSize TamanoCodigoBarras(const QString &texto);
