#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and atomic whole-file writes; both throw EAppError naming the file.
namespace FileIO {

QByteArray readAll(const QString &path);
// As above for a file that is read whole only up to a size: a larger file is refused unread.
QByteArray readAll(const QString &path, qint64 maxSize);

// Replaces the file only once every byte is written (QSaveFile), so a failure keeps the old file.
void writeAtomically(const QString &path, const QByteArray &bytes);

} // namespace FileIO
