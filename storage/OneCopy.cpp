// SPDX-License-Identifier: GPL-3.0-or-later
#include "OneCopy.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace storage {
namespace {

// What a start says to the running copy: one line, the file's path or nothing. The answer is
// "ok".
constexpr qsizetype MaxLine = 64 * 1024;
constexpr int AnswerTime = 5000; // ms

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
    Server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&Server, &QLocalServer::newConnection, this, &OneCopy::Answer);
}

OneCopy::~OneCopy() {
    if (Lock >= 0)
        ::close(Lock);
}

OneCopy::Outcome OneCopy::Start(const QString& File) {
    if (Folder.isEmpty() || !QDir().mkpath(Folder))
        return Outcome::Running;
    const QString Handed = File.isEmpty() ? QString() : QFileInfo(File).absoluteFilePath();
    if (HandOver(Handed))
        return Outcome::HandedOver;
    Lock = ::open(QFile::encodeName(Folder + QStringLiteral("/vintrel.lock")).constData(),
                  O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (Lock < 0)
        return Outcome::Running; // a folder that takes no lock: this copy runs on its own
    // Another copy holds the lock while it runs, or at this very moment until it listens.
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
    QLocalServer::removeServer(Socket); // left by a copy that was killed
    Server.listen(Socket);              // failing that, this copy runs on its own
    return Outcome::Running;
}

bool OneCopy::HandOver(const QString& File) const {
    QLocalSocket Peer;
    Peer.connectToServer(Socket);
    if (!Peer.waitForConnected(AnswerTime))
        return false;
    Peer.write(QFile::encodeName(File) + '\n');
    QByteArray Reply;
    const QDeadlineTimer Deadline(AnswerTime);
    while (!Reply.contains('\n') && !Deadline.hasExpired() &&
           Peer.state() == QLocalSocket::ConnectedState) {
        Peer.waitForReadyRead(int(std::max<qint64>(1, Deadline.remainingTime())));
        Reply += Peer.readAll();
    }
    return Reply.startsWith("ok\n");
}

void OneCopy::Answer() {
    while (QLocalSocket* Peer = Server.nextPendingConnection()) {
        connect(Peer, &QLocalSocket::disconnected, Peer, &QObject::deleteLater);
        connect(Peer, &QLocalSocket::readyRead, this, [this, Peer] {
            if (!Peer->canReadLine()) {
                if (Peer->bytesAvailable() > MaxLine)
                    Peer->abort();
                return;
            }
            const QByteArray Line = Peer->readLine(MaxLine).chopped(1);
            Peer->write("ok\n");
            Peer->flush();
            Peer->disconnectFromServer();
            emit Asked(QFile::decodeName(Line));
        });
    }
}

} // namespace storage
