#include "Storage.h"

#include "PuzzleText.h"
#include "SaveFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdio>

namespace storage {

TextRead ReadText(const QString& Path) {
    const QFileInfo Info(Path);
    if (!Info.exists())
        return {false, {}, QStringLiteral("The file does not exist.")};
    if (Info.isDir())
        return {false, {}, QStringLiteral("It is a folder, not a file.")};
    if (Info.size() > static_cast<qint64>(board::MaxTextSize))
        return {
            false, {}, QStringLiteral("The file is larger than 64 KiB; a puzzle is far smaller.")};
    QFile In(Path);
    if (!In.open(QIODevice::ReadOnly))
        return {false, {}, QStringLiteral("The file cannot be read: %1.").arg(In.errorString())};
    // A file may grow between the look and the read; never take in more than the limit.
    const QByteArray Bytes = In.read(static_cast<qint64>(board::MaxTextSize) + 1);
    if (In.error() != QFileDevice::NoError)
        return {false, {}, QStringLiteral("The file cannot be read: %1.").arg(In.errorString())};
    if (Bytes.size() > static_cast<qsizetype>(board::MaxTextSize))
        return {
            false, {}, QStringLiteral("The file is larger than 64 KiB; a puzzle is far smaller.")};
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
    if (!QFileInfo::exists(File))
        return std::nullopt;
    const TextRead Read = ReadText(File);
    QString Cause = Read.Error;
    if (Read.Ok) {
        board::BoardRead Board = board::ReadBoard(Read.Text.toStdString());
        if (Board.Read)
            return Board.Read->EntryCount() > 0 || Board.Read->IsSet() ? Board.Read : std::nullopt;
        Cause = QString::fromStdString(Board.Error);
    }
    const QString Bad = File + QStringLiteral(".bad");
    QFile::remove(Bad);
    const bool Moved = QFile::rename(File, Bad);
    std::fprintf(stderr,
                 "vintrel: the kept board %s is damaged (%s); starting with an empty board%s\n",
                 qPrintable(QDir::toNativeSeparators(File)), qPrintable(Cause),
                 Moved ? qPrintable(QStringLiteral(", the damaged file is kept as ") +
                                    QDir::toNativeSeparators(Bad))
                       : "");
    return std::nullopt;
}

QString KeptBoard::Keep(const board::Board& Board) const {
    const QFileInfo Info(File);
    if (!QDir().mkpath(Info.absolutePath()))
        return QStringLiteral("The folder %1 cannot be made.")
            .arg(QDir::toNativeSeparators(Info.absolutePath()));
    return WriteText(File, QString::fromStdString(board::WriteBoard(Board)));
}

} // namespace storage
