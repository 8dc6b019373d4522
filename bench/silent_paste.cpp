// SPDX-License-Identifier: GPL-3.0-or-later
// Paste Puzzle in the main window on a real display while bench/silent_owner.cpp holds the
// clipboard: prints how long the window waits before it says the clipboard holds no text.
#include "uSudoku.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication Application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vintrel"));
    TfSudoku Window;
    Window.show();
    if (!QTest::qWaitForWindowExposed(&Window))
        return 1;
    QElapsedTimer Clock;
    qint64 Told = -1;
    QString Said;
    QTimer Closer;
    Closer.setInterval(2);
    QObject::connect(&Closer, &QTimer::timeout, [&] {
        if (QWidget* Box = QApplication::activeModalWidget()) {
            if (Told < 0) {
                Told = Clock.elapsed();
                Said = Box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
            }
            Box->close();
        }
    });
    Closer.start();
    Clock.start();
    Window.PasteClick(); // what Ctrl+V and the menu's Paste Puzzle call
    std::printf("%-8s %.2f s until \"%s\"\n", argc > 1 ? argv[1] : "", double(Told) / 1000,
                qPrintable(Said));
    return Told < 0 ? 1 : 0;
}
