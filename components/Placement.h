// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window of the program's own goes beside the main window, so it does not cover the
// board: the help and the Next Step window alike.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of Size goes beside a main window at Main: to its right where the available
// area has room, else to its left, else as far to the right as the area allows; level with its
// top.
QPoint BesidePosition(const QRect& Main, const QSize& Size, const QRect& Available);
