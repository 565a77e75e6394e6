#pragma once

#include <QUrl>

// Web addresses the program hands to the desktop to open. They are settings beside the program:
// the agency's web site is the first line of "web.cfg"; the download pages of the PDF viewer and
// of the Java runtime are the first and second line of "descarregues.cfg".
namespace WebAgencia {

// Each throws EAppError when its setting is missing or is not an http or https address: the
// setting is handed to the desktop to open, so it may only ever name a web page, never a program
// or file.
QUrl direccion();

enum class Descarga { VisorPdf, Java };
QUrl direccionDescarga(Descarga descarga);

// Hands the address to the desktop's browser; throws EAppError when the desktop cannot open it.
void abrir(const QUrl &url);

} // namespace WebAgencia
