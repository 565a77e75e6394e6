#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads, atomic whole-file writes and copies; all throw EAppError naming the file and
// the reason the system gave. Every file written or copied is its owner's only (0600), whatever
// the mode of the file it replaces or copies: the applicant's data is for the user who runs the
// program.
namespace FileIO {

QByteArray readAll(const QString &path);
// As above for a file that is read whole only up to a size: a larger file is refused unread.
QByteArray readAll(const QString &path, qint64 maxSize);

// Writes the bytes to a new file beside `path` and puts it in its place only once every byte is on
// disk, so a failure (a full disk, say) keeps the old file whole. A link at `path` is replaced by
// the file, never written through.
void writeAtomically(const QString &path, const QByteArray &bytes);

// Copies the file's bytes to `to` in the same way; the copy never carries the source's permissions.
void copyPrivately(const QString &from, const QString &to);

// Why writing a file or making a folder failed, in the words the user is told, from the system's
// error number: a full disk, a read-only disk, no permission, ...
QString reason(int systemError);

} // namespace FileIO
