#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh, empty program folder for one test; the program folder points back at the default
// when the test ends.
class TempProgramFolder
{
public:
    TempProgramFolder();
    ~TempProgramFolder();

    QString path() const { return m_dir.path(); }
    QString file(const QString &relative) const;
    // Creates a folder (with its parents) inside the program folder and returns its path.
    QString makeFolder(const QString &relative) const;

private:
    QTemporaryDir m_dir;
};

// What the file layer says of a file that cannot be opened for reading: its path and the system's
// reason (taken from Qt, as the system words it).
QString cannotOpenMessage(const QString &path);
