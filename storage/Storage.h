// SPDX-License-Identifier: GPL-3.0-or-later
// Files and the kept board: reading and writing puzzle files, and the board kept in the user's
// data folder so that it survives closing. Qt Core only; the texts are the engine's.
#pragma once

#include "Board.h"

#include <QString>
#include <optional>

namespace storage {

struct TextRead {
    bool Ok = false;
    QString Text;  // UTF-8 decoded, when Ok
    QString Error; // otherwise the cause, for a person to read ("The file does not exist.")
};

// Reads a whole text file of at most 64 KiB. Refuses a missing file, a directory, an unreadable
// one and a larger one, saying which.
TextRead ReadText(const QString& Path);

// Writes Text atomically: the old file stays whole unless the new one is complete. Returns "" or
// the cause of the failure.
QString WriteText(const QString& Path, const QString& Text);

// The board kept between runs, as a save-format file.
class KeptBoard {
public:
    // The default place is board.sdk in the user's data folder (QStandardPaths::AppDataLocation).
    explicit KeptBoard(QString Path = DefaultPath());
    static QString DefaultPath();
    const QString& Path() const { return File; }

    // The kept board, when there is one with entries. A damaged or unreadable file is set aside
    // with ".bad" added to its name, with one line on standard error; the program starts empty.
    std::optional<board::Board> Restore() const;

    // Writes the board at once, atomically: a new file is written beside the kept one and renamed
    // over it, so a kill at any moment leaves the old board or the new one, whole. It does not
    // wait for the disk; "" or the cause of a failure.
    QString Keep(const board::Board& Board) const;
    // The same, waiting until the disk holds it (QSaveFile), for the end of a run.
    QString KeepDurably(const board::Board& Board) const;
    // Removes the kept board; "" or the cause of a failure.
    QString Forget() const;
    // True when a kept board is there to restore (unread: a damaged one counts too).
    bool Held() const;

    // The board Clear Sudoku cleared last, kept the same way in a file of its own beside this one.
    KeptBoard Cleared() const;

    // The folder the open and save dialogs were left in, kept beside the board; "" when none.
    QString LastFolder() const;
    void KeepLastFolder(const QString& Folder) const;

private:
    QString File;
};

} // namespace storage
