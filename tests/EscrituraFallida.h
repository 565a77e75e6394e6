#pragma once

#include <QString>

#include <functional>

// Writes that fail as the system fails them, for the tests of what the user is told and what is
// kept when a write fails.
namespace EscrituraFallida {

// While it lives, every write(2) of this process into a file whose path holds `fragmento` lets
// `bytesPermitidos` bytes through in all and then fails with `numeroError` (ENOSPC: the disk
// fills on the way).
class Disco
{
public:
    Disco(const QString &fragmento, int numeroError, qint64 bytesPermitidos = 0);
    ~Disco();
    Disco(const Disco &) = delete;
    Disco &operator=(const Disco &) = delete;
};

// How the system really refuses: the operation runs in a child process, whose result (the
// message of the EAppError it threw, or "" when it threw none) comes back.
enum class Limite {
    TamanyoFichero, // no file may grow beyond 4 KiB (RLIMIT_FSIZE, with SIGXFSZ ignored)
    SinPermisos,    // an ordinary user's rights: as root, the child takes those of nobody
};
QString enHijo(Limite limite, const std::function<void()> &operacion);

} // namespace EscrituraFallida
