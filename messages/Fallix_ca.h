#pragma once

#include <QtCore/qglobal.h>

#include <cstdint>

#if defined(FALLIX_CA_LIBRARY)
#define FALLIX_CA_EXPORT Q_DECL_EXPORT
#else
#define FALLIX_CA_EXPORT Q_DECL_IMPORT
#endif

// The Catalan message library: the text of a message code as a zero-terminated Windows-1252
// string. The library owns the text, which stays valid while the library is loaded; the caller
// copies it and never frees it. A code without a message gives a general text, never null.
extern "C" FALLIX_CA_EXPORT const char *devuelvevalor_cat(std::int32_t code);
