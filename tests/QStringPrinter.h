#pragma once

#include <QString>

#include <ostream>

// Lets GoogleTest print texts (and the pairs and lists holding them) readably in its failures.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
