#include "framework/TFSolicitud.h"

#include "framework/TFBarraEspera.h"

void TFSolicitud::MostrarEspera(const QString &mensaje)
{
    OcultarEspera();
    m_ventanaEnEspera = window();
    // Disabling the window takes the focus from it: once enabled again, an activation would give
    // the focus to the first control of the window, in whichever application was opened first.
    m_focoEnEspera = m_ventanaEnEspera->focusWidget();
    m_ventanaEnEspera->setEnabled(false);
    m_formEspera = std::make_unique<TFBarraEspera>(m_ventanaEnEspera);
    m_formEspera->Mostrar(mensaje);
}

void TFSolicitud::OcultarEspera()
{
    if (m_formEspera) {
        m_formEspera->Ocultar();
        m_formEspera.reset();
    }
    QWidget *ventana = m_ventanaEnEspera ? m_ventanaEnEspera.data() : window();
    m_ventanaEnEspera.clear();
    ventana->setEnabled(true);
    if (const QPointer<QWidget> foco = std::exchange(m_focoEnEspera, nullptr); foco && foco->isVisible())
        foco->setFocus(Qt::OtherFocusReason);
}
