#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Starting outside programs (the Java tools, the checker) and waiting for them while the
// program's event loop keeps running, so windows repaint and timers fire during the wait.
namespace Procesos {

enum class Ventana {
    Oculta, // the program's output is discarded, but for the first line of its error output
    Normal, // the program's output goes to this program's own output
};

// How an outside program ended.
struct Resultado
{
    bool normal = true;  // it ended by itself (false: it crashed or was stopped)
    int codigo = 0;      // its exit code when it ended by itself
    QString primerError; // the first non-blank line of its error output (Ventana::Oculta only)
};

// The environment every outside program runs in: this program's, with a UTF-8 locale whatever the
// user's ("C" or "POSIX" under service managers, remote shells and minimal installs). The program
// passes names and paths in UTF-8, and a Java runtime under a non-UTF-8 locale would read each
// letter outside ASCII of them as "?". "C.UTF-8" exists on every glibc system.
inline constexpr const char *kLocaleUtf8 = "C.UTF-8";
QProcessEnvironment EntornoUtf8();

// The setting beside the programs that holds, on its first line, how many seconds an outside
// program may run; without it, or with no positive number in it, kLimiteSegundosPorDefecto. A
// longer time than a day is taken as a day.
inline constexpr const char *kFicheroLimite = "limit_eines.cfg";
inline constexpr int kLimiteSegundosPorDefecto = 600;
inline constexpr int kLimiteSegundosMaximo = 24 * 3600;
int LimiteSegundos();

// Whether a wait ends at the time limit above.
enum class Limite {
    Fichero, // a program still running at LimiteSegundos() is stopped
    Ninguno, // a window the user reads and closes: waited for until it ends
};

// Starts `programa` with its arguments in `carpeta` (the current folder when empty) and returns,
// when it has ended, how it ended: the caller judges that. No shell is involved: each argument reaches
// the program as it is, in UTF-8 (EntornoUtf8). Throws EAppError "Error ejecutando comando." when it cannot start.
// Unless `limite` is Ninguno, a program still running at the time limit is stopped (asked to end,
// then killed) and EAppError says so; the caller then treats its output as missing.
// User actions can run during the wait: callers disable what must not run meanwhile.
Resultado EjecutarYEsperar(const QString &programa, const QStringList &parametros, const QString &carpeta,
                      Ventana ventana, Limite limite = Limite::Fichero);

// How many waits of EjecutarYEsperar are running now; windows refuse to close while it is not 0,
// because the code waiting would go on with a window that no longer exists.
int EsperasEnCurso();

} // namespace Procesos
