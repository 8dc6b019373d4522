#include "Image.h"

#include <QPaintEvent>
#include <QPainter>

TImage::TImage(QWidget* Parent)
    : QWidget(Parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TImage::EnsurePicture() {
    if (!Canvas.isNull())
        return;
    Canvas = QImage(size(), QImage::Format_RGB32);
    Canvas.fill(Qt::white);
}

void TImage::Rectangle(int X1, int Y1, int X2, int Y2) {
    EnsurePicture();
    Fill(QRect(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1)), Qt::white);
    Fill(QRect(X1, Y1, 1, Y2 - Y1), Qt::black);
    Fill(QRect(X1, Y1, X2 - X1, 1), Qt::black);
    Fill(QRect(X2 - 1, Y1, 1, Y2 - Y1), Qt::black);
    Fill(QRect(X1, Y2 - 1, X2 - X1, 1), Qt::black);
}

void TImage::Line(QPoint From, QPoint To, int PenWidth) {
    EnsurePicture();
    // Only straight lines are drawn here, filled pixel by pixel so that where a line starts
    // and stops does not depend on a pen's caps.
    const int Before = PenWidth / 2;
    const QRect Covered = From.x() == To.x()
                              ? QRect(From.x() - Before, From.y(), PenWidth, To.y() - From.y())
                              : QRect(From.x(), From.y() - Before, To.x() - From.x(), PenWidth);
    Fill(Covered, Qt::black);
}

void TImage::Fill(const QRect& Area, Qt::GlobalColor Colour) {
    const QRect Inside = Area & Canvas.rect();
    QPainter Painter(&Canvas);
    Painter.fillRect(Inside, Colour);
    // The picture holds black and white only, so what is not white is known from the drawing.
    if (Colour == Qt::white)
        Ink -= Inside;
    else
        Ink += Inside;
    update(Inside);
}

void TImage::paintEvent(QPaintEvent* Event) {
    if (Canvas.isNull())
        return;
    QPainter Painter(this);
    Painter.setClipRegion(Ink & Event->region());
    Painter.drawImage(0, 0, Canvas);
}
