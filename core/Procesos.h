#pragma once

#include <QString>
#include <QStringList>

// Starting outside programs (the Java tools, the checker) and waiting for them while the
// program's event loop keeps running, so windows repaint and timers fire during the wait.
namespace Procesos {

enum class Ventana {
    Oculta, // the program's output is discarded
    Normal, // the program's output goes to this program's own output
};

// Starts `programa` with its arguments in `carpeta` (the current folder when empty) and returns
// when it has ended; its exit code is not looked at. No shell is involved: each argument reaches
// the program as it is. Throws EAppError "Error ejecutando comando." when it cannot start.
// User actions can run during the wait: callers disable what must not run meanwhile.
void EjecutarYEsperar(const QString &programa, const QStringList &parametros, const QString &carpeta,
                      Ventana ventana);

// How many waits of EjecutarYEsperar are running now; windows refuse to close while it is not 0,
// because the code waiting would go on with a window that no longer exists.
int EsperasEnCurso();

} // namespace Procesos
