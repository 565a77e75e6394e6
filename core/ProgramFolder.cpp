/*
 * Holds an optional override of the program folder in a function-local static. path() and file()
 * fall back to the executable's folder while that override is empty.
 */
#include "core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &overridden()
{
    static QString folder;
    return folder;
}
} // namespace

namespace ProgramFolder {

QString path()
{
    if (!overridden().isEmpty())
        return overridden();
    return QCoreApplication::applicationDirPath();
}

void setPath(const QString &folder)
{
    // An empty folder clears the override; a relative one is made absolute against the current
    // folder at the time of the call.
    overridden() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

QString file(const QString &relative)
{
    return QDir(path()).filePath(relative);
}

} // namespace ProgramFolder
