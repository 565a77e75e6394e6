/*
 * Installs itself as the registry while it lives and registers a Java runtime's home.
 */
#include "fakes/FakeRegistro.h"

#include <QDir>
#include <QFileInfo>

FakeRegistro::FakeRegistro()
{
    Registro::instalar(this);
}

FakeRegistro::~FakeRegistro()
{
    Registro::instalar(nullptr);
}

void FakeRegistro::RegistrarJava(const QString &java)
{
    // Links are resolved first, so /opt/jdk/bin/java gives the home /opt/jdk.
    QDir home = QFileInfo(QFileInfo(java).canonicalFilePath()).dir();
    home.cdUp();
    PonerValor(ClaveRaiz::HKEY_LOCAL_MACHINE, QStringLiteral("\\SOFTWARE\\JavaSoft\\Java Runtime Environment\\17"),
               QStringLiteral("JavaHome"), home.absolutePath());
}
