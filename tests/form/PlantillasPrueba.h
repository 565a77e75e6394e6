#pragma once

#include "TempProgramFolder.h"
#include "core/Passphrase.h"
#include "core/TCrypto.h"

#include <QDir>

// The shipped page templates in the test's program folder, enciphered again with the tests'
// passphrase (the build enciphers them with the shipped one).
inline void instalarPlantillas(const TempProgramFolder &carpeta)
{
    const TCrypto enviada(Passphrase::load(QStringLiteral(TAVEX_DIST_DIR "/passphrase.cfg")));
    const TCrypto pruebas;
    const QDir plantillas(QStringLiteral(TAVEX_DIST_DIR "/Plantillas"));
    carpeta.makeFolder(QStringLiteral("Plantillas"));
    for (const QString &nombre : plantillas.entryList({QStringLiteral("*.bd")}, QDir::Files))
        pruebas.EncriptarStreamAFichero(enviada.DesencriptarFicheroStream(plantillas.filePath(nombre)),
                                        carpeta.file(QStringLiteral("Plantillas/") + nombre));
}
