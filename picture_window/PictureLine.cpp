// SPDX-License-Identifier: GPL-3.0-or-later
// Built into the picture reader's module: the line --read-picture prints, read by the reader
// linked beside it.
#include "PictureLine.h"

#include "PictureModule.h"

namespace {

QString ReadLine(const QString& Path, QString& Problem) {
    picture_window::UseReader(&picture::ModuleApi());
    return picture_window::ReadPuzzleLine(Path, Problem);
}

} // namespace

extern "C" __attribute__((visibility("default"))) QString vintrel_picture_line(const QString& Path,
                                                                               QString& Problem) {
    return ReadLine(Path, Problem);
}
