#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

// The program's hint window: white with a button-face strip down its left edge, bold Arial text,
// always wholly on screen and never taking the focus.
class TGraphicHintWindow : public QWidget
{
    Q_OBJECT

public:
    TGraphicHintWindow(const QFont &font, const QColor &background, bool strip);

    // Makes this kind of window show every tool tip of the application.
    static void instalarEnAplicacion();

    // Shows the text at a screen position for at most `duracionMs`.
    void ActivateHint(const QPoint &posicion, const QString &texto, int duracionMs = 10000);

    // Moves a hint rectangle inside the desktop: up or left when it reaches past the bottom or the
    // right edge, down or right when it starts above the top or left of the left edge.
    static QRect ColocarHint(QRect hint, const QRect &escritorio);

    QString texto() const { return m_texto; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_texto;
    QColor m_background;
    bool m_strip;
    class QTimer *m_timer;
};
