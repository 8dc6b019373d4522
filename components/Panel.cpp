// SPDX-License-Identifier: GPL-3.0-or-later
#include "Panel.h"

// Bevel changes, resizes and a newly set child all end in FitClientChild, which gives the child
// the rectangle inside the frame.
TPanel::TPanel(QWidget* Parent)
    : QFrame(Parent) {
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    SetBevelInner(TBevel::Lowered);
}

void TPanel::SetColour(const QColor& Colour) {
    QPalette P = palette();
    P.setColor(QPalette::Window, Colour);
    setPalette(P);
}

void TPanel::SetBevelInner(TBevel Bevel) {
    if (Bevel == TBevel::Lowered) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    // A new frame style changes the contents rectangle without a resize event, so the child is
    // refitted here.
    FitClientChild();
}

void TPanel::SetClientChild(QWidget* Child) {
    ClientChild = Child;
    FitClientChild();
}

void TPanel::resizeEvent(QResizeEvent* Event) {
    QFrame::resizeEvent(Event);
    FitClientChild();
}

void TPanel::FitClientChild() {
    if (ClientChild)
        ClientChild->setGeometry(contentsRect());
}
