#include "submission/CodigoLocal.h"

namespace {

constexpr qint64 kMsPorDia = 86'400'000;

} // namespace

QString CodigoLocal(const QDateTime &momento)
{
    // The whole days are multiples of both moduli, so only the time of day counts. Worked out in
    // whole milliseconds, exactly, rather than in floating point.
    const qint64 ms = momento.time().msecsSinceStartOfDay();
    const qint64 primera = ms * 10'000'000'000LL / kMsPorDia;
    const qint64 segunda = ms * 20'000 / kMsPorDia;
    QString codigo = QString::number(primera) + QString::number(segunda);
    static const QString kRelleno = QStringLiteral("123");
    if (codigo.size() >= 12 && codigo.size() <= 14)
        codigo += kRelleno.left(15 - codigo.size());
    return codigo;
}
