// SPDX-License-Identifier: GPL-3.0-or-later
#include "Storage.h"

#include "PuzzleText.h"
#include "SaveFormat.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace storage {

QString Quoted(const QString& Path) {
    return QStringLiteral("\u201C%1\u201D").arg(QDir::toNativeSeparators(Path));
}

namespace {

// A sentence of this room, marked for the translators' tools by QT_TRANSLATE_NOOP.
QString Tr(const char* Text) {
    return QCoreApplication::translate("storage", Text);
}

QString SystemCause(int Error) {
    return QString::fromLocal8Bit(std::strerror(Error));
}

QByteArray Encoded(const QString& Path) {
    return QFile::encodeName(Path);
}

// A file descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int Fd)
        : Fd(Fd) {}
    ~Descriptor() {
        if (Fd >= 0)
            ::close(Fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return Fd; }
    void Swap(Descriptor& Other) noexcept { std::swap(Fd, Other.Fd); }
    // Closes it now; false (errno set) when the system reports a failure, a late write error
    // on some file systems.
    bool Close() {
        const int Was = std::exchange(Fd, -1);
        return Was < 0 || ::close(Was) == 0;
    }

private:
    int Fd;
};

// The file a path names once every symbolic link on the way is followed: a link is written
// through to its target. Empty, with errno set, for a loop or a chain too long.
QString Resolved(const QString& Path) {
    QString At = QFileInfo(Path).absoluteFilePath();
    for (int Hop = 0; Hop < 40; ++Hop) {
        struct stat Info {};
        if (::lstat(Encoded(At).constData(), &Info) != 0 || !S_ISLNK(Info.st_mode))
            return At; // a file, or none yet: it is made there
        const QString Target = QFileInfo(At).symLinkTarget();
        if (Target.isEmpty())
            return At;
        At = QFileInfo(Target).absoluteFilePath();
    }
    errno = ELOOP;
    return {};
}

bool WriteAll(int Fd, const QByteArray& Bytes) {
    const char* Data = Bytes.constData();
    qsizetype Left = Bytes.size();
    while (Left > 0) {
        const ssize_t Wrote = ::write(Fd, Data, static_cast<std::size_t>(Left));
        if (Wrote < 0 && errno == EINTR)
            continue;
        if (Wrote <= 0) {
            if (Wrote == 0)
                errno = ENOSPC;
            return false;
        }
        Data += Wrote;
        Left -= Wrote;
    }
    return true;
}

void SyncFolderOf(const QString& File) {
    const Descriptor Folder(::open(Encoded(QFileInfo(File).absolutePath()).constData(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (Folder.Get() >= 0)
        ::fsync(Folder.Get()); // some file systems cannot; the rename is then all there is
}

struct Written {
    QString Temporary; // the new file beside the target, when Cause is empty
    QString Cause;
};

// Writes Bytes into a new file beside Target, named Target plus a dot and six characters, with
// the old file's permissions (a new one gets the user's default). Synced when Durable.
Written WriteBeside(const QString& Target, const QByteArray& Bytes, bool Durable) {
    struct stat Old {};
    const bool HadOne = ::stat(Encoded(Target).constData(), &Old) == 0;
    static constexpr char Letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        QString Name = Target + QLatin1Char('.');
        for (int I = 0; I < 6; ++I)
            Name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(62)]);
        Descriptor Out(::open(Encoded(Name).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (Out.Get() < 0) {
            if (errno == EEXIST)
                continue;
            return {{}, SystemCause(errno)};
        }
        if (HadOne) // not every file system keeps permissions; the board matters more
            (void)::fchmod(Out.Get(), Old.st_mode & 07777);
        const bool Ok =
            WriteAll(Out.Get(), Bytes) && (!Durable || ::fsync(Out.Get()) == 0) && Out.Close();
        if (!Ok) {
            const int Error = errno;
            Out.Close();
            ::unlink(Encoded(Name).constData());
            return {{}, SystemCause(Error)};
        }
        return {Name, {}};
    }
    return {{}, SystemCause(EEXIST)};
}

// Puts a synced new file in the target's place, then syncs the folder.
QString Replace(const QString& Temporary, const QString& Target) {
    if (::rename(Encoded(Temporary).constData(), Encoded(Target).constData()) != 0) {
        const int Error = errno;
        ::unlink(Encoded(Temporary).constData());
        return SystemCause(Error);
    }
    SyncFolderOf(Target);
    return {};
}

// What a file of this kind is, when it is not a regular file; "" when it is.
QString NotRegular(mode_t Mode) {
    if (S_ISREG(Mode))
        return {};
    if (S_ISDIR(Mode))
        return Tr(QT_TRANSLATE_NOOP("storage", "It is a folder, not a file."));
    if (S_ISFIFO(Mode))
        return Tr(
            QT_TRANSLATE_NOOP("storage", "It is a named pipe, not a file; only files are read."));
    if (S_ISSOCK(Mode))
        return Tr(QT_TRANSLATE_NOOP("storage", "It is a socket, not a file; only files are read."));
    return Tr(QT_TRANSLATE_NOOP("storage", "It is a device, not a file; only files are read."));
}

// The file a keep through Path goes to, followed through links, when a new file may take its
// place: none is there yet, or a regular file. A folder, pipe, socket or device that a kept
// board links to is not the program's to replace; Cause then says what it is.
QString WritableTarget(const QString& Path, QString& Cause) {
    const QString Target = Resolved(Path);
    struct stat Info {};
    if (Target.isEmpty())
        Cause = Tr(QT_TRANSLATE_NOOP("storage", "The file is a loop of symbolic links."));
    else if (::lstat(Encoded(Target).constData(), &Info) == 0)
        Cause = NotRegular(Info.st_mode);
    return Cause.isEmpty() ? Target : QString();
}

QString WriteDurably(const QString& Path, const QByteArray& Bytes) {
    const QString Target = Resolved(Path);
    if (Target.isEmpty())
        return Tr(QT_TRANSLATE_NOOP("storage", "The file is a loop of symbolic links."));
    const Written New = WriteBeside(Target, Bytes, true);
    if (!New.Cause.isEmpty())
        return New.Cause;
    return Replace(New.Temporary, Target);
}

} // namespace

namespace {

// Opens Path for reading when it is a regular file, without waiting on anything; otherwise ""
// is not returned but the cause, for a person to read, and In stays closed.
QString OpenRegular(const QString& Path, Descriptor& In, struct stat& Info) {
    const QByteArray Name = Encoded(Path);
    if (::stat(Name.constData(), &Info) != 0) {
        const int Error = errno;
        struct stat Link {};
        if (Error == ELOOP)
            return Tr(QT_TRANSLATE_NOOP("storage", "The file is a loop of symbolic links."));
        if (::lstat(Name.constData(), &Link) == 0 && S_ISLNK(Link.st_mode))
            return Tr(QT_TRANSLATE_NOOP(
                "storage", "The file is a symbolic link to a file that does not exist."));
        if (Error != ENOENT && Error != ENOTDIR)
            return Tr(QT_TRANSLATE_NOOP("storage", "The file cannot be read: %1."))
                .arg(SystemCause(Error));
        // A name the system's encoding cannot give back whole reaches the program with
        // replacement characters, and no file has that name.
        if (Path.contains(QChar::ReplacementCharacter))
            return Tr(QT_TRANSLATE_NOOP(
                "storage", "The file name is not valid UTF-8, so the file cannot be found by "
                           "it; rename the file."));
        return Tr(QT_TRANSLATE_NOOP("storage", "The file does not exist."));
    }
    if (QString Kind = NotRegular(Info.st_mode); !Kind.isEmpty())
        return Kind;
    // Opened without waiting, in case it was swapped for a pipe meanwhile, and looked at again.
    Descriptor Opened(::open(Name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (Opened.Get() < 0)
        return Tr(QT_TRANSLATE_NOOP("storage", "The file cannot be read: %1."))
            .arg(SystemCause(errno));
    if (::fstat(Opened.Get(), &Info) != 0 || !S_ISREG(Info.st_mode))
        return Tr(QT_TRANSLATE_NOOP("storage", "The file changed while it was opened; try again."));
    In.Swap(Opened);
    return {};
}

} // namespace

QString Unreadable(const QString& Path) {
    Descriptor In(-1);
    struct stat Info {};
    return OpenRegular(Path, In, Info);
}

TextRead ReadText(const QString& Path) {
    constexpr auto Limit = static_cast<qsizetype>(board::MaxTextSize);
    auto Refused = [](const QString& Why) { return TextRead{false, {}, Why}; };
    auto TooLarge = [&] {
        return Refused(Tr(QT_TRANSLATE_NOOP(
            "storage", "The file is larger than 64 KiB; a puzzle is far smaller.")));
    };
    Descriptor In(-1);
    struct stat Info {};
    if (const QString Cause = OpenRegular(Path, In, Info); !Cause.isEmpty())
        return Refused(Cause);
    if (Info.st_size > static_cast<off_t>(Limit))
        return TooLarge();
    // A file may grow between the look and the read; never take in more than the limit.
    QByteArray Bytes(Limit + 1, Qt::Uninitialized);
    qsizetype Got = 0;
    while (Got < Bytes.size()) {
        const ssize_t Read =
            ::read(In.Get(), Bytes.data() + Got, static_cast<std::size_t>(Bytes.size() - Got));
        if (Read < 0 && errno == EINTR)
            continue;
        if (Read < 0)
            return Refused(Tr(QT_TRANSLATE_NOOP("storage", "The file cannot be read: %1."))
                               .arg(SystemCause(errno)));
        if (Read == 0)
            break;
        Got += Read;
    }
    if (Got > Limit)
        return TooLarge();
    Bytes.truncate(Got);
    return {true, QString::fromUtf8(Bytes), {}};
}

QString WriteText(const QString& Path, const QString& Text) {
    return WriteDurably(Path, Text.toUtf8());
}

// The worker that makes kept boards durable beside the event loop: for each target the newest
// file written beside it is synced and renamed over it, once the changes pause for a moment and
// at most about a second after the first change not yet durable.
class Durability {
public:
    using Clock = std::chrono::steady_clock;

    ~Durability() {
        Flush();
        {
            const std::lock_guard Lock(Guard);
            Stopping = true;
        }
        Wake.notify_all();
        if (Worker.joinable())
            Worker.join();
    }

    // The newest text for Target now lies in Temporary; an older one still waiting goes.
    void Submit(const QString& Target, const QString& Temporary) {
        {
            const std::lock_guard Lock(Guard);
            const auto Now = Clock::now();
            auto [At, New] = Queue.try_emplace(Target, Waiting{Temporary, Now, Now});
            if (!New) {
                ::unlink(Encoded(At->second.Temporary).constData());
                At->second.Temporary = Temporary;
                At->second.Last = Now;
            }
            if (!Worker.joinable())
                Worker = std::thread([this] { Run(); });
        }
        Wake.notify_all();
    }

    // Every waiting file made durable before it returns.
    void Flush() {
        std::unique_lock Lock(Guard);
        if (!Worker.joinable())
            return;
        Hurry = true;
        Wake.notify_all();
        Done.wait(Lock, [this] { return Queue.empty() && !Working; });
        Hurry = false;
    }

    void WhenFailure(std::function<void(const QString&)> Tell) {
        const std::lock_guard Lock(Guard);
        Failure = std::move(Tell);
    }

private:
    struct Waiting {
        QString Temporary;
        Clock::time_point First, Last;
    };

    void Run() {
        std::unique_lock Lock(Guard);
        for (;;) {
            Wake.wait(Lock, [this] { return Stopping || !Queue.empty(); });
            if (Queue.empty())
                return;
            // Wait for a pause in the changes, but not past a second after the first one.
            auto Due = [this] {
                auto Soonest = Clock::time_point::max();
                for (const auto& [Target, W] : Queue)
                    Soonest = std::min(Soonest, std::min(W.Last + std::chrono::milliseconds(250),
                                                         W.First + std::chrono::seconds(1)));
                return Soonest;
            };
            while (!Hurry && !Stopping && !Queue.empty() && Clock::now() < Due())
                Wake.wait_until(Lock, Due());
            if (Queue.empty())
                continue;
            const auto Next = Queue.begin();
            const QString Target = Next->first;
            const QString Temporary = Next->second.Temporary;
            Queue.erase(Next);
            Working = true;
            Lock.unlock();
            QString Cause;
            {
                Descriptor File(::open(Encoded(Temporary).constData(), O_RDONLY | O_CLOEXEC));
                if (File.Get() < 0 || ::fsync(File.Get()) != 0)
                    Cause = SystemCause(errno);
            }
            if (Cause.isEmpty())
                Cause = Replace(Temporary, Target);
            else
                ::unlink(Encoded(Temporary).constData());
            Lock.lock();
            Working = false;
            if (!Cause.isEmpty() && Failure)
                Failure(Cause);
            Done.notify_all();
        }
    }

    std::mutex Guard;
    std::condition_variable Wake, Done;
    std::map<QString, Waiting> Queue;
    bool Working = false, Hurry = false, Stopping = false;
    std::function<void(const QString&)> Failure;
    std::thread Worker;
};

namespace {

QString HomeMissing() {
    return Tr(QT_TRANSLATE_NOOP("storage", "Your home folder %1 does not exist, so the board is "
                                           "not kept for the next start."))
        .arg(QDir::toNativeSeparators(QDir::homePath()));
}

} // namespace

KeptBoard::KeptBoard()
    : KeptBoard(DefaultPath()) {
    if (File.isEmpty())
        Reason = HomeMissing();
}

KeptBoard::KeptBoard(QString Path)
    : KeptBoard(std::move(Path), std::make_shared<Durability>()) {}

KeptBoard::KeptBoard(QString Path, std::shared_ptr<Durability> Worker)
    : File(std::move(Path))
    , Worker(std::move(Worker)) {}

KeptBoard::~KeptBoard() = default;
KeptBoard::KeptBoard(const KeptBoard&) = default;
KeptBoard& KeptBoard::operator=(const KeptBoard&) = default;

QString KeptBoard::DefaultPath() {
    QString Data = qEnvironmentVariable("XDG_DATA_HOME");
    if (QStandardPaths::isTestModeEnabled() || !QDir::isAbsolutePath(Data)) {
        const QString Home = QDir::homePath();
        if (!QFileInfo(Home).isDir())
            return {};
        Data = Home + (QStandardPaths::isTestModeEnabled() ? QStringLiteral("/.qttest/share")
                                                           : QStringLiteral("/.local/share"));
    }
    QString Folder = QCoreApplication::applicationName();
    if (!QCoreApplication::organizationName().isEmpty())
        Folder.prepend(QCoreApplication::organizationName() + QLatin1Char('/'));
    return QDir::cleanPath(Data + QLatin1Char('/') + Folder) + QStringLiteral("/board.sdk");
}

namespace {

QString MakeFolderOf(const QString& File) {
    const QString Folder = QFileInfo(File).absolutePath();
    if (!QDir().mkpath(Folder))
        return Tr(QT_TRANSLATE_NOOP("storage", "The folder %1 cannot be made."))
            .arg(QDir::toNativeSeparators(Folder));
    return {};
}

// A board written in full by Keep: it reads whole and ends with its last line break.
bool Whole(const TextRead& Read) {
    return Read.Ok && Read.Text.endsWith(QLatin1Char('\n')) &&
           board::ReadBoard(Read.Text.toStdString()).Read;
}

} // namespace

namespace {

// A file of the given name in the kept board's folder.
QString Beside(const QString& File, const QString& Name) {
    return QFileInfo(File).absolutePath() + QLatin1Char('/') + Name;
}

QString SettingsOf(const QString& File) {
    return Beside(File, QStringLiteral("vintrel.ini"));
}

} // namespace

namespace {

// A file the program wrote beside Target: Target's name, a dot and six letters or digits.
bool Temporary(const QString& Name, const QString& Target) {
    const QString Prefix = Target + QLatin1Char('.');
    return Name.size() == Prefix.size() + 6 && Name.startsWith(Prefix) &&
           std::all_of(Name.cbegin() + Prefix.size(), Name.cend(),
                       [](QChar C) { return C.unicode() < 128 && C.isLetterOrNumber(); });
}

// Boards written beside Target and not yet renamed over it when the program was stopped are
// newer than it: the newest that was written in full takes its place. The others are removed
// when they lie in the data folder Folder: elsewhere, beside a target a link leads to, nothing
// is removed.
void TakeLeftovers(const QString& Target, const QString& Folder) {
    const QFileInfo Info(Target);
    const bool Ours = Info.absolutePath() == Folder;
    const QFileInfoList Left =
        QDir(Info.absolutePath())
            .entryInfoList({Info.fileName() + QStringLiteral(".??????")},
                           QDir::Files | QDir::System | QDir::Hidden, QDir::Time);
    bool Taken = false;
    for (const QFileInfo& Candidate : Left) {
        struct stat Kind {};
        const QByteArray Name = Encoded(Candidate.absoluteFilePath());
        if (!Temporary(Candidate.absoluteFilePath(), Info.absoluteFilePath()) ||
            ::lstat(Name.constData(), &Kind) != 0 || !S_ISREG(Kind.st_mode))
            continue; // only regular files of the program's own names
        if (!Taken && Whole(ReadText(Candidate.filePath()))) {
            Descriptor Synced(::open(Name.constData(), O_RDONLY | O_CLOEXEC));
            if (Synced.Get() >= 0)
                ::fsync(Synced.Get());
            Taken = Replace(Candidate.filePath(), Target).isEmpty();
            if (Taken)
                continue;
        }
        if (Ours)
            ::unlink(Name.constData());
    }
}

} // namespace

std::optional<board::Board> KeptBoard::Restore() const {
    Worker->Flush();
    Note.clear();
    if (File.isEmpty())
        return std::nullopt;
    const QString Own = QFileInfo(File).absoluteFilePath();
    const QString Folder = QFileInfo(Own).absolutePath();
    const QString Target = Resolved(File);
    if (Target.isEmpty()) {
        Note = Tr(QT_TRANSLATE_NOOP(
                      "storage",
                      "The kept board %1 is a loop of symbolic links; the board starts empty and "
                      "is not kept."))
                   .arg(QDir::toNativeSeparators(File));
        return std::nullopt;
    }
    TakeLeftovers(Target, Folder);
    // The cleared board's leftovers go at start too, not only at the next Bring Back.
    if (const QString Other = Resolved(Beside(Own, QStringLiteral("cleared.sdk")));
        !Other.isEmpty() && Other != Target)
        TakeLeftovers(Other, Folder);

    struct stat Kind {};
    if (::lstat(Encoded(Target).constData(), &Kind) != 0)
        return std::nullopt;
    const TextRead Read = ReadText(Target);
    board::BoardSalvaged Board;
    if (Read.Ok) {
        Board = board::SalvageBoard(Read.Text.toStdString());
        if (Board.Error.Empty())
            return Board.Read && (Board.Read->EntryCount() > 0 || Board.Read->IsSet())
                       ? Board.Read
                       : std::nullopt;
    }
    // What did not read is set aside whole, and what did becomes the kept board. A link's
    // target is not the program's to move, whatever it is: the link itself is set aside, and
    // the board is kept in a file of its own from now on.
    const bool Linked = Target != Own;
    const QString Bad = Own + QStringLiteral(".bad");
    QFile::remove(Bad);
    const bool SetAside = ::rename(Encoded(Own).constData(), Encoded(Bad).constData()) == 0;
    const QString Where = QDir::toNativeSeparators(SetAside ? Bad : Own);
    const QString Cause = Read.Ok ? Translated(Board.Error) : Read.Error;
    if (Board.Read && Board.Read->EntryCount() > 0) {
        if (SetAside || !Linked) // never over a link's target, which did not read as a board
            WriteDurably(Own, QByteArray::fromStdString(board::WriteBoard(*Board.Read)));
        Note = QCoreApplication::translate(
                   "storage",
                   "The kept board was damaged, most likely by a crash or a power cut; %n "
                   "entries came back. The damaged copy is kept as %1.",
                   nullptr, Board.Read->EntryCount())
                   .arg(Where);
        return Board.Read;
    }
    if (Linked)
        Note =
            Tr(QT_TRANSLATE_NOOP("storage",
                                 "The kept board %1 is a link to %2, which could not be read: %3 "
                                 "The board starts empty; %2 is left as it is, and the link is "
                                 "kept as %4."))
                .arg(QDir::toNativeSeparators(Own), QDir::toNativeSeparators(Target), Cause, Where);
    else
        Note = Tr(QT_TRANSLATE_NOOP("storage",
                                    "The kept board could not be read: %1 The board starts empty; "
                                    "the damaged copy is kept as %2."))
                   .arg(Cause, Where);
    return std::nullopt;
}

QString KeptBoard::Keep(const board::Board& Board) const {
    if (File.isEmpty())
        return Reason;
    QString Cause;
    const QString Target = WritableTarget(File, Cause);
    if (Target.isEmpty())
        return Cause;
    if (QString Error = MakeFolderOf(Target); !Error.isEmpty())
        return Error;
    const Written New =
        WriteBeside(Target, QByteArray::fromStdString(board::WriteBoard(Board)), false);
    if (!New.Cause.isEmpty())
        return New.Cause;
    Worker->Submit(Target, New.Temporary);
    return {};
}

void KeptBoard::WhenLateFailure(std::function<void(const QString&)> Tell) const {
    Worker->WhenFailure(std::move(Tell));
}

QString KeptBoard::Finish(const board::Board& Board) const {
    Worker->Flush();
    if (File.isEmpty())
        return Reason;
    const QByteArray Text = QByteArray::fromStdString(board::WriteBoard(Board));
    if (const TextRead Now = ReadText(File); Now.Ok && Now.Text.toUtf8() == Text)
        return {};
    if (QString Cause; WritableTarget(File, Cause).isEmpty())
        return Cause;
    if (QString Error = MakeFolderOf(File); !Error.isEmpty())
        return Error;
    return WriteDurably(File, Text);
}

QString KeptBoard::Forget() const {
    Worker->Flush();
    if (File.isEmpty())
        return {};
    // A link goes, not its target, which lies outside the program's own files.
    if (::unlink(Encoded(File).constData()) != 0 && errno != ENOENT)
        return SystemCause(errno);
    return {};
}

bool KeptBoard::Held() const {
    Worker->Flush();
    struct stat Info {};
    return !File.isEmpty() && ::lstat(Encoded(File).constData(), &Info) == 0;
}

namespace {

// The settings are a few lines; a larger file is not the program's.
constexpr off_t MaxSettings = 64 * 1024;

// True when the settings file is a small regular file, or none yet, so reading and writing it
// waits on nothing. Any other is left alone, with a line on standard error.
bool SettingsUsable(const QString& Path) {
    Descriptor In(-1);
    struct stat Info {};
    QString Cause = OpenRegular(Path, In, Info);
    if (Cause.isEmpty() && Info.st_size > MaxSettings)
        Cause = QStringLiteral("It is larger than 64 KiB.");
    if (Cause.isEmpty())
        return true;
    struct stat Link {};
    if (::lstat(Encoded(Path).constData(), &Link) != 0 && errno == ENOENT)
        return true;
    static QString Said; // once a run is enough
    if (Said != Path)
        std::fprintf(stderr, "vintrel: the settings file %s is left alone: %s\n",
                     qPrintable(Quoted(Path)), qPrintable(Cause));
    Said = Path;
    return false;
}

} // namespace

QString KeptBoard::LastFolder() const {
    if (File.isEmpty() || !SettingsUsable(SettingsOf(File)))
        return {};
    return QSettings(SettingsOf(File), QSettings::IniFormat)
        .value(QStringLiteral("LastFolder"))
        .toString();
}

void KeptBoard::KeepLastFolder(const QString& Folder) const {
    if (!File.isEmpty() && MakeFolderOf(File).isEmpty() && SettingsUsable(SettingsOf(File)))
        QSettings(SettingsOf(File), QSettings::IniFormat)
            .setValue(QStringLiteral("LastFolder"), Folder);
}

KeptBoard KeptBoard::Cleared() const {
    KeptBoard Other(File.isEmpty() ? QString() : Beside(File, QStringLiteral("cleared.sdk")),
                    Worker);
    Other.Reason = Reason;
    return Other;
}

} // namespace storage
