// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusFrame.h"

#include <QPainter>

namespace {

// Inside the square's grid lines, and outside any centred digit.
constexpr int Inset = 3;
constexpr int Width = 2;

void SeeThrough(QWidget* Layer, QWidget* Parent) {
    Layer->setAttribute(Qt::WA_TransparentForMouseEvents);
    Layer->setAttribute(Qt::WA_NoSystemBackground);
    Layer->setFocusPolicy(Qt::NoFocus);
    if (Parent)
        Layer->setGeometry(Parent->rect());
}

void DrawFrame(QPainter& Painter, const QRect& Square, const QColor& Colour, int Thickness,
               int In = Inset) {
    const QRect Outer = Square.adjusted(In, In, -In, -In);
    Painter.fillRect(Outer.left(), Outer.top(), Outer.width(), Thickness, Colour);
    Painter.fillRect(Outer.left(), Outer.bottom() - Thickness + 1, Outer.width(), Thickness,
                     Colour);
    Painter.fillRect(Outer.left(), Outer.top(), Thickness, Outer.height(), Colour);
    Painter.fillRect(Outer.right() - Thickness + 1, Outer.top(), Thickness, Outer.height(), Colour);
}

} // namespace

TFocusFrame::TFocusFrame(QWidget* Parent)
    : QWidget(Parent) {
    SeeThrough(this, Parent);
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
    DrawFrame(Painter, Framed, palette().color(QPalette::Highlight), Width);
}

TOutlines::TOutlines(QWidget* Parent)
    : QWidget(Parent) {
    SeeThrough(this, Parent);
}

void TOutlines::SetSquares(std::vector<std::pair<QRect, QColor>> Squares) {
    Marked = std::move(Squares);
    update();
}

void TOutlines::paintEvent(QPaintEvent* Event) {
    Q_UNUSED(Event);
    QPainter Painter(this);
    for (const auto& [Square, Colour] : Marked)
        // On the square's grid lines, so that the digits inside stay in sight.
        DrawFrame(Painter, Square.adjusted(-1, -1, 1, 1), Colour, Width, 0);
}
