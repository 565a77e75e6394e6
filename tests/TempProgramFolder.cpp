/*
 * Points the program folder at a new temporary directory for the object's life and back to an
 * empty path when it goes; the paths it returns lie inside that directory.
 */
#include "TempProgramFolder.h"

#include "core/ProgramFolder.h"

#include <QDir>
#include <QFile>

TempProgramFolder::TempProgramFolder()
{
    ProgramFolder::setPath(m_dir.path());
}

TempProgramFolder::~TempProgramFolder()
{
    ProgramFolder::setPath(QString());
}

QString TempProgramFolder::file(const QString &relative) const
{
    return QDir(m_dir.path()).filePath(relative);
}

QString TempProgramFolder::makeFolder(const QString &relative) const
{
    QDir(m_dir.path()).mkpath(relative);
    return file(relative);
}

QString cannotOpenMessage(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QStringLiteral("No es pot obrir el fitxer %1: %2").arg(path, file.errorString());
}
