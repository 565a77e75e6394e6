#pragma once

#include <memory>

class TFPrincipal;

// The program's start-up: its data folders are made its user's only, the machine's Java runtime
// starts being looked for in the background, the passphrase setting and the start-up lists are
// read, then the program's hint window is installed and the main window is created. When something
// cannot be read, its message is shown and no window is created: the caller ends the program.
// Nothing here waits for an outside program.
std::unique_ptr<TFPrincipal> Arrancar();

// Once the main window shows: the Java runtime found on the machine is stored in the configuration
// (or the user is told there is none), then the control panel greets the user.
void AlMostrarse(TFPrincipal *window);
