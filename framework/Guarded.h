#pragma once

#include <functional>

class QWidget;

// Runs one user action and shows any failure in a message box instead of letting it escape
// into the event loop. Returns false when the action failed.
bool runGuarded(QWidget *parent, const std::function<void()> &action);
