// SPDX-License-Identifier: GPL-3.0-or-later
#include "OneCopy.h"

#include "Modules.h"
#include "Talk.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace storage {
namespace {

// The talking half, loaded on first use; nullptr when it cannot be (each start then runs on
// its own).
const TalkApi* Talk() {
    static const TalkApi* Loaded = []() -> const TalkApi* {
        QString Error;
        const auto* Api =
            ModuleApi<TalkApi>(QStringLiteral("libvintrel_talk.so"), VINTREL_TALK_ENTRY, Error);
        return Api != nullptr && Api->Version == TalkVersion ? Api : nullptr;
    }();
    return Loaded;
}

} // namespace

OneCopy::OneCopy(const QString& Folder, QObject* Parent)
    : QObject(Parent)
    , Folder(Folder) {
    if (Folder.isEmpty())
        return;
    // In the folder itself, where the board's owner alone may look; a path too long for a
    // socket's address goes to the temporary folder under a name made from it.
    Socket = Folder + QStringLiteral("/vintrel.socket");
    if (QFile::encodeName(Socket).size() > 100)
        Socket = QDir::tempPath() + QStringLiteral("/vintrel-") +
                 QString::fromLatin1(
                     QCryptographicHash::hash(QFile::encodeName(Folder), QCryptographicHash::Sha256)
                         .toHex()
                         .left(24));
}

OneCopy::~OneCopy() {
    if (Lock >= 0)
        ::close(Lock);
}

OneCopy::Outcome OneCopy::Start(const QString& File) {
    if (Folder.isEmpty() || !QDir().mkpath(Folder))
        return Outcome::Running;
    Lock = ::open(QFile::encodeName(Folder + QStringLiteral("/vintrel.lock")).constData(),
                  O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (Lock < 0)
        return Outcome::Running; // a folder that takes no lock: this copy runs on its own
    // Another copy holds the lock while it runs: it answers once it listens.
    const QString Handed = File.isEmpty() ? QString() : QFileInfo(File).absoluteFilePath();
    const QDeadlineTimer Deadline(10000);
    while (::flock(Lock, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return Outcome::Running;
        if (HandOver(Handed))
            return Outcome::HandedOver;
        if (Deadline.hasExpired())
            return Outcome::Silent;
        QThread::msleep(50);
    }
    // The first start of all: the window's first frame goes before listening for later ones.
    QMetaObject::invokeMethod(this, &OneCopy::Listen, Qt::QueuedConnection);
    return Outcome::Running;
}

void OneCopy::Listen() {
    if (const TalkApi* Api = Talk())
        Api->Listen(Socket, this, [this](const QString& File) { emit Asked(File); });
}

bool OneCopy::HandOver(const QString& File) const {
    const TalkApi* Api = Talk();
    return Api != nullptr && Api->HandOver(Socket, File);
}

} // namespace storage
