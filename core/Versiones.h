#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Version numbers of up to four parts separated by "." (the checker's minimum versions).

// Exactly four decimal texts: each part read as an integer and printed again ("07" gives "7"),
// a part that is no integer gives "0", missing parts are "0". Nothing for more than four parts.
std::optional<QStringList> PartesVersion(const QString &version);

// 1 when a is newer than b, -1 when older, 0 when equal or when either is no version.
int ComparaVersion(const QString &a, const QString &b);
