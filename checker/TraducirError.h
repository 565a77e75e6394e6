#pragma once

#include <QString>

// The checker's user text for a request's error code (an HTTP status or a socket error number):
// Spanish for the language "es", else Catalan. A code the table does not list gets the general
// text followed by the code.
QString TraducirError(const QString &codigo, const QString &idioma);
