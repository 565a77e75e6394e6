#include "core/Permisos.h"

#include "core/ProgramConstants.h"
#include "core/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

namespace Permisos {

namespace {

constexpr QFileDevice::Permissions kAjenos = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                           | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

const QStringList kCarpetasPropias = {ProgramConstants::GetRutaSolicitudes(), QStringLiteral("PDF/"),
                                     QStringLiteral("java/temporals/"), QStringLiteral("log/")};

} // namespace

void SoloPropietario()
{
    // The creation mask is inherited by the outside programs started later, so the converters'
    // files follow the same rule without each writer setting permissions of its own.
    ::umask(S_IRWXG | S_IRWXO);
}

void CerrarCarpetasPropias()
{
    for (const QString &carpeta : kCarpetasPropias) {
        const QString ruta = ProgramFolder::file(carpeta);
        const QFileInfo info(ruta);
        if (info.isDir() && (info.permissions() & kAjenos))
            QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

} // namespace Permisos
