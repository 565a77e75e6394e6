#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads, atomic whole-file writes and copies; all throw EAppError naming the file. Every
// file written or copied is its owner's only (0600), whatever the mode of the file it replaces or
// copies: the applicant's data is for the user who runs the program.
namespace FileIO {

QByteArray readAll(const QString &path);
// As above for a file that is read whole only up to a size: a larger file is refused unread.
QByteArray readAll(const QString &path, qint64 maxSize);

// Replaces the file only once every byte is written (QSaveFile), so a failure keeps the old file.
void writeAtomically(const QString &path, const QByteArray &bytes);

// Copies the file's bytes to `to`, replacing a file of that name only once every byte is written;
// the copy never carries the source's permissions.
void copyPrivately(const QString &from, const QString &to);

} // namespace FileIO
