/*
 * Maps the help names callers use to files in the program's Ajuda folder; existe checks the same
 * path ruta builds.
 */
#include "shell/Ayuda.h"

#include "core/ProgramFolder.h"

#include <QFileInfo>

namespace Ayuda {

QString ruta(const QString &nombre)
{
    QString file = QFileInfo(nombre).fileName();
    // Only the last path component is kept, so "x/ajuda3.RVF" becomes "ajuda3.html"; other endings
    // pass unchanged.
    if (file.endsWith(QStringLiteral(".rvf"), Qt::CaseInsensitive))
        file = file.left(file.size() - 4) + QStringLiteral(".html");
    return ProgramFolder::file(QStringLiteral("Ajuda/") + file);
}

bool existe(const QString &nombre)
{
    return QFileInfo(ruta(nombre)).isFile();
}

} // namespace Ayuda
