// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Prints the steps from the board in File ("-": standard input) to the solved grid, one a line:
// the technique's name, its results and its sentence, separated by tabs. Returns the exit
// status: 0 solved, 1 a file that cannot be read or a text that is refused, 3 a board with no
// solution or more than one, 4 a path that stops before the end.
// With Rate, one line instead: the rating (the hardest step's score), its level, the hardest
// technique and the sum of the path's scores; for a text of puzzles one a line, a line each,
// "-" for a puzzle that cannot be rated (said on standard error).
int PrintSteps(const QString& File, bool Rate = false);
