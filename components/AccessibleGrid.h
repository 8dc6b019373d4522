// SPDX-License-Identifier: GPL-3.0-or-later
// A 9 × 9 grid as a screen reader's table: 9 rows and 9 columns, each cell knowing its row, its
// column and its text, the cell under the keyboard frame the table's current (focused and
// selected) cell. The grid widget may hold a widget a square or paint its squares itself: the
// cells are asked of the functions given, so both read the same.
#pragma once

#include <QRect>
#include <QString>
#include <functional>

class QWidget;

struct TGridCells {
    // Index: row × 9 + column, both from 0.
    std::function<QString(int Index)> Text;        // what the cell says ("7", "empty", ...)
    std::function<QString(int Index)> Description; // why, where there is something to say
    std::function<QRect(int Index)> Rect;          // in the grid's own coordinates
    std::function<int()> Current;                  // the framed cell; -1 for none
};

// Makes Grid a table whose cells Cells tells, for as long as Grid lives.
void MakeAccessibleGrid(QWidget* Grid, TGridCells Cells);

// Tells a screen reader that the current cell moved (focus and selection follow it).
void TellCurrentCell(QWidget* Grid);

// Tells a screen reader that the cell's text changed.
void TellCellChanged(QWidget* Grid, int Index);
