#pragma once

#include "CamposGuardados.h"
#include "EscritorioPrueba.h"
#include "core/xml/FicheroDatos.h"
#include "core/xml/XmlDocument.h"
#include "shell/AlmacenSolicitudes.h"

#include <QDateTime>
#include <QFileInfo>

// "Fitxer", "Desa" typed in the main window of the test, and the wait until the application of the
// store is written again; then its saved fields, each as "name=value".
inline QStringList desarSolicitud(const QString &nombre)
{
    const QString ruta = AlmacenSolicitudes::RutaFichero(nombre);
    const QDateTime antes = QFileInfo(ruta).lastModified();
    EscritorioPrueba::xdotool({"key", "alt+f"});
    QTest::qWait(500); // the menu opens
    EscritorioPrueba::xdotool({"key", "d"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(ruta).lastModified() != antes; }, 30000)) << "the application was not saved";
    return camposGuardados(FicheroDatos::GetSolicitud(Xml::readEnciphered(ruta)));
}
