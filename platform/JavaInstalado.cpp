/*
 * Finds a Java runtime by running each candidate program with its settings listing and reading its
 * home folder and versions from the reply. The first candidate that is executable and reports both
 * a home and a version wins; later candidates are not run. A compiler in the home's bin folder
 * marks the runtime as a development kit.
 */
#include "platform/JavaInstalado.h"

#include "core/Procesos.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Long enough for a cold start of the runtime on a slow machine.
constexpr int kEsperaMs = 30000;

// The runtime's "-XshowSettings:properties" listing: "    name = value" lines on its error output.
QMap<QString, QString> propiedades(const QString &java)
{
    QProcess proceso;
    proceso.setProgram(java);
    proceso.setArguments({QStringLiteral("-XshowSettings:properties"), QStringLiteral("-version")});
    proceso.setProcessEnvironment(Procesos::EntornoUtf8());
    // The child reads from the null device, so it gets end of input at once instead of the
    // caller's input.
    proceso.setStandardInputFile(QProcess::nullDevice());
    proceso.start();
    if (!proceso.waitForFinished(kEsperaMs)) {
        // Killed, then waited for so the process is reaped; the empty map makes buscar skip this
        // candidate, since java.home is missing.
        proceso.kill();
        proceso.waitForFinished();
        return {};
    }
    QMap<QString, QString> resultado;
    // The newline keeps the last line of the error output apart from the first line of the normal
    // output.
    const QString salida = QString::fromUtf8(proceso.readAllStandardError() + '\n' + proceso.readAllStandardOutput());
    for (const QString &linea : salida.split(QLatin1Char('\n'))) {
        // Split at the first " = ": "    java.home = /usr/lib/jvm/x" gives key "java.home" and
        // value "/usr/lib/jvm/x". Lines without it are skipped.
        const qsizetype igual = linea.indexOf(QLatin1String(" = "));
        if (igual > 0)
            resultado.insert(linea.left(igual).trimmed(), linea.mid(igual + 3).trimmed());
    }
    return resultado;
}

} // namespace

std::optional<JavaInstalado> JavaInstalado::buscar(const QStringList &candidatos)
{
    for (const QString &candidato : candidatos) {
        // findExecutable gives the empty text when java is not on the search path; that entry is
        // skipped here.
        if (candidato.isEmpty() || !QFileInfo(candidato).isExecutable())
            continue;
        const QMap<QString, QString> listado = propiedades(candidato);
        JavaInstalado java;
        java.carpeta = listado.value(QStringLiteral("java.home"));
        java.version = listado.value(QStringLiteral("java.version"));
        java.especificacion = listado.value(QStringLiteral("java.specification.version"));
        if (java.carpeta.isEmpty() || java.version.isEmpty())
            continue;
        // Without a specification version, the full version stands in for it.
        if (java.especificacion.isEmpty())
            java.especificacion = java.version;
        java.kitDesarrollo = QFileInfo(QDir(java.carpeta).filePath(QStringLiteral("bin/javac"))).isExecutable();
        return java;
    }
    return std::nullopt;
}

QStringList JavaInstalado::candidatosDelSistema()
{
    return {QStandardPaths::findExecutable(QStringLiteral("java")),
            QStringLiteral("/usr/lib/jvm/default-java/bin/java")};
}
