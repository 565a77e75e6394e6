// bench_launch_timer TITLE PROGRAM [ARGUMENTS...]: starts the program and prints, in seconds, the
// time from its start until the X server maps its top-level window of that title (a program may
// map other windows first); then ends the program.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Give up after a minute without the window.
constexpr int kGiveUpMs = 60000;

bool hasTitle(Display *display, Window window, const char *title)
{
    char *name = nullptr;
    // XFetchName gives the window's name, or nothing when it has none; the name is freed after
    // comparing.
    if (!XFetchName(display, window, &name) || !name)
        return false;
    const bool same = std::strcmp(name, title) == 0;
    XFree(name);
    return same;
}

bool childEnded(pid_t child)
{
    int status = 0;
    // WNOHANG: true only once the child has exited, without waiting for it.
    return waitpid(child, &status, WNOHANG) == child;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    // Map events of top-level windows are requested, and the request synced, before the program
    // starts, so an early window is not missed.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // execv does not search PATH, so PROGRAM must be a path; if it cannot start, the child
        // exits with 127, which childEnded then sees.
        execv(argv[2], argv + 2);
        _exit(127);
    }
    bool mapped = false;
    while (!mapped) {
        while (!mapped && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            // Override-redirect windows such as menus are skipped; the title must match exactly.
            mapped = event.type == MapNotify && !event.xmap.override_redirect && hasTitle(display, event.xmap.window, argv[1]);
        }
        if (mapped)
            break;
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        if (waited.count() > kGiveUpMs || childEnded(child)) {
            std::fprintf(stderr, "%s showed no window \"%s\"\n", argv[2], argv[1]);
            kill(child, SIGKILL);
            return 1;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        // Waits at most 100 ms for X events, so the give-up and child checks run often.
        poll(&connection, 1, 100);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%.3f\n", elapsed.count());
    // SIGTERM, then the child is reaped.
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
