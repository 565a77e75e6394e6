#pragma once

#include <functional>

class QWidget;

// Runs one user action and shows any failure in a message box instead of letting it escape
// into the event loop. Returns false when the action failed.
bool runGuarded(QWidget *parent, const std::function<void()> &action);

// The slot that runs one of a window's own handlers through runGuarded, for its buttons' signals.
template <typename Window>
auto guardedHandler(Window *window, void (Window::*handler)())
{
    return [window, handler] { runGuarded(window, [window, handler] { (window->*handler)(); }); };
}
