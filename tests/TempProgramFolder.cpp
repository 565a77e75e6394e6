#include "TempProgramFolder.h"

#include "core/ProgramFolder.h"

#include <QDir>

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
