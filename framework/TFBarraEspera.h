#pragma once

#include "framework/AnimacionEspera.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class PanelAnimacion;
class QFrame;
class QLabel;
class TAnimationThread;

// The small window shown while long work runs: a message and a bar in which a block sweeps back
// and forth. It has no parent, so that it stays enabled and readable while the main window it is
// centred on is disabled for the work.
class TFBarraEspera : public QWidget
{
    Q_OBJECT

public:
    // `principal`: the window to centre on (not owned), or none for the screen's centre.
    explicit TFBarraEspera(QWidget *principal = nullptr);
    ~TFBarraEspera() override;

    // Shows the window with the message, the bar animating.
    void Mostrar(const QString &texto);
    // Stops the animation and closes the window.
    void Ocultar();

    // Starts the animation over the panel (a fresh sweep from the left edge); one that was
    // running stops first.
    void IniciarAnimacion(PanelAnimacion *panel);
    // Stops the animation and waits for its thread to end, then repaints the panel without the
    // block, or hides it.
    void PararAnimacion(PanelAnimacion *panel, bool ocultar);

    bool Animando() const;
    QLabel *LabelEspera() const { return m_labelEspera; }
    PanelAnimacion *Panel1() const { return m_panel1; }

private:
    QPointer<QWidget> m_principal;
    QFrame *m_fondo;
    QLabel *m_labelEspera;
    PanelAnimacion *m_panel1;
    AnimacionEspera::Colores m_colores;
    std::unique_ptr<TAnimationThread> m_hilo;
};
