#pragma once

#include "core/xml/FicheroDatos.h"

#include <QStringList>

// The fields stored in an application file, in their order, each as "name=value".
inline QStringList camposGuardados(const FicheroDatos::TXMLSolicitudType &solicitud)
{
    QStringList campos;
    const FicheroDatos::TXMLCamposType lista = solicitud.Get_datos().Get_campos();
    for (int i = 0; i < lista.Count(); ++i)
        campos << lista.Get_campo(i).Get_nombre() + u'=' + lista.Get_campo(i).Get_valor();
    return campos;
}
