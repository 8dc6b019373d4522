// SPDX-License-Identifier: GPL-3.0-or-later
#include "Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QPoint BesidePosition(const QRect& Main, const QSize& Size, const QRect& Available) {
    constexpr int Gap = 8;
    const int Top = std::clamp(Main.top(), Available.top(),
                               std::max(Available.top(), Available.bottom() + 1 - Size.height()));
    if (Main.right() + Gap + Size.width() <= Available.right() + 1)
        return {Main.right() + 1 + Gap, Top};
    if (Main.left() - Gap - Size.width() >= Available.left())
        return {Main.left() - Gap - Size.width(), Top};
    return {std::max(Available.left(), Available.right() + 1 - Size.width()), Top};
}

QSize BesideSize(const QSize& MainSize, const QSize& Wanted, const QRect& Available, int MinWidth) {
    constexpr int Gap = 8;
    const int Room = (Available.width() - MainSize.width()) / 2 - Gap;
    return {std::min(Wanted.width(), std::max(MinWidth, Room)),
            std::min(Wanted.height(), Available.height())};
}

bool PlacesWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void PlaceBeside(QWidget& Window, const QWidget& Main, int MinWidth) {
    const QScreen* Screen = Main.screen();
    if (Screen == nullptr)
        return;
    if (PlacesWindows()) {
        Window.move(BesidePosition(Main.frameGeometry(), Window.frameGeometry().size(),
                                   Screen->availableGeometry()));
        return;
    }
    Window.resize(BesideSize(Main.frameGeometry().size(), Window.size(),
                             Screen->availableGeometry(), MinWidth));
}
