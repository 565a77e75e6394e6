#pragma once

#include <QUrl>

// The address of the agency's web site, a setting: the first line of "web.cfg" beside the program.
namespace WebAgencia {

// Throws EAppError when the setting is missing or is not an http or https address: the setting
// is handed to the desktop to open, so it may only ever name a web page, never a program or file.
QUrl direccion();

} // namespace WebAgencia
