// SPDX-License-Identifier: GPL-3.0-or-later
#include "BlinkRest.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

// An application-wide event filter restarts a single-shot timer on key presses, mouse presses,
// wheel turns and focus gains. When Idle milliseconds pass without one, the timeout sets the
// cursor flash time to 0, and the next such event puts back the time read at construction.
class BlinkRest : public QObject {
public:
    explicit BlinkRest(int Idle)
        : QObject(qApp)
        , Blinking(QApplication::cursorFlashTime()) {
        Rest.setSingleShot(true);
        Rest.setInterval(Idle);
        connect(&Rest, &QTimer::timeout, this, [] { QApplication::setCursorFlashTime(0); });
        Rest.start();
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        switch (Event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        case QEvent::FocusIn:
            // Only a stopped cursor is restored, so ordinary typing just restarts the timer.
            if (QApplication::cursorFlashTime() == 0)
                QApplication::setCursorFlashTime(Blinking);
            Rest.start();
            break;
        default:
            break;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    int Blinking; // the desktop's flash time
    QTimer Rest;
};

} // namespace

void RestBlinkingAfter(int Idle) {
    static BlinkRest* Installed = nullptr;
    if (Installed == nullptr && Idle > 0)
        Installed = new BlinkRest(Idle);
}
