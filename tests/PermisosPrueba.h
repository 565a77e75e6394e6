#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

// Modes in the tests of files and folders that must be their owner's only.
namespace PermisosPrueba {

inline constexpr QFileDevice::Permissions kAjenos = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                                  | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// A file as an ordinary copy or download leaves it (0644), a folder as a build lays it out (0755).
inline void abiertoATodos(const QString &ruta)
{
    QFileDevice::Permissions permisos = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (QFileInfo(ruta).isDir())
        permisos |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(ruta, permisos)) << ruta.toStdString();
}

// Nobody but the owner may read, write or enter it; the owner may read and write it.
inline void esperarSoloPropietario(const QString &ruta)
{
    const QFileInfo info(ruta);
    ASSERT_TRUE(info.exists()) << ruta.toStdString();
    EXPECT_EQ(info.permissions() & kAjenos, QFileDevice::Permissions()) << ruta.toStdString();
    EXPECT_TRUE(info.permissions().testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) << ruta.toStdString();
}

} // namespace PermisosPrueba
