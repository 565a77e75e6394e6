#pragma once

#include <QString>

class QWidget;

// The height a text needs in a cell of a table or of its header drawn by `vista`: wrapped at its
// words within the cell's width less the margins the style gives its sides, in the view's font.
int AltoCelda(const QWidget *vista, const QString &texto, int ancho);
