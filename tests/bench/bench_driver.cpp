// bench_driver draft JAVA RUNS | open ROWS RUNS
// Measures, in a program folder of its own made from the built one, the draft PDF of a full
// application (the printable document and its conversion by the converter tools of the built
// program folder) and the opening of an application whose table holds ROWS rows, beside the saving
// of that application. Prints the median of the runs in seconds.
#include "GridRows.h"
#include "core/AppError.h"
#include "core/ProgramFolder.h"
#include "fakes/FakeEntornoSolicitud.h"
#include "fakes/ScriptedPrompt.h"
#include "form/SolicitudValida.h"
#include "form/TFMRQTCoop.h"
#include "framework/TCheckBoxEx.h"
#include "output/TXMLVEXDOC.h"
#include "shell/AlmacenSolicitudes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// The one application each benchmark creates, in Sol·licituds/bench of the copied folder.
const QString kNombre = QStringLiteral("bench");

// Only the folder's top-level files are copied; subfolders are not followed.
void copiarCarpeta(const QDir &origen, const QString &destino)
{
    QDir().mkpath(destino);
    for (const QString &nombre : origen.entryList(QDir::Files))
        QFile::copy(origen.filePath(nombre), QDir(destino).filePath(nombre));
}

// The built program folder's settings, lists and page templates; an empty store.
void prepararCarpeta(const QString &carpeta)
{
    const QDir dist(QStringLiteral(TAVEX_DIST_DIR));
    for (const QString &nombre : {QStringLiteral("passphrase.cfg"), QStringLiteral("conf.bd")})
        QFile::copy(dist.filePath(nombre), QDir(carpeta).filePath(nombre));
    for (const QString &sub : {QStringLiteral("Llistats"), QStringLiteral("Plantillas")})
        copiarCarpeta(QDir(dist.filePath(sub)), QDir(carpeta).filePath(sub));
    QDir(carpeta).mkpath(QStringLiteral("Sol·licituds/") + kNombre);
    QDir(carpeta).mkpath(QStringLiteral("PDF"));
    // Set last, so every later step reads and writes in this copy rather than in the built folder.
    ProgramFolder::setPath(carpeta);
}

void crearSolicitud()
{
    AlmacenSolicitudes::Crear(kNombre);
}

std::unique_ptr<TFMRQTCoop> abrir()
{
    // The returned pointer owns the form, which is shown before the application opens in it.
    std::unique_ptr<TFMRQTCoop> formulario(CrearFMRQTCoop());
    formulario->show();
    formulario->AbrirSolicitud(kNombre);
    return formulario;
}

GridRows filas(int cuantas)
{
    GridRows resultado;
    for (int i = 0; i < cuantas; ++i)
        resultado << QStringList{QStringLiteral("Màquina %1").arg(i + 1), QString(), QStringLiteral("1"), QStringLiteral("1.000,00")};
    return resultado;
}

double segundos(const std::function<void()> &paso)
{
    QElapsedTimer reloj;
    reloj.start();
    paso();
    // Elapsed nanoseconds of the step, turned into seconds.
    return double(reloj.nsecsElapsed()) / 1e9;
}

double mediana(QList<double> valores)
{
    std::sort(valores.begin(), valores.end());
    // An even count gives the upper middle: {1, 2, 3, 4} gives index 2, value 3; no runs give 0.
    return valores.isEmpty() ? 0.0 : valores.at(valores.size() / 2);
}

// Every page of the document, with a few rows in the tables it prints.
void rellenarCompleta(TFMRQTCoop &formulario)
{
    rellenarSolicitudValida(formulario);
    // Kept true while the pages are ticked and the table filled; the guard sets it back to false
    // on leaving, whether by return or by exception.
    CargandoSolicitud = true;
    const auto cargada = qScopeGuard([] { CargandoSolicitud = false; });
    for (const QString &pagina : {QStringLiteral("sol2"), QStringLiteral("sol4"), QStringLiteral("sol4_2")})
        formulario.findChild<TCheckBoxEx *>(pagina)->setChecked(true);
    fillGrid(*formulario.findChild<TablaGrid *>(QStringLiteral("dam")), filas(12));
}

// Fills the application once; each run then times building the document and converting it into
// PDF/Esborrany_bench.pdf, with the converter's warnings going to stderr.
int borrador(const QString &java, int veces)
{
    crearSolicitud();
    const std::unique_ptr<TFMRQTCoop> formulario = abrir();
    rellenarCompleta(*formulario);
    const QString salida = ProgramFolder::file(QStringLiteral("PDF/Esborrany_") + kNombre + QStringLiteral(".pdf"));
    QList<double> tiempos;
    for (int i = 0; i < veces; ++i) {
        tiempos << segundos([&] {
            formulario->GenerarVEXDOC(true, QString())
                ->convertirPDF(java, QStringLiteral(TAVEX_DIST_DIR "/java"), salida, QString(), [](const QString &aviso) {
                    std::fprintf(stderr, "%s\n", qPrintable(aviso));
                });
        });
    }
    std::printf("%.3f\n", mediana(tiempos));
    return 0;
}

// Each save run writes the same filled form. That form is destroyed before the open runs, so each
// opening starts from a new form and the saved file.
int abrirGrande(int filasTabla, int veces)
{
    crearSolicitud();
    QList<double> guardar;
    {
        const std::unique_ptr<TFMRQTCoop> formulario = abrir();
        fillGrid(*formulario->findChild<TablaGrid *>(QStringLiteral("dam")), filas(filasTabla));
        for (int i = 0; i < veces; ++i)
            guardar << segundos([&] { formulario->GuardarSolicitud(); });
    }
    QList<double> abrirTiempos;
    for (int i = 0; i < veces; ++i) {
        std::unique_ptr<TFMRQTCoop> formulario(CrearFMRQTCoop());
        formulario->show();
        abrirTiempos << segundos([&] { formulario->AbrirSolicitud(kNombre); });
        // RowCount also counts the heading row, hence filasTabla + 1; a short table ends the
        // benchmark with 1.
        if (formulario->findChild<TablaGrid *>(QStringLiteral("dam"))->RowCount() != filasTabla + 1) {
            std::fprintf(stderr, "the table did not open whole\n");
            return 1;
        }
    }
    // Open median first, then save median.
    std::printf("%.3f %.3f\n", mediana(abrirTiempos), mediana(guardar));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Forced offscreen: the driver needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    // The temporary folder and everything in it are removed when main returns.
    QTemporaryDir carpeta;
    prepararCarpeta(carpeta.path());
    FakeEntornoSolicitud entorno;
    ScriptedPrompt prompt;
    try {
        // Four arguments, counting the program's name; a count that is not a number reads as 0.
        if (args.size() == 4 && args.at(1) == QStringLiteral("draft"))
            return borrador(args.at(2), args.at(3).toInt());
        if (args.size() == 4 && args.at(1) == QStringLiteral("open"))
            return abrirGrande(args.at(2).toInt(), args.at(3).toInt());
    } catch (const EAppError &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    std::fprintf(stderr, "usage: bench_driver draft JAVA RUNS | open ROWS RUNS\n");
    return 2;
}
