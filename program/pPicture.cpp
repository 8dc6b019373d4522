// SPDX-License-Identifier: GPL-3.0-or-later
#include "pPicture.h"
#include "PictureModule.h"

#include <QCoreApplication>

#include <cstdio>

int PrintPicture(const QString& File, int Argc, char** Argv) {
    // Qt's image readers are plug-ins found through the application object; no display needed.
    QCoreApplication Core(Argc, Argv);
    QString Problem;
    const QString Line = picture_window::ReadPuzzleLine(File, Problem);
    if (Line.isEmpty()) {
        std::fprintf(stderr, "vintrel: %s\n", qPrintable(Problem));
        return 1;
    }
    std::printf("%s\n", qPrintable(Line));
    return 0;
}
