#include "framework/PanelAnimacion.h"

#include <QMutexLocker>
#include <QPainter>
#include <qdrawutil.h>

namespace {

constexpr int kBisel = 1;

} // namespace

PanelAnimacion::PanelAnimacion(QWidget *parent)
    : QWidget(parent)
    , m_fondo(palette().color(QPalette::Button))
{
    // Every pixel is painted here: nothing to clear first, nothing to flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PanelAnimacion::SetColorFondo(const QColor &color)
{
    m_fondo = color;
    update();
}

QRect PanelAnimacion::RectanguloDibujo() const
{
    const int margen = kBisel + 1;
    return rect().adjusted(margen, margen, -margen, -margen);
}

void PanelAnimacion::MostrarFrame(const QImage &frame)
{
    {
        QMutexLocker lock(&m_mutex);
        m_frame = frame;
    }
    // Posted to the panel's own thread; dropped if the panel is gone by then.
    QMetaObject::invokeMethod(this, [this] { update(); }, Qt::QueuedConnection);
}

void PanelAnimacion::BorrarFrame()
{
    QMutexLocker lock(&m_mutex);
    m_frame = QImage();
}

void PanelAnimacion::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_fondo);
    const QPalette colores = palette();
    qDrawShadePanel(&painter, rect(), colores, true, kBisel);
    qDrawShadePanel(&painter, rect().adjusted(kBisel, kBisel, -kBisel, -kBisel), colores, false, kBisel);
    QMutexLocker lock(&m_mutex);
    if (!m_frame.isNull())
        painter.drawImage(RectanguloDibujo().topLeft(), m_frame);
}
