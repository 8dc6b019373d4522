// SPDX-License-Identifier: GPL-3.0-or-later
#include "Storage.h"

#include "PuzzleText.h"
#include "SaveFormat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace storage {

TextRead ReadText(const QString& Path) {
    const QFileInfo Info(Path);
    if (!Info.exists())
        return {false, {}, QCoreApplication::translate("storage", "The file does not exist.")};
    if (Info.isDir())
        return {false, {}, QCoreApplication::translate("storage", "It is a folder, not a file.")};
    if (Info.size() > static_cast<qint64>(board::MaxTextSize))
        return {false,
                {},
                QCoreApplication::translate(
                    "storage", "The file is larger than 64 KiB; a puzzle is far smaller.")};
    QFile In(Path);
    if (!In.open(QIODevice::ReadOnly))
        return {false,
                {},
                QCoreApplication::translate("storage", "The file cannot be read: %1.")
                    .arg(In.errorString())};
    // A file may grow between the look and the read; never take in more than the limit.
    const QByteArray Bytes = In.read(static_cast<qint64>(board::MaxTextSize) + 1);
    if (In.error() != QFileDevice::NoError)
        return {false,
                {},
                QCoreApplication::translate("storage", "The file cannot be read: %1.")
                    .arg(In.errorString())};
    if (Bytes.size() > static_cast<qsizetype>(board::MaxTextSize))
        return {false,
                {},
                QCoreApplication::translate(
                    "storage", "The file is larger than 64 KiB; a puzzle is far smaller.")};
    return {true, QString::fromUtf8(Bytes), {}};
}

QString WriteText(const QString& Path, const QString& Text) {
    QSaveFile Out(Path);
    if (!Out.open(QIODevice::WriteOnly))
        return Out.errorString();
    const QByteArray Bytes = Text.toUtf8();
    if (Out.write(Bytes) != Bytes.size()) {
        const QString Cause = Out.errorString();
        Out.cancelWriting();
        return Cause;
    }
    if (!Out.commit())
        return Out.errorString();
    return {};
}

KeptBoard::KeptBoard(QString Path)
    : File(std::move(Path)) {}

QString KeptBoard::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/board.sdk");
}

std::optional<board::Board> KeptBoard::Restore() const {
    // Boards left under their own names by a kill while keeping: the newest that reads whole
    // takes the kept board's place when that is missing. Old ones go; a recent one may be
    // another running copy's, on its way into place.
    const QFileInfo Info(File);
    const QFileInfoList Left =
        QDir(Info.absolutePath())
            .entryInfoList({Info.fileName() + QStringLiteral(".??????")}, QDir::Files, QDir::Time);
    const QDateTime Recent = QDateTime::currentDateTime().addSecs(-60);
    for (const QFileInfo& Candidate : Left) {
        if (!QFileInfo::exists(File)) {
            const TextRead Read = ReadText(Candidate.filePath());
            if (Read.Ok && board::ReadBoard(Read.Text.toStdString()).Read &&
                QFile::rename(Candidate.filePath(), File))
                continue;
        }
        if (Candidate.lastModified() < Recent)
            QFile::remove(Candidate.filePath());
    }

    // Another running copy may replace the file while it is read: a file that went missing, or
    // changed after a failed read, is read again rather than set aside.
    for (int Attempt = 0; Attempt < 3; ++Attempt) {
        if (!QFileInfo::exists(File))
            return std::nullopt;
        const TextRead Read = ReadText(File);
        QString Cause = Read.Error;
        if (Read.Ok) {
            board::BoardRead Board = board::ReadBoard(Read.Text.toStdString());
            if (Board.Read)
                return Board.Read->EntryCount() > 0 || Board.Read->IsSet() ? Board.Read
                                                                           : std::nullopt;
            Cause = QString::fromStdString(Board.Error.Text());
        }
        if (!Read.Ok && (!QFileInfo::exists(File) || ReadText(File).Ok))
            continue; // taken away by another copy and put back meanwhile
        const QString Bad = File + QStringLiteral(".bad");
        QFile::remove(Bad);
        if (!QFile::rename(File, Bad))
            continue;
        // Set aside what was judged, not a good board another copy put in place meanwhile.
        if (const TextRead Moved = ReadText(Bad); Moved.Ok != Read.Ok || Moved.Text != Read.Text) {
            if (QFileInfo::exists(File) || !QFile::rename(Bad, File))
                QFile::remove(Bad);
            continue;
        }
        std::fprintf(stderr,
                     "vintrel: the kept board %s is damaged (%s); starting with an empty board, "
                     "the damaged file is kept as %s\n",
                     qPrintable(QDir::toNativeSeparators(File)), qPrintable(Cause),
                     qPrintable(QDir::toNativeSeparators(Bad)));
        return std::nullopt;
    }
    return std::nullopt;
}

