/*
 * Builds a fixed 350×66 frameless tool window that stays on top and holds a message label and an
 * animation panel, and drives the panel's animation from a TAnimationThread it owns. Mostrar sets
 * the colours and font, starts the thread and centres the window on the main window, or on the
 * primary screen's available area. Ocultar stops the thread and closes the window. The thread is
 * reset before a new one starts, before the panel is cleared and when the window is destroyed.
 */
#include "framework/TFBarraEspera.h"

#include "framework/PanelAnimacion.h"
#include "framework/TAnimationThread.h"
#include "framework/TColor.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>

namespace {

constexpr int kColorExterior = 16711680; // blue
constexpr int kColorInterior = 15780518; // light blue

} // namespace

TFBarraEspera::TFBarraEspera(QWidget *principal)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_principal(principal)
    , m_fondo(new QFrame(this))
    , m_labelEspera(new QLabel(m_fondo))
    , m_panel1(new PanelAnimacion(m_fondo))
{
    setObjectName(QStringLiteral("FBarraEspera"));
    // Showing the window does not take activation away from the window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Closing it does not count toward quitting the application when it is the last window.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(350, 66);

    m_fondo->setObjectName(QStringLiteral("fondo"));
    // The background frame covers the whole fixed client area.
    m_fondo->setGeometry(rect());
    m_fondo->setStyleSheet(QStringLiteral(
        "#fondo { border: 1px solid; border-color: palette(dark) palette(light) palette(light) palette(dark);"
        " background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 silver, stop: 0.5 palette(button), stop: 1 silver); }"));
    m_labelEspera->setObjectName(QStringLiteral("LabelEspera"));
    m_labelEspera->setGeometry(8, 8, 334, 20);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setGeometry(7, 36, 335, 20);
}

TFBarraEspera::~TFBarraEspera()
{
    // The thread draws on the panel: it ends before the panel goes.
    m_hilo.reset();
}

void TFBarraEspera::Mostrar(const QString &texto)
{
    // The first colour, the palette's button colour, becomes the panel's background (fondo), which
    // is used to clear it.
    m_colores = {palette().color(QPalette::Button), TColor::toQColor(kColorExterior), TColor::toQColor(kColorInterior)};
    QFont fuente(QStringLiteral("Arial"), 10);
    fuente.setBold(true);
    m_labelEspera->setFont(fuente);
    m_labelEspera->setText(texto);
    IniciarAnimacion(m_panel1);

    // Without a main window, or once the guarded pointer finds it destroyed, the window centres on
    // the primary screen's available area.
    const QRect sobre = m_principal ? m_principal->frameGeometry() : QApplication::primaryScreen()->availableGeometry();
    move(sobre.center() - rect().center());
    show();
    raise();
    // repaint paints at once, so the message appears even while the event loop is busy with the
    // work.
    repaint();
}

void TFBarraEspera::Ocultar()
{
    PararAnimacion(m_panel1, true);
    close();
}

void TFBarraEspera::IniciarAnimacion(PanelAnimacion *panel)
{
    // Ends any previous thread before the panel is cleared, so no old thread draws on it.
    m_hilo.reset();
    panel->setVisible(true);
    panel->SetColorFondo(m_colores.fondo);
    panel->BorrarFrame();
    // Lets the cleared panel paint before the new thread starts drawing on it.
    QCoreApplication::processEvents();
    m_hilo = std::make_unique<TAnimationThread>(panel, panel->RectanguloDibujo(), m_colores);
    m_hilo->start(QThread::TimeCriticalPriority);
    QCoreApplication::processEvents();
}

void TFBarraEspera::PararAnimacion(PanelAnimacion *panel, bool ocultar)
{
    m_hilo.reset();
    panel->BorrarFrame();
    // repaint, unlike update, shows the cleared panel at once.
    panel->repaint();
    if (ocultar)
        panel->hide();
    QCoreApplication::processEvents();
}

bool TFBarraEspera::Animando() const
{
    // False before the first start, after a stop and once the thread's run has returned.
    return m_hilo && m_hilo->isRunning();
}
