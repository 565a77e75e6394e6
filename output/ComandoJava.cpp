/*
 * Builds the Java runtime's arguments for the converter tools. It reads the total physical memory
 * through sysinfo and derives a heap option from it, capped at kMaxHeapMB. The argument list holds
 * the start-up flags, an optional class-data archive, the heap option, the class path and the main
 * class.
 */
#include "output/ComandoJava.h"

#include <QDir>
#include <QFileInfo>

#include <sys/sysinfo.h>

#include <cmath>

namespace ComandoJava {

namespace {

constexpr int kMaxHeapMB = 384;

} // namespace

std::optional<float> MemoriaFisicaKB()
{
    struct sysinfo info {};
    if (sysinfo(&info) != 0)
        return std::nullopt;
    // totalram counts units of mem_unit bytes, so the product is in bytes, and dividing by 1024
    // gives kilobytes.
    return float(double(info.totalram) * double(info.mem_unit) / 1024.0);
}

QString opcionMemoria(std::optional<float> memoriaKB)
{
    // A negative, infinite or NaN value counts as unknown.
    if (!memoriaKB || !std::isfinite(*memoriaKB) || *memoriaKB < 0)
        return QStringLiteral("-Xmx64M");
    // Example: 262144 KB is 256 MB, which gives -Xmx256M; anything from 393216 KB up gives
    // -Xmx384M.
    const double megabytes = std::floor(double(*memoriaKB) / 1024.0);
    if (megabytes < kMaxHeapMB)
        return QStringLiteral("-Xmx%1M").arg(qint64(megabytes));
    return QStringLiteral("-Xmx%1M").arg(kMaxHeapMB);
}

QStringList argumentos(const QString &carpetaConversor, const QString &opcionMemoria, const QStringList &jars,
                       const QStringList &classPath, const QString &clasePrincipal, const QStringList &parametros)
{
    const QDir folder(QDir::cleanPath(carpetaConversor));
    QStringList entries;
    for (const QString &jar : jars)
        entries << folder.filePath(jar);
    QStringList arguments{QStringLiteral("-XX:TieredStopAtLevel=1"), QStringLiteral("-XX:+UseSerialGC")};
    // Only the last segment of the class name is used, so
    // "kestro/conversores/paginacionpdf/Tessel" looks for "Tessel.jsa" in the converter folder.
    const QString archive = folder.filePath(clasePrincipal.section(u'/', -1) + QStringLiteral(".jsa"));
    // One the runtime cannot use (a program folder moved since the build) is passed over silently.
    if (QFileInfo::exists(archive))
        arguments << QStringLiteral("-XX:SharedArchiveFile=") + archive << QStringLiteral("-Xlog:cds*=off");
    return arguments + QStringList{opcionMemoria, QStringLiteral("-cp"), (entries + classPath).join(u':'), clasePrincipal}
           + parametros;
}

} // namespace ComandoJava
