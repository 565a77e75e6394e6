#include "framework/TFSolicitud.h"

#include "framework/TFBarraEspera.h"

void TFSolicitud::MostrarEspera(const QString &mensaje)
{
    OcultarEspera();
    m_ventanaEnEspera = window();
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
}
