// SPDX-FileCopyrightText: 2026 ZipGlow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program under X11 and reports, from just before exec, when its first top-level window was
// mapped and when it was first drawn into (the X server's damage report). The program is left running;
// its pid is printed so that the caller can look at it and end it.
//
//   x11_start_probe [--timeout-ms N] program [argument...]
//   prints: pid=123 window=0x200007 mapped_ms=61.20 drawn_ms=74.85

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char* argv[]) {
    int first = 1;
    double timeoutMs = 30000;
    if (argc > 2 && std::strcmp(argv[1], "--timeout-ms") == 0) {
        timeoutMs = std::atof(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--timeout-ms N] program [argument...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x11_start_probe: cannot open the display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "x11_start_probe: the X server has no DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    // Top-level windows are children of the root when no window manager runs, as under Xvfb here.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first], argv + first);
        std::perror("x11_start_probe: exec");
        _exit(127);
    }

    std::set<Window> created;
    Window mapped = 0;
    double mappedMs = -1;
    double drawnMs = -1;
    while (drawnMs < 0) {
        while (drawnMs < 0 && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
                !event.xcreatewindow.override_redirect) {
                // Watched from creation, so that no drawing after the map can be missed.
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
                created.insert(event.xcreatewindow.window);
            } else if (event.type == MapNotify && mapped == 0 && created.count(event.xmap.window) > 0) {
                mapped = event.xmap.window;
                mappedMs = msSince(start);
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (mapped != 0 && damage.drawable == mapped) {
                    drawnMs = msSince(start);
                }
            }
        }
        if (drawnMs >= 0) {
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "x11_start_probe: the program ended before drawing its window\n");
            return 1;
        }
        if (msSince(start) > timeoutMs) {
            std::fprintf(stderr, "x11_start_probe: no window drawn within %.0f ms\n", timeoutMs);
            return 1;
        }
        pollfd wait{ConnectionNumber(display), POLLIN, 0};
        poll(&wait, 1, 50);
    }
    std::printf("pid=%d window=0x%lx mapped_ms=%.2f drawn_ms=%.2f\n", static_cast<int>(pid), mapped, mappedMs,
                drawnMs);
    std::fflush(stdout);
    XCloseDisplay(display);
    return 0;
}
