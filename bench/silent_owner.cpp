// SPDX-License-Identifier: GPL-3.0-or-later
// A clipboard owner that never hands its data over, for bench/silent_clipboard.sh: it takes the
// CLIPBOARD selection and then answers nothing ("silent"), or only the list of its formats, text
// among them ("lists"). It says "owning" once it holds the selection.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char* argv[]) {
    Display* D = XOpenDisplay(nullptr);
    if (D == nullptr)
        return 1;
    const Window W = XCreateSimpleWindow(D, DefaultRootWindow(D), 0, 0, 1, 1, 0, 0, 0);
    const Atom Clipboard = XInternAtom(D, "CLIPBOARD", False);
    XSetSelectionOwner(D, Clipboard, W, CurrentTime);
    XSync(D, False);
    std::puts("owning");
    std::fflush(stdout);
    if (argc < 2 || std::strcmp(argv[1], "lists") != 0)
        for (;;)
            pause(); // the requests pile up unread
    const Atom Targets = XInternAtom(D, "TARGETS", False);
    Atom Offered[] = {Targets, XInternAtom(D, "UTF8_STRING", False),
                      XInternAtom(D, "text/plain;charset=utf-8", False)};
    for (;;) {
        XEvent Event;
        XNextEvent(D, &Event);
        if (Event.type != SelectionRequest || Event.xselectionrequest.target != Targets)
            continue; // the data itself never comes
        const XSelectionRequestEvent& Asked = Event.xselectionrequest;
        XChangeProperty(D, Asked.requestor, Asked.property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(Offered), 3);
        XEvent Reply{};
        Reply.xselection.type = SelectionNotify;
        Reply.xselection.requestor = Asked.requestor;
        Reply.xselection.selection = Asked.selection;
        Reply.xselection.target = Asked.target;
        Reply.xselection.property = Asked.property;
        Reply.xselection.time = Asked.time;
        XSendEvent(D, Asked.requestor, False, 0, &Reply);
        XFlush(D);
    }
}