namespace {

QString MakeFolderOf(const QString& File) {
    const QString Folder = QFileInfo(File).absolutePath();
    if (!QDir().mkpath(Folder))
        return QCoreApplication::translate("storage", "The folder %1 cannot be made.")
            .arg(QDir::toNativeSeparators(Folder));
    return {};
}

} // namespace

// Every change is kept at once, so a kill between two clicks loses nothing: the kernel holds the
// written file from the rename on. The new board is written under a name of its own, the old one
// taken away and the new one renamed into its place. Renaming over the old file directly would
// make the file system write the data out first, which (like QSaveFile's wait for the disk) takes
// most of a frame on every click; a kill between the two steps leaves the new board under its own
// name, where Restore finds it. The disk is made to hold it at the end of the run.
QString KeptBoard::Keep(const board::Board& Board) const {
    if (QString Error = MakeFolderOf(File); !Error.isEmpty())
        return Error;
    QTemporaryFile Out(File + QStringLiteral(".XXXXXX"));
    Out.setAutoRemove(false);
    if (!Out.open())
        return Out.errorString();
    const QByteArray Bytes = QByteArray::fromStdString(board::WriteBoard(Board));
    const bool Written = Out.write(Bytes) == Bytes.size() && Out.flush();
    const QString Cause = Out.errorString();
    const QString Temporary = Out.fileName();
    Out.close();
    const QByteArray To = QFile::encodeName(File);
    if (!Written || (std::remove(To.constData()) != 0 && errno != ENOENT) ||
        std::rename(QFile::encodeName(Temporary).constData(), To.constData()) != 0) {
        // Another copy starting up may have put this very file in place already.
        if (Written && errno == ENOENT && !QFileInfo::exists(Temporary) && QFileInfo::exists(File))
            return {};
        const QString SystemCause = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(Temporary);
        return Written ? SystemCause : Cause;
    }
    return {};
}

QString KeptBoard::KeepDurably(const board::Board& Board) const {
    if (QString Error = MakeFolderOf(File); !Error.isEmpty())
        return Error;
    return WriteText(File, QString::fromStdString(board::WriteBoard(Board)));
}

QString KeptBoard::Forget() const {
    QFile Kept(File);
    if (Kept.exists() && !Kept.remove())
        return Kept.errorString();
    return {};
}

bool KeptBoard::Held() const {
    return QFileInfo::exists(File);
}

namespace {

// A file of the given name in the kept board's folder.
QString Beside(const QString& File, const QString& Name) {
    return QFileInfo(File).absolutePath() + QLatin1Char('/') + Name;
}

QString SettingsOf(const QString& File) {
    return Beside(File, QStringLiteral("vintrel.ini"));
}

} // namespace

QString KeptBoard::LastFolder() const {
    return QSettings(SettingsOf(File), QSettings::IniFormat)
        .value(QStringLiteral("LastFolder"))
        .toString();
}

void KeptBoard::KeepLastFolder(const QString& Folder) const {
    if (MakeFolderOf(File).isEmpty())
        QSettings(SettingsOf(File), QSettings::IniFormat)
            .setValue(QStringLiteral("LastFolder"), Folder);
}

KeptBoard KeptBoard::Cleared() const {
    return KeptBoard(Beside(File, QStringLiteral("cleared.sdk")));
}

} // namespace storage
