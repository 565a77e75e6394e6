#pragma once

#include <QIcon>
#include <QString>

// Icons of the main window's actions: the desktop's icon theme by freedesktop name, with the
// Adwaita theme (a Debian package) behind it on desktops that have none.
QIcon IconoAccion(const QString &themeName);

// The program's own icon, drawn here: a filled-in application form on the agency's blue. Every
// window of the program carries it, also an application's maximised window in the menu bar.
QIcon IconoPrograma();

// Icons of the window arrangement actions, drawn here: no common theme has them.
enum class DisposicionVentanas { Cascada, MosaicoHorizontal, MosaicoVertical };
QIcon IconoVentanas(DisposicionVentanas disposicion);
