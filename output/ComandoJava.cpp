#include "output/ComandoJava.h"

#include <QDir>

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
    return float(double(info.totalram) * double(info.mem_unit) / 1024.0);
}

QString opcionMemoria(std::optional<float> memoriaKB)
{
    if (!memoriaKB || !std::isfinite(*memoriaKB) || *memoriaKB < 0)
        return QStringLiteral("-Xmx64M");
    const double megabytes = std::floor(double(*memoriaKB) / 1024.0);
    if (megabytes < kMaxHeapMB)
        return QStringLiteral("-Xmx%1M").arg(qint64(megabytes));
    return QStringLiteral("-Xmx%1M").arg(kMaxHeapMB);
}

QStringList argumentos(const QString &carpetaConversor, const QString &opcionMemoria, const QStringList &classPath,
                       const QString &clasePrincipal, const QStringList &parametros)
{
    QString folder = QDir::cleanPath(carpetaConversor);
    const QString jars = folder + QStringLiteral("/*");
    return QStringList{opcionMemoria, QStringLiteral("-cp"), (QStringList{jars} + classPath).join(u':'), clasePrincipal}
           + parametros;
}

} // namespace ComandoJava
