// SPDX-License-Identifier: GPL-3.0-or-later
// A keyboard focus frame drawn over a grid of squares: a see-through layer that covers its
// parent, takes no mouse input, and draws a two-pixel frame just inside one square.
#pragma once

#include <QWidget>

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
