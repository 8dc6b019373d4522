#include "CustomLabel.h"

#include "ErrorHandler.h"

#include <QMouseEvent>

TCustomLabel::TCustomLabel(QWidget* Parent)
    : QLabel(Parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TCustomLabel::Click() {
    if (OnClick)
        OnClick(this);
}

void TCustomLabel::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton)
        Pressed = true;
    QLabel::mousePressEvent(Event);
}

void TCustomLabel::mouseReleaseEvent(QMouseEvent* Event) {
    const bool WasPressed = Pressed && Event->button() == Qt::LeftButton;
    if (Event->button() == Qt::LeftButton)
        Pressed = false;
    QLabel::mouseReleaseEvent(Event);
    if (WasPressed && rect().contains(Event->position().toPoint()))
        Guarded([this] { Click(); });
}
