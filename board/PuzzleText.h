// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzles as text: reading the forms people and other Sudoku programs write, and writing the one
// line of 81 characters that they all read. Standard library only.
#pragma once

#include "Board.h"
#include "Message.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace board {

// The 81 squares in reading order (row 1 from the left, then row 2, ...); 0 for an empty square.
using Grid = std::array<int, SquareCount>;

constexpr int ReadingIndex(int GridRow, int GridColumn) {
    return (GridRow - 1) * 9 + GridColumn - 1;
}

// No text longer than this is read at all.
constexpr std::size_t MaxTextSize = 64 * 1024;

struct PuzzleRead {
    std::optional<Grid> Puzzle; // set when the text holds a puzzle that keeps the rules
    Message Error;              // otherwise what is wrong, and where, for a person to read
};

// Reads a puzzle: a given is '1'..'9', an empty square '.', '0' or '_'. White space, line breaks
// and the drawing characters '|', '-' and '+' are skipped; a line that starts with '#' is a
// comment. Refuses anything else, a count other than 81, and a digit twice in a unit.
PuzzleRead ReadPuzzle(std::string_view Text);

// One line of 81 characters, digits and '.', without a line break.
std::string WritePuzzle(const Grid& Puzzle);

// Empty when no row, column or block holds a digit twice; otherwise the first such unit, e.g.
// "Row 3 holds two 5s.".
Message RuleBroken(const Grid& Puzzle);

// "The text is longer than 64 KiB; a puzzle is far shorter."
extern const char* const TooLong;

// The block (1..9 in reading order) that holds a square.
constexpr int BlockOf(int GridRow, int GridColumn) {
    return (GridRow - 1) / 3 * 3 + (GridColumn - 1) / 3 + 1;
}

// The digits the board's main grid shows, in reading order.
Grid Shown(const Board& B);

// The printed puzzle: the first GridCount entries once the board is set, every entry before.
Grid PrintedPuzzle(const Board& B);

// The board a user gets by entering the puzzle's givens in reading order and pressing Set Sudoku.
// The puzzle must keep the rules (RuleBroken is empty).
Board FromPuzzle(const Grid& Puzzle);

// The first square, in reading order, where the board's plan has a digit struck by hand that the
// solution (in reading order) needs there; nothing when there is none.
std::optional<Square> NeededButStruck(const Board& B, const Grid& Solution);

} // namespace board
