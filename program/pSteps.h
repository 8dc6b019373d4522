// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Prints the steps from the board in File ("-": standard input) to the solved grid, one a line:
// the technique's name, its results and its sentence, separated by tabs. Returns the exit
// status: 0 solved, 1 a file that cannot be read or a text that is refused, 3 a board with no
// solution or more than one.
int PrintSteps(const QString& File);
