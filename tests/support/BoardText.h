// SPDX-License-Identifier: GPL-3.0-or-later
// Boards as text a person can read, for tests and benchmarks. A puzzle is 81 characters in
// reading order (grid row by grid row), '.' for an empty square; white space is skipped.
#pragma once

#include "Board.h"

#include <string>
#include <string_view>
#include <vector>

namespace boardtext {

// A printed puzzle with a unique answer, and that answer.
constexpr const char* SamplePuzzle = "53..7...."
                                     "6..195..."
                                     ".98....6."
                                     "8...6...3"
                                     "4..8.3..1"
                                     "7...2...6"
                                     ".6....28."
                                     "...419..5"
                                     "....8..79";
constexpr const char* SampleSolution = "534678912"
                                       "672195348"
                                       "198342567"
                                       "859761423"
                                       "426853791"
                                       "713924856"
                                       "961537284"
                                       "287419635"
                                       "345286179";

struct Placement {
    board::Square Where;
    int Digit;
};

// The digits of the puzzle in reading order.
std::vector<Placement> Parse(std::string_view Puzzle);

// Enters the digits of Puzzle in reading order; returns how many the board refused.
int EnterPuzzle(board::Board& Board, std::string_view Puzzle);

// Nine lines, one a grid row: the main digits ('.' for none) and then the plan captions.
std::string Describe(const board::Board& Board);

// Empty when the board keeps its rules; otherwise what is broken.
std::string InvariantViolation(const board::Board& Board);

// Empty when both boards show the same and hold the same candidates, history length and set
// state; otherwise the first difference. A main square whose digit was taken back (" ") and an
// empty one ("") both show nothing and count as equal.
std::string Difference(const board::Board& A, const board::Board& B);

// A fresh board fed the first Count entries of Board's history, with Board's printed puzzle.
board::Board Replayed(const board::Board& Board, int Count);

// A fresh board fed Board's history (its first Count entries; all when Count is -1) with entry
// K holding Digit instead, or left out when Digit is 0, the printed puzzle's mark kept where it
// was.
board::Board Edited(const board::Board& Board, int K, int Digit, int Count = -1);

// The puzzles of a set in tests/puzzles (a file name such as "hardest.txt"), one a line, comment
// lines left out; empty when the file cannot be read.
std::vector<std::string> PuzzleSet(const std::string& FileName);

} // namespace boardtext
