// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window, built as a module of its own (libvintrel_window.so): the command loads
// it only when a window is wanted, so its command-line jobs start on Qt Core alone.
#pragma once

#include <QString>

inline constexpr int WindowVersion = 1;

struct WindowApi {
    int Version;
    // Opens the display (one line and status 1 when there is none to open), starts the window (or
    // hands File to the copy that runs) and runs the event loop; returns the exit status. A display
    // that cannot be opened is said in one line and ends the program with status 1.
    int (*Run)(int& Argc, char** Argv, const QString& File);
    // Prints the help with Qt's own options (--help-all), which need the widgets' application
    // object, and returns 0.
    int (*HelpAll)(int& Argc, char** Argv);
};

#define VINTREL_WINDOW_ENTRY "vintrel_window_api"
