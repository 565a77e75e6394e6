#include "core/Procesos.h"

#include "core/AppError.h"

#include <QEventLoop>
#include <QProcess>

namespace Procesos {

namespace {

int g_esperas = 0;

class EsperaEnCurso
{
public:
    EsperaEnCurso() { ++g_esperas; }
    ~EsperaEnCurso() { --g_esperas; }
    EsperaEnCurso(const EsperaEnCurso &) = delete;
    EsperaEnCurso &operator=(const EsperaEnCurso &) = delete;
};

} // namespace

void EjecutarYEsperar(const QString &programa, const QStringList &parametros, const QString &carpeta,
                      Ventana ventana)
{
    const EsperaEnCurso espera;
    QProcess proceso;
    proceso.setProgram(programa);
    proceso.setArguments(parametros);
    if (!carpeta.isEmpty())
        proceso.setWorkingDirectory(carpeta);
    if (ventana == Ventana::Oculta) {
        proceso.setStandardOutputFile(QProcess::nullDevice());
        proceso.setStandardErrorFile(QProcess::nullDevice());
    } else {
        proceso.setProcessChannelMode(QProcess::ForwardedChannels);
    }
    proceso.setStandardInputFile(QProcess::nullDevice());

    QEventLoop bucle;
    QObject::connect(&proceso, &QProcess::finished, &bucle, &QEventLoop::quit);
    QObject::connect(&proceso, &QProcess::errorOccurred, &bucle, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart || proceso.state() == QProcess::NotRunning)
            bucle.quit();
    });
    proceso.start();
    if (proceso.state() != QProcess::NotRunning)
        bucle.exec();

    if (proceso.error() == QProcess::FailedToStart)
        throw EAppError(QStringLiteral("Error ejecutando comando."));
}

int EsperasEnCurso()
{
    return g_esperas;
}

} // namespace Procesos
