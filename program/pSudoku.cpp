// The program: start-up in its fixed order, then the event loop until the main window closes.
#include "uSudoku.h"
#include "uSudokuAbout.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

namespace {

bool Set(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value != nullptr && *Value != '\0';
}

} // namespace

int main(int argc, char* argv[]) {
    // Without a display Qt would abort with a core dump; say plainly what is missing instead.
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
        std::fputs("vintrel: no display to open the window on; on a machine without one, start "
                   "it under xvfb-run (xvfb-run vintrel)\n",
                   stderr);
        return 1;
    }
    QApplication Application(argc, argv);
    // The title names the program on the task bar and heads its error boxes.
    QApplication::setApplicationName(QStringLiteral("Vintrel"));
    QIcon Icon;
    for (const int Size : {48, 128}) // larger views take the themed icon of the desktop entry
        Icon.addFile(QStringLiteral(":/icons/vintrel-%1.png").arg(Size), QSize(Size, Size));
    QApplication::setWindowIcon(Icon); // the main window and the About dialog alike

    TfSudoku fSudoku;
    TfDlgAbout fDlgAbout(&fSudoku);
    fSudoku.SetAboutDialog(&fDlgAbout);

    fSudoku.show();
    fSudoku.activateWindow();
    return QApplication::exec();
}
