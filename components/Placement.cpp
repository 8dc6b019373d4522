// SPDX-License-Identifier: GPL-3.0-or-later
#include "Placement.h"

#include <algorithm>

// Tries right, then left, each with a gap of 8 pixels, and otherwise aligns with the area's right
// edge, never starting left of the area.
QPoint BesidePosition(const QRect& Main, const QSize& Size, const QRect& Available) {
    constexpr int Gap = 8;
    // The inner max keeps the clamp's bounds in order for a window taller than the area.
    const int Top = std::clamp(Main.top(), Available.top(),
                               std::max(Available.top(), Available.bottom() + 1 - Size.height()));
    if (Main.right() + Gap + Size.width() <= Available.right() + 1)
        return {Main.right() + 1 + Gap, Top};
    if (Main.left() - Gap - Size.width() >= Available.left())
        return {Main.left() - Gap - Size.width(), Top};
    return {std::max(Available.left(), Available.right() + 1 - Size.width()), Top};
}
