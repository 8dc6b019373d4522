// SPDX-License-Identifier: GPL-3.0-or-later
// An exact Sudoku solver that counts solutions up to two. Standard library only.
#pragma once

#include "PuzzleText.h"

namespace board {

struct Solution {
    int Count;     // 0: none, 1: exactly one, 2: more than one
    Grid Solved{}; // the one solution when Count is 1, in reading order
};

// Solves the givens (reading order, 0 for an empty square). Givens that break a rule have no
// solution.
Solution Solve(const Grid& Givens);

} // namespace board
