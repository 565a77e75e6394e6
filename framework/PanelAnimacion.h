#pragma once

#include <QImage>
#include <QMutex>
#include <QWidget>

// The panel a wait bar's animation plays in: a background colour inside two bevels (outer
// lowered, inner raised) and, while the animation runs, its latest frame over the area inside
// them. The animation thread hands frames in; painting stays on the GUI thread.
class PanelAnimacion : public QWidget
{
    Q_OBJECT

public:
    explicit PanelAnimacion(QWidget *parent = nullptr);

    void SetColorFondo(const QColor &color);
    // The area the frames cover: the panel shrunk on every side by the bevels.
    QRect RectanguloDibujo() const;

    // Any thread: keeps the frame and asks the GUI thread to repaint.
    void MostrarFrame(const QImage &frame);
    // Forgets the last frame: the next paint shows the background only.
    void BorrarFrame();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fondo;
    mutable QMutex m_mutex;
    QImage m_frame; // guarded by m_mutex
};
