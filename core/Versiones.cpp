/*
 * Splits dotted version texts into four normalised parts and compares two versions part by part as
 * integers.
 */
#include "core/Versiones.h"

namespace {
constexpr qsizetype kVersionParts = 4;
} // namespace

std::optional<QStringList> PartesVersion(const QString &version)
{
    const QStringList parts = version.split(u'.');
    // Five or more parts make no version, and ComparaVersion then answers 0 as if both were equal.
    if (parts.size() > kVersionParts)
        return std::nullopt;
    QStringList numbers;
    for (qsizetype i = 0; i < kVersionParts; ++i) {
        bool ok = false;
        // A part past the end of the text or one that is no integer gives 0, so "2.x" becomes 2,
        // 0, 0, 0.
        const int number = i < parts.size() ? parts[i].toInt(&ok) : 0;
        numbers << QString::number(ok ? number : 0);
    }
    return numbers;
}

int ComparaVersion(const QString &a, const QString &b)
{
    const std::optional<QStringList> partsA = PartesVersion(a);
    const std::optional<QStringList> partsB = PartesVersion(b);
    if (!partsA || !partsB)
        return 0;
    for (qsizetype i = 0; i < kVersionParts; ++i) {
        const int x = (*partsA)[i].toInt();
        const int y = (*partsB)[i].toInt();
        if (x != y)
            return x > y ? 1 : -1;
    }
    return 0;
}
