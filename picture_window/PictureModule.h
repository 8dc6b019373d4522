// SPDX-License-Identifier: GPL-3.0-or-later
// The picture reader, loaded on first use: the program starts without OpenCV's libraries.
#pragma once

#include "Module.h"

#include <QString>

namespace picture_window {

// The reader, loaded the first time; null with Error set when the module cannot be loaded.
const picture::Api* Reader(QString* Error = nullptr);

// Tests hand the reader in directly, linked into them.
void UseReader(const picture::Api* Api);

// Whether a file's name says it is a picture that Qt's image readers here take.
bool IsPictureName(const QString& Path);

// The name filter of the pictures Qt's image readers take, for the file dialogs
// ("*.jpg *.png ...").
QString PicturePatterns();

// The sentence that says why a picture could not be loaded, for Name ("photo.jpg" or "the pasted
// picture").
QString TroubleText(const QString& Name, const picture::Loaded& Loaded);

// "Name cannot be read: Reason", the name opening the sentence.
QString CannotRead(const QString& Name, const QString& Reason);

// "No Sudoku grid was found in Name."
QString NoGridText(const QString& Name);

// The file's name as messages quote it.
QString QuotedName(const QString& Path);

// The puzzle as --read-picture prints it: 81 characters, '.' for an empty square, with the
// reading window's first proposal applied. Empty with Problem set when the picture cannot be
// read or holds no grid.
QString ReadPuzzleLine(const QString& Path, QString& Problem);

} // namespace picture_window
