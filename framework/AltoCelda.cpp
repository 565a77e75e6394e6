#include "framework/AltoCelda.h"

#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

#include <limits>

int AltoCelda(const QWidget *vista, const QString &texto, int ancho)
{
    // Item views keep this margin on each side of a cell's text, none above or below it.
    const int margen = vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1;
    const QRect espacio(0, 0, ancho - 2 * margen, std::numeric_limits<int>::max() / 2);
    return vista->fontMetrics().boundingRect(espacio, Qt::TextWordWrap, texto).height();
}
