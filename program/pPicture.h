// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Reads the puzzle in the picture File and prints it as one line of 81 characters ('.' for an
// empty square), as the Read from Picture window would first offer it. Returns the exit status:
// 0 read, 1 a file that cannot be read or holds no grid (one line on standard error says why).
int PrintPicture(const QString& File, int Argc, char** Argv);
