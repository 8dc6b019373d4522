// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program under the X display and reports, in milliseconds from the start, when its
// first window is mapped and when that window is first painted whole (a damage report covering
// most of it). Prints: "<mapped ms> <painted ms> <pid>". The program is left running.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: startup_probe PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    Display* Dpy = XOpenDisplay(nullptr);
    int DamageEvent = 0;
    int DamageError = 0;
    if (Dpy == nullptr || !XDamageQueryExtension(Dpy, &DamageEvent, &DamageError)) {
        std::fputs("startup_probe: no display with the DAMAGE extension\n", stderr);
        return 2;
    }
    const Window Root = DefaultRootWindow(Dpy);
    XSelectInput(Dpy, Root, SubstructureNotifyMask);
    XSync(Dpy, False);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point Start = Clock::now();
    const pid_t Child = fork();
    if (Child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    auto Ms = [&] {
        return std::chrono::duration<double, std::milli>(Clock::now() - Start).count();
    };

    Window Shown = 0;
    double MappedAt = 0;
    long Area = 0;
    long Painted = 0;
    for (;;) {
        XEvent Event;
        XNextEvent(Dpy, &Event);
        if (Event.type == MapNotify && Shown == 0) {
            Shown = Event.xmap.window;
            MappedAt = Ms();
            XWindowAttributes A;
            XGetWindowAttributes(Dpy, Shown, &A);
            Area = long(A.width) * A.height;
            XDamageCreate(Dpy, Shown, XDamageReportRawRectangles);
        } else if (Event.type == DamageEvent + XDamageNotify) {
            const auto* D = reinterpret_cast<XDamageNotifyEvent*>(&Event);
            Painted += long(D->area.width) * D->area.height;
            if (Painted * 10 >= Area * 9) {
                std::printf("%.1f %.1f %d\n", MappedAt, Ms(), int(Child));
                std::fflush(stdout);
                XCloseDisplay(Dpy);
                return 0;
            }
        }
    }
}
