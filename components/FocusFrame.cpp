// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusFrame.h"

#include <QPainter>

namespace {

// Inside the square's grid lines, and outside any centred digit.
constexpr int Inset = 3;
constexpr int Width = 2;

} // namespace

TFocusFrame::TFocusFrame(QWidget* Parent)
    : QWidget(Parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    if (Parent)
        setGeometry(Parent->rect());
}

void TFocusFrame::SetSquare(const QRect& Square) {
    if (Square == Framed)
        return;
    update(Framed);
    Framed = Square;
    update(Framed);
}

void TFocusFrame::paintEvent(QPaintEvent* Event) {
    Q_UNUSED(Event);
    if (Framed.isEmpty())
        return;
    QPainter Painter(this);
    const QRect Outer = Framed.adjusted(Inset, Inset, -Inset, -Inset);
    const QColor Colour = palette().color(QPalette::Highlight);
    Painter.fillRect(Outer.left(), Outer.top(), Outer.width(), Width, Colour);
    Painter.fillRect(Outer.left(), Outer.bottom() - Width + 1, Outer.width(), Width, Colour);
    Painter.fillRect(Outer.left(), Outer.top(), Width, Outer.height(), Colour);
    Painter.fillRect(Outer.right() - Width + 1, Outer.top(), Width, Outer.height(), Colour);
}
