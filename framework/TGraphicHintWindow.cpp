/*
 * Shows tool tips in a frameless, top-level window that never takes the focus, and sends the
 * application's tool-tip events to it. instalarEnAplicacion installs a HintFilter on qApp; for
 * each ToolTip event on a widget with a non-empty tool tip, the filter hands the global position
 * and text to ActivateHint on its one window. ActivateHint sizes the window to the wrapped text
 * and keeps it inside the screen under the point through ColocarHint. It then shows the window and
 * starts a single-shot timer whose timeout hides it, and paintEvent draws the background, the
 * optional strip, the border and the text.
 */
#include "framework/TGraphicHintWindow.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace {

// Pixel sizes: text starts 2 pixels past the 18-pixel strip, and the window adds 20 to the width
// and 14 to the height of the measured text.
constexpr int kStripWidth = 18;
constexpr int kTextLeft = 20;
constexpr int kExtraWidth = 20;
constexpr int kExtraHeight = 14;

QFont hintFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    return font;
}

// Shows the application's tool tips in the program's own hint window.
class HintFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        // Returning false leaves the event to Qt, so a widget without a tool tip gets no window.
        if (!widget || widget->toolTip().isEmpty())
            return false;
        m_window.ActivateHint(static_cast<QHelpEvent *>(event)->globalPos(), widget->toolTip());
        // Consuming the event keeps Qt's own tool tip from showing as well.
        return true;
    }

private:
    // Each filter owns one window, and a new hint reuses it.
    TGraphicHintWindow m_window{hintFont(), Qt::white, true};
};

} // namespace

TGraphicHintWindow::TGraphicHintWindow(const QFont &font, const QColor &background, bool strip)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_background(background)
    , m_strip(strip)
    , m_timer(new QTimer(this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFont(font);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &QWidget::hide);
}

void TGraphicHintWindow::instalarEnAplicacion()
{
    qApp->installEventFilter(new HintFilter(qApp));
}

void TGraphicHintWindow::ActivateHint(const QPoint &posicion, const QString &texto, int duracionMs)
{
    m_texto = texto;
    // The text is wrapped at 400 pixels with the same leading space paintEvent draws; for example,
    // text measuring 250 by 16 gives a 290 by 30 window.
    const QRect textRect = fontMetrics().boundingRect(QRect(0, 0, 400, 1000), Qt::TextWordWrap, QLatin1Char(' ') + texto);
    QRect hint(posicion, QSize(textRect.width() + kTextLeft + kExtraWidth, textRect.height() + kExtraHeight));
    if (const QScreen *screen = QGuiApplication::screenAt(posicion))
        hint = ColocarHint(hint, screen->availableGeometry());
    setGeometry(hint);
    show();
    raise();
    update();
    // Restarting the timer gives each new hint its full time.
    m_timer->start(duracionMs);
}

QRect TGraphicHintWindow::ColocarHint(QRect hint, const QRect &escritorio)
{
    // Bottom and right are checked before top and left, so a hint taller or wider than the desktop
    // ends at its top or left edge.
    if (hint.bottom() > escritorio.bottom())
        hint.moveBottom(escritorio.bottom());
    if (hint.top() < escritorio.top())
        hint.moveTop(escritorio.top());
    if (hint.right() > escritorio.right())
        hint.moveRight(escritorio.right());
    if (hint.left() < escritorio.left())
        hint.moveLeft(escritorio.left());
    return hint;
}

void TGraphicHintWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    if (m_strip)
        painter.fillRect(QRect(0, 0, kStripWidth, height()), palette().color(QPalette::Button));
    painter.setPen(Qt::black);
    // Shrinking by one keeps the right and bottom lines inside the widget, since a drawn rectangle
    // covers one pixel more than its size.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect textArea = rect().adjusted(m_strip ? kTextLeft : 4, 0, -4, 0);
    painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, QLatin1Char(' ') + m_texto);
}
