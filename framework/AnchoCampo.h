#pragma once

#include <QString>

class QLineEdit;

// The width of a line edit that shows the text whole in its font: the text, the margins the line
// edit keeps beside it and its frame. A field is given the width of the longest value it takes.
int AnchoParaTexto(const QLineEdit &campo, const QString &texto);
