#pragma once

#include "framework/AnimacionEspera.h"

#include <QRect>
#include <QThread>

#include <atomic>

class PanelAnimacion;

// Draws the wait bar's frames on a thread of its own, one every 25 ms, into its own picture, and
// hands each to the panel. The panel must outlive the thread: its owner stops the thread (Parar,
// also on destruction) before it changes, hides or frees the panel.
class TAnimationThread : public QThread
{
    Q_OBJECT

public:
    // The block is a third of the panel wide; the frames cover `area`.
    TAnimationThread(PanelAnimacion *panel, const QRect &area, const AnimacionEspera::Colores &colores);
    ~TAnimationThread() override;

    // Tells the thread to stop and waits until it has ended.
    void Parar();

protected:
    void run() override;

private:
    PanelAnimacion *m_panel;
    QSize m_tamano;
    int m_longitudBloque;
    AnimacionEspera::Colores m_colores;
    std::atomic<bool> m_parar{false};
};
