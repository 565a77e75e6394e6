/*
 * Makes writes fail on demand in the test process and under real system limits. The process's own
 * write runs ahead of libc's. While a Disco lives, the shared Armado state, guarded by its mutex,
 * lets writes to matching paths through until a byte budget is spent, then fails them with a
 * chosen errno. enHijo instead forks, sets a file size limit or drops root rights in the child,
 * runs the operation there and sends back its EAppError message through a pipe.
 */
#include "EscrituraFallida.h"

#include "core/AppError.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Armado
{
    std::mutex mutex;
    bool activo = false;
    QByteArray fragmento;
    int numeroError = 0;
    qint64 restantes = 0;
};

Armado &armado()
{
    // Built on first call, so it is ready for any write, however early.
    static Armado a;
    return a;
}

QByteArray rutaDe(int fd)
{
    char enlace[64];
    std::snprintf(enlace, sizeof enlace, "/proc/self/fd/%d", fd);
    char ruta[4096];
    const ssize_t n = ::readlink(enlace, ruta, sizeof ruta);
    return n > 0 ? QByteArray(ruta, int(n)) : QByteArray();
}

// The raw system call, since calling write here would come back into the override below.
ssize_t escribirDeVeras(int fd, const void *datos, size_t n)
{
    return ::syscall(SYS_write, fd, datos, n);
}

} // namespace

// Every write(2) of the test program passes here (Qt's and the program's own), before libc's.
extern "C" ssize_t write(int fd, const void *datos, size_t n)
{
    Armado &a = armado();
    std::unique_lock bloqueo(a.mutex);
    // Descriptors 0 to 2 always pass, so the test's own output is never failed.
    if (!a.activo || fd <= 2 || !rutaDe(fd).contains(a.fragmento))
        return escribirDeVeras(fd, datos, n);
    if (a.restantes <= 0) {
        errno = a.numeroError;
        return -1;
    }
    // A write crossing the budget is cut short: with 100 bytes left, a 4096-byte write writes 100
    // and returns 100, and the next one fails.
    const size_t parte = std::min<size_t>(n, size_t(a.restantes));
    const ssize_t escritos = escribirDeVeras(fd, datos, parte);
    if (escritos > 0)
        a.restantes -= escritos;
    return escritos;
}

namespace EscrituraFallida {

Disco::Disco(const QString &fragmento, int numeroError, qint64 bytesPermitidos)
{
    Armado &a = armado();
    const std::lock_guard bloqueo(a.mutex);
    a.fragmento = QFile::encodeName(fragmento);
    a.numeroError = numeroError;
    a.restantes = bytesPermitidos;
    a.activo = true;
}

Disco::~Disco()
{
    Armado &a = armado();
    const std::lock_guard bloqueo(a.mutex);
    a.activo = false;
}

QString enHijo(Limite limite, const std::function<void()> &operacion)
{
    int tubo[2];
    if (::pipe(tubo) != 0)
        return QStringLiteral("pipe failed");
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::close(tubo[0]);
        bool preparado = true;
        if (limite == Limite::TamanyoFichero) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit tope{4096, 4096};
            preparado = ::setrlimit(RLIMIT_FSIZE, &tope) == 0;
        } else if (::geteuid() == 0) {
            // Group before user: once the user id is dropped, the process may no longer change its
            // group.
            preparado = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        }
        QByteArray mensaje = preparado ? QByteArray() : QByteArrayLiteral("the child could not take its limit");
        if (preparado) {
            try {
                operacion();
            } catch (const EAppError &error) {
                mensaje = error.message().toUtf8();
            }
        }
        // The raw call keeps the armed state that fork copied from the parent off the pipe; _exit
        // then skips the destructors and exit handlers inherited from the parent.
        escribirDeVeras(tubo[1], mensaje.constData(), size_t(mensaje.size()));
        ::_exit(0);
    }
    ::close(tubo[1]);
    QByteArray recibido;
    char bloque[4096];
    // Reads until end of file, which comes once the child has exited, because the parent closed
    // its own write end first.
    for (ssize_t n; (n = ::read(tubo[0], bloque, sizeof bloque)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        recibido.append(bloque, int(n));
    }
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    if (!WIFEXITED(estado))
        return QStringLiteral("the child died");
    return QString::fromUtf8(recibido);
}

} // namespace EscrituraFallida
