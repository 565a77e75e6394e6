#include "core/FileIO.h"

#include "core/AppError.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace FileIO {

namespace {

QByteArray readOpened(QFile &file, const QString &path)
{
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EAppError(QStringLiteral("No es pot llegir el fitxer %1: %2").arg(path, file.errorString()));
    return bytes;
}

void open(QFile &file, const QString &path)
{
    if (!file.open(QIODevice::ReadOnly))
        throw EAppError(QStringLiteral("No es pot obrir el fitxer %1: %2").arg(path, file.errorString()));
}

[[noreturn]] void writeFailed(const QString &path, int systemError)
{
    throw EAppError(QStringLiteral("No es pot escriure el fitxer %1: %2").arg(path, reason(systemError)));
}

// A new file beside the one it replaces (the same name, a dot and six letters or digits), made
// for the owner only. It goes away unless it was put in the file's place. The system calls are
// used directly so that the error number of the call that failed is the one reported: a buffered
// write reports a full disk only later, when its own error is lost.
class Replacement
{
public:
    explicit Replacement(const QString &path)
        : m_path(path)
        , m_temporary(QFile::encodeName(path) + ".XXXXXX")
    {
        m_fd = ::mkostemp(m_temporary.data(), O_CLOEXEC);
        if (m_fd < 0)
            writeFailed(m_path, errno);
    }

    ~Replacement()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_committed)
            ::unlink(m_temporary.constData());
    }

    Replacement(const Replacement &) = delete;
    Replacement &operator=(const Replacement &) = delete;

    void write(const char *data, qint64 size)
    {
        while (size > 0) {
            const ssize_t written = ::write(m_fd, data, size_t(size));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                writeFailed(m_path, written < 0 ? errno : ENOSPC);
            data += written;
            size -= written;
        }
    }

    // The bytes reach the disk before the old file goes: a disk that fills while the system writes
    // them out fails here, not after the replacement.
    void commit()
    {
        if (::fsync(m_fd) != 0)
            writeFailed(m_path, errno);
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            writeFailed(m_path, errno);
        if (::rename(m_temporary.constData(), QFile::encodeName(m_path).constData()) != 0)
            writeFailed(m_path, errno);
        m_committed = true;
    }

private:
    QString m_path;
    QByteArray m_temporary;
    int m_fd = -1;
    bool m_committed = false;
};

} // namespace

QByteArray readAll(const QString &path)
{
    QFile file(path);
    open(file, path);
    return readOpened(file, path);
}

QByteArray readAll(const QString &path, qint64 maxSize)
{
    QFile file(path);
    open(file, path);
    if (file.size() > maxSize) {
        throw EAppError(QStringLiteral("El fitxer %1 és massa gran (%2 bytes) i no es llegeix: el màxim és de %3 MB.")
                            .arg(path).arg(file.size()).arg(maxSize / (1024 * 1024)));
    }
    return readOpened(file, path);
}

void writeAtomically(const QString &path, const QByteArray &bytes)
{
    Replacement file(path);
    file.write(bytes.constData(), bytes.size());
    file.commit();
}

void copyPrivately(const QString &from, const QString &to)
{
    constexpr qint64 kBlock = 1024 * 1024;
    QFile source(from);
    open(source, from);
    Replacement target(to);
    while (!source.atEnd()) {
        const QByteArray block = source.read(kBlock);
        if (source.error() != QFileDevice::NoError)
            throw EAppError(QStringLiteral("No es pot llegir el fitxer %1: %2").arg(from, source.errorString()));
        target.write(block.constData(), block.size());
    }
    target.commit();
}

QString reason(int systemError)
{
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("el disc és ple");
    case EFBIG:
        return QStringLiteral("el fitxer és més gran del que es pot escriure en aquest disc");
    case EROFS:
        return QStringLiteral("el disc només es pot llegir");
    case EACCES:
    case EPERM:
        return QStringLiteral("no hi ha permís per escriure-hi");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("la carpeta no existeix");
    case EISDIR:
        return QStringLiteral("hi ha una carpeta amb aquest nom");
    case EEXIST:
    case ENOTEMPTY:
        return QStringLiteral("ja hi ha una carpeta o un fitxer amb aquest nom");
    case EIO:
        return QStringLiteral("el disc no respon (error d'entrada i sortida)");
    case ENAMETOOLONG:
        return QStringLiteral("el nom és massa llarg");
    default:
        return QString::fromLocal8Bit(std::strerror(systemError));
    }
}

} // namespace FileIO
