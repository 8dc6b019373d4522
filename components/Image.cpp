// SPDX-License-Identifier: GPL-3.0-or-later
#include "Image.h"

#include <QPaintEvent>
#include <QPainter>

TImage::TImage(QWidget* Parent)
    : QWidget(Parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TImage::Rectangle(int X1, int Y1, int X2, int Y2) {
    Fill(QRect(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1)), false);
    Fill(QRect(X1, Y1, 1, Y2 - Y1), true);
    Fill(QRect(X1, Y1, X2 - X1, 1), true);
    Fill(QRect(X2 - 1, Y1, 1, Y2 - Y1), true);
    Fill(QRect(X1, Y2 - 1, X2 - X1, 1), true);
}

void TImage::Line(QPoint From, QPoint To, int PenWidth) {
    // Only straight lines are drawn here, filled pixel by pixel so that where a line starts
    // and stops does not depend on a pen's caps.
    const int Before = PenWidth / 2;
    const QRect Covered = From.x() == To.x()
                              ? QRect(From.x() - Before, From.y(), PenWidth, To.y() - From.y())
                              : QRect(From.x(), From.y() - Before, To.x() - From.x(), PenWidth);
    Fill(Covered, true);
}

void TImage::Fill(const QRect& Area, bool Black) {
    if (Picture.isEmpty())
        Picture = rect();
    const QRect Inside = Area & Picture;
    if (Black)
        Ink += Inside;
    else
        Ink -= Inside;
    update(Inside);
}

void TImage::paintEvent(QPaintEvent* Event) {
    QPainter Painter(this);
    for (const QRect& Part : Ink & Event->region())
        Painter.fillRect(Part, Qt::black);
}
