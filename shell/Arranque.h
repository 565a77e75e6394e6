#pragma once

#include <memory>

class TFPrincipal;

// The program's start-up: the passphrase setting and the start-up lists are read first, then
// the program's hint window is installed, the main window is created and the Java runtime found on
// the machine is stored in the configuration. When something cannot be read, its message is shown and no window
// is created: the caller ends the program.
std::unique_ptr<TFPrincipal> Arrancar();
