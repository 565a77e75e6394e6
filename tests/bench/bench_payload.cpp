// bench_payload REPORT RUNS
// Builds the submission payload (the final document with the report REPORT attached and the data
// document, composed, compressed and encoded in memory) of a valid application in a program folder
// of its own made from the built one, RUNS times. Prints the median in seconds.
#include "core/AppError.h"
#include "core/ProgramFolder.h"
#include "core/xml/FicheroDatos.h"
#include "core/xml/XmlDocument.h"
#include "fakes/FakeEntornoSolicitud.h"
#include "fakes/ScriptedPrompt.h"
#include "form/SolicitudValida.h"
#include "form/TFMRQTCoop.h"
#include "shell/AlmacenSolicitudes.h"
#include "shell/PiezasPrograma.h"
#include "submission/UEnvioDatos.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// The application's name, also the name of its folder under Sol·licituds/.
const QString kNombre = QStringLiteral("bench");

// Copies only the passphrase setting file and the top-level template files, then points the
// program folder here.
void prepararCarpeta(const QString &carpeta)
{
    const QDir dist(QStringLiteral(TAVEX_DIST_DIR));
    QFile::copy(dist.filePath(QStringLiteral("passphrase.cfg")), QDir(carpeta).filePath(QStringLiteral("passphrase.cfg")));
    QDir(carpeta).mkpath(QStringLiteral("Plantillas"));
    const QDir plantillas(dist.filePath(QStringLiteral("Plantillas")));
    for (const QString &nombre : plantillas.entryList(QDir::Files))
        QFile::copy(plantillas.filePath(nombre), QDir(carpeta).filePath(QStringLiteral("Plantillas/") + nombre));
    QDir(carpeta).mkpath(QStringLiteral("Sol·licituds/") + kNombre);
    ProgramFolder::setPath(carpeta);
}

// A coded application, as the store makes it and the server's code leaves it.
void crearSolicitud()
{
    AlmacenSolicitudes::Crear(kNombre);
    const QString fichero = AlmacenSolicitudes::RutaFichero(kNombre);
    const QDomDocument documento = Xml::readEnciphered(fichero);
    // The same code that PrepararCarga receives in each run below.
    FicheroDatos::GetSolicitud(documento).Get_cabecera().Set_codigoVORIK(QStringLiteral("2019000123"));
    // Written back in the same enciphered form it was read in.
    Xml::writeEnciphered(documento, fichero);
}

int medir(const QString &informe, int veces)
{
    crearSolicitud();
    std::unique_ptr<TFMRQTCoop> formulario(CrearFMRQTCoop());
    formulario->show();
    formulario->AbrirSolicitud(kNombre);
    rellenarSolicitudValida(*formulario);
    const QString nombre = QFileInfo(informe).fileName();
    // The report goes into the application's own folder, and only its file name goes into the ruta
    // field.
    if (!QFile::copy(informe, formulario->CrearCarpetaSolicitud() + u'/' + nombre)) {
        std::fprintf(stderr, "cannot copy the report\n");
        return 1;
    }
    formulario->findChild<QLineEdit *>(QStringLiteral("ruta"))->setText(nombre);
    // Saved once before timing, so the runs measure only the building of the payload.
    formulario->GuardarSolicitud();

    QList<double> tiempos;
    qsizetype bytes = 0;
    // Only PrepararCarga is timed; bytes keeps the xml size of the last payload.
    for (int i = 0; i < veces; ++i) {
        QElapsedTimer reloj;
        reloj.start();
        const CargaEnvio carga = PrepararCarga(*formulario, QStringLiteral("2019000123"));
        tiempos << double(reloj.nsecsElapsed()) / 1e9;
        bytes = carga.xml.size();
    }
    std::sort(tiempos.begin(), tiempos.end());
    // The upper middle run for an even count, then the size in bytes.
    std::printf("%.3f %lld\n", tiempos.at(tiempos.size() / 2), static_cast<long long>(bytes));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Forced offscreen: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    // Program name, REPORT and RUNS.
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: bench_payload REPORT RUNS\n");
        return 2;
    }
    // Removed, with everything copied into it, when main returns.
    QTemporaryDir carpeta;
    prepararCarpeta(carpeta.path());
    InstalarPiezasPrograma();
    FakeEntornoSolicitud entorno;
    ScriptedPrompt prompt;
    try {
        return medir(args.at(1), args.at(2).toInt());
    } catch (const EAppError &error) {
        // Application errors are reported on stderr and end with 1.
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
}
