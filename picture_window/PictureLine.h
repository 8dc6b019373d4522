// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle in a picture as one line, handed out by the picture reader's module itself, so that
// --read-picture needs neither widgets nor Qt Gui in the program (the module brings its own).
#pragma once

#include <QString>

// As picture_window::ReadPuzzleLine.
using PictureLineFunction = QString (*)(const QString& Path, QString& Problem);

#define VINTREL_PICTURE_LINE_ENTRY "vintrel_picture_line"
