/*
 * Loops on its own thread, advancing the animation state and handing each drawn frame to the panel
 * until Parar sets the stop flag.
 */
#include "framework/TAnimationThread.h"

#include "framework/PanelAnimacion.h"

TAnimationThread::TAnimationThread(PanelAnimacion *panel, const QRect &area, const AnimacionEspera::Colores &colores)
    : m_panel(panel)
    , m_tamano(area.size())
    , m_longitudBloque(panel->width() / 3)
    , m_colores(colores)
{
}

TAnimationThread::~TAnimationThread()
{
    Parar();
}

void TAnimationThread::Parar()
{
    // The flag is only checked between frames, so wait() may block for up to one interval plus one
    // frame's drawing.
    m_parar = true;
    wait();
}

void TAnimationThread::run()
{
    AnimacionEspera::Estado estado;
    while (!m_parar) {
        AnimacionEspera::AvanzarFrame(estado, m_tamano.width(), m_longitudBloque);
        m_panel->MostrarFrame(AnimacionEspera::DibujarFrame(estado, m_tamano, m_colores));
        msleep(AnimacionEspera::kIntervaloMs);
    }
}
