// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline for start-up and memory: the barest Qt window, a label in a widget.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication Application(argc, argv);
    QWidget Window;
    Window.resize(767, 441);
    QLabel Label(QStringLiteral("Hello"), &Window);
    Window.show();
    return QApplication::exec();
}
