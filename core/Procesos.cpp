/*
 * Starts outside programs and keeps the caller waiting in a local event loop until they end, so
 * the rest of the program keeps handling events meanwhile. EjecutarYEsperar builds each process
 * with EntornoUtf8 and reads the time limit through LimiteSegundos. When the limit runs out it
 * asks the program to end and kills it kGraciaMs later. A scoped EsperaEnCurso raises the shared
 * counter g_esperas for the whole call, even one that throws, and EsperasEnCurso reports that
 * counter.
 */
#include "core/Procesos.h"

#include "core/AppError.h"
#include "core/ProgramFolder.h"

#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <algorithm>

namespace Procesos {

namespace {

// Number of EjecutarYEsperar calls that have started and not yet returned; a wait started from
// inside another wait's event loop adds one more.
int g_esperas = 0;

// How long a program that was asked to end may take to tidy up before it is killed.
constexpr int kGraciaMs = 5000;

// How much of a program's error output is kept: its first line is all that is reported.
constexpr qsizetype kMaxSalidaError = 64 * 1024;

// Skips blank and whitespace-only lines and returns the empty text when no line has content; e.g.
// output "\n  \nbad file" gives "bad file".
QString primeraLinea(const QByteArray &salida)
{
    for (const QByteArray &linea : salida.split('\n')) {
        const QString texto = QString::fromLocal8Bit(linea).trimmed();
        if (!texto.isEmpty())
            return texto;
    }
    return {};
}

// The destructor undoes the increment on every exit from EjecutarYEsperar, the throwing ones
// included; copying is deleted so one wait cannot be counted twice.
class EsperaEnCurso
{
public:
    EsperaEnCurso() { ++g_esperas; }
    ~EsperaEnCurso() { --g_esperas; }
    EsperaEnCurso(const EsperaEnCurso &) = delete;
    EsperaEnCurso &operator=(const EsperaEnCurso &) = delete;
};

} // namespace

QProcessEnvironment EntornoUtf8()
{
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(kLocaleUtf8));
    entorno.insert(QStringLiteral("LANG"), QString::fromLatin1(kLocaleUtf8));
    return entorno;
}

int LimiteSegundos()
{
    // Read on each call, so a changed setting applies to the next program started. Example: a
    // first line " 30 " gives 30, "0" or "abc" give 600, and 100000 gives 86400.
    QFile fichero(ProgramFolder::file(QString::fromLatin1(kFicheroLimite)));
    if (!fichero.open(QIODevice::ReadOnly))
        return kLimiteSegundosPorDefecto;
    bool numero = false;
    const int segundos = QString::fromUtf8(fichero.readLine()).trimmed().toInt(&numero);
    return numero && segundos > 0 ? std::min(segundos, kLimiteSegundosMaximo) : kLimiteSegundosPorDefecto;
}

Resultado EjecutarYEsperar(const QString &programa, const QStringList &parametros, const QString &carpeta,
                      Ventana ventana, Limite conLimite)
{
    const EsperaEnCurso espera;
    QProcess proceso;
    proceso.setProgram(programa);
    proceso.setArguments(parametros);
    proceso.setProcessEnvironment(EntornoUtf8());
    if (!carpeta.isEmpty())
        proceso.setWorkingDirectory(carpeta);
    QByteArray salidaError;
    if (ventana == Ventana::Oculta) {
        proceso.setStandardOutputFile(QProcess::nullDevice());
        // Read as it comes, so a talkative program never blocks on a full pipe.
        QObject::connect(&proceso, &QProcess::readyReadStandardError, [&] {
            const QByteArray trozo = proceso.readAllStandardError();
            // Taking left() of the remaining room caps the total at kMaxSalidaError. Once the
            // buffer is full, later chunks are still read, so the pipe keeps draining, but they
            // are dropped.
            salidaError += trozo.left(kMaxSalidaError - salidaError.size());
        });
    } else {
        proceso.setProcessChannelMode(QProcess::ForwardedChannels);
    }
    // A program that reads standard input gets end of file instead of waiting forever.
    proceso.setStandardInputFile(QProcess::nullDevice());

    QEventLoop bucle;
    QObject::connect(&proceso, &QProcess::finished, &bucle, &QEventLoop::quit);
    QObject::connect(&proceso, &QProcess::errorOccurred, &bucle, [&](QProcess::ProcessError error) {
        // Other errors, such as a crash or a read error, can arrive while the program still runs;
        // quitting only when it has stopped keeps the loop alive until finished arrives.
        if (error == QProcess::FailedToStart || proceso.state() == QProcess::NotRunning)
            bucle.quit();
    });

    const int segundos = LimiteSegundos();
    bool agotado = false;
    QTimer limite;
    limite.setSingleShot(true);
    QTimer gracia;
    gracia.setSingleShot(true);
    // agotado is set before the stop, because the stopped program also emits finished, and the
    // check after the loop must still report the time limit.
    QObject::connect(&limite, &QTimer::timeout, [&] {
        agotado = true;
        proceso.terminate();
        gracia.start(kGraciaMs);
    });
    QObject::connect(&gracia, &QTimer::timeout, &proceso, &QProcess::kill);

    proceso.start();
    // A start that has already failed leaves the process NotRunning, and exec() is skipped because
    // no signal would end the loop; a failure reported later quits the loop through errorOccurred.
    if (proceso.state() != QProcess::NotRunning) {
        if (conLimite == Limite::Fichero)
            limite.start(std::chrono::seconds(segundos));
        bucle.exec();
    }

    if (proceso.error() == QProcess::FailedToStart)
        throw EAppError(QStringLiteral("Error ejecutando comando."));
    if (agotado)
        throw EAppError(QStringLiteral("L'eina externa no ha acabat dins del temps permès (%1 s) i s'ha aturat. Torneu-ho a provar.").arg(segundos));
    // Picks up error output still buffered when the loop ended, within the same size cap.
    if (ventana == Ventana::Oculta)
        salidaError += proceso.readAllStandardError().left(kMaxSalidaError - salidaError.size());
    // exitCode only means something when normal is true; primerError stays empty under
    // Ventana::Normal, since salidaError is never filled then.
    return {proceso.exitStatus() == QProcess::NormalExit, proceso.exitCode(), primeraLinea(salidaError)};
}

int EsperasEnCurso()
{
    return g_esperas;
}

} // namespace Procesos
