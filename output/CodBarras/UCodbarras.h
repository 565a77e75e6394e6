#pragma once

#include <QImage>
#include <QString>

// The barcode that identifies a submitted application, drawn into a picture: black bars one pixel
// per module and 30 pixels high, their top-left corner at (1, 1), on white, without the text
// written under them. The callers size the picture and make the text (program code, hyphen,
// submission code).

enum class Simbologia { Code128A };

// Remembers `texto` as the text of the last request, makes `imagen` a blank white picture of its
// own size and draws the Code 128 (code set A) symbol of the text into it. Raises EAppError when the
// code set cannot encode the text or the symbol does not fit in the picture.
void GenerarCodigoBarras(QImage &imagen, const QString &texto);

// Draws the symbol of the text of the last request over `imagen` as it stands.
void DibujarCodigoBarras(QImage &imagen, Simbologia simbologia);
