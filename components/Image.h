// SPDX-License-Identifier: GPL-3.0-or-later
// An image with a drawing canvas. Its picture is made white, at the image's size, the first time
// something is drawn on it, and kept from then on. White is the see-through colour: only what is
// not white is painted, so the parent's background shows everywhere else. The canvas draws in
// black and white only, so the picture is kept as the region of its black pixels.
#pragma once

#include <QRegion>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* Parent = nullptr);

    // An outline one pixel wide in black, filled white, covering X1..X2-1 and Y1..Y2-1; whatever
    // falls outside the picture is clipped.
    void Rectangle(int X1, int Y1, int X2, int Y2);
    // A black horizontal or vertical line from From rightwards or downwards up to, not
    // including, To. A pen of width W covers W pixels across the line, the last of them on the
    // line's own coordinate.
    void Line(QPoint From, QPoint To, int PenWidth);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void Fill(const QRect& Area, bool Black);

    QRect Picture; // empty until the first drawing
    QRegion Ink;   // the black pixels: all that is painted
};
