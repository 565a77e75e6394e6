#include "framework/AnchoCampo.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

int AnchoParaTexto(const QLineEdit &campo, const QString &texto)
{
    QStyleOptionFrame marco;
    marco.initFrom(&campo);
    marco.lineWidth = campo.hasFrame() ? campo.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &marco, &campo) : 0;
    // The line edit keeps a margin of 2 pixels on each side of its text.
    const QMargins margenes = campo.textMargins() + campo.contentsMargins() + QMargins(2, 0, 2, 0);
    const int ancho = campo.fontMetrics().horizontalAdvance(texto) + margenes.left() + margenes.right();
    return campo.style()->sizeFromContents(QStyle::CT_LineEdit, &marco, QSize(ancho, campo.height()), &campo).width();
}
