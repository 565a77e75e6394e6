#pragma once

#include <QString>

// Whether the PDF reader and the Java runtime are installed in a version at least as high as the
// check request asks, read from the registry the way the checker reads it. The probes never
// raise: any failure gives an empty path and an entry in the checker's log.

// `version` in: the lowest version wanted; out: the last "CurrentVersion" read (empty when that
// read failed). `ruta` out: the runtime's java program, or empty. The versions are compared as
// texts, character by character; the development kit is consulted only when a runtime is
// installed and it is too old.
void ObtenerRutaJava(QString &version, QString &ruta);

// `version` in: the lowest version wanted ("0.0" when empty); out: the newest installed version
// above it, else the wanted one itself. `ruta` out: the reader's program, or empty.
void ObtenerRutaAcrobat(QString &version, QString &ruta);

// True when a PDF viewer is installed whose version the machine cannot tell (the desktop's viewer,
// listed under VisorPdf::kVersionDesconocida): no required version can be checked against it.
bool VisorSinVersion();
