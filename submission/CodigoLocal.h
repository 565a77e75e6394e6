#pragma once

#include <QDateTime>
#include <QString>

// The code an application printed without the agency's server takes, made from the local time:
// with T the moment as days since 30 December 1899 and the time of day as the fraction, the integer
// part of T × 10^10 modulo 10^10, followed by the integer part of T × 20000 modulo 20000, both in
// decimal; a code of 14, 13 or 12 characters then gets "1", "12" or "123" appended.
QString CodigoLocal(const QDateTime &momento);
