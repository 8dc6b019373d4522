// SPDX-License-Identifier: GPL-3.0-or-later
// A keyboard focus frame drawn over a grid of squares: a see-through layer that covers its
// parent, takes no mouse input, and draws a two-pixel frame just inside one square.
#pragma once

#include <QWidget>

#include <utility>
#include <vector>

class TFocusFrame : public QWidget {
    Q_OBJECT

public:
    explicit TFocusFrame(QWidget* Parent);

    // The square the frame marks, in the parent's coordinates; the frame stays inside it.
    void SetSquare(const QRect& Square);
    const QRect& Square() const { return Framed; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QRect Framed;
};

// Outlines over a grid of squares: the same see-through layer, drawing a frame of its own colour
// just inside each of any number of squares.
class TOutlines : public QWidget {
    Q_OBJECT

public:
    explicit TOutlines(QWidget* Parent);

    // Squares in the parent's coordinates, each with its colour; empty draws nothing.
    void SetSquares(std::vector<std::pair<QRect, QColor>> Squares);
    const std::vector<std::pair<QRect, QColor>>& Squares() const { return Marked; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    std::vector<std::pair<QRect, QColor>> Marked;
};
