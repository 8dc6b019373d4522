// SPDX-License-Identifier: GPL-3.0-or-later
#include "Talk.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <algorithm>

namespace storage {
namespace {

// What a start says to the running copy: one line, the file's path or nothing. The answer is
// "ok".
constexpr qsizetype MaxLine = 64 * 1024;
constexpr int AnswerTime = 5000; // ms

bool HandOver(const QString& Socket, const QString& File) {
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

void Listen(const QString& Socket, QObject* Parent, std::function<void(const QString&)> Asked) {
    auto* Server = new QLocalServer(Parent);
    Server->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(Server, &QLocalServer::newConnection, Server, [Server, Asked] {
        while (QLocalSocket* Peer = Server->nextPendingConnection()) {
            QObject::connect(Peer, &QLocalSocket::disconnected, Peer, &QObject::deleteLater);
            QObject::connect(Peer, &QLocalSocket::readyRead, Peer, [Peer, Asked] {
                if (!Peer->canReadLine()) {
                    if (Peer->bytesAvailable() > MaxLine)
                        Peer->abort();
                    return;
                }
                const QByteArray Line = Peer->readLine(MaxLine).chopped(1);
                Peer->write("ok\n");
                Peer->flush();
                Peer->disconnectFromServer();
                Asked(QFile::decodeName(Line));
            });
        }
    });
    QLocalServer::removeServer(Socket); // left by a copy that was killed
    Server->listen(Socket);
}

} // namespace
} // namespace storage

extern "C" __attribute__((visibility("default"))) const storage::TalkApi* vintrel_talk_api() {
    static const storage::TalkApi Functions{storage::TalkVersion, &storage::HandOver,
                                            &storage::Listen};
    return &Functions;
}
