// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy per kept board: a second start hands its file to the copy that runs and
// ends. Qt Core only: the talking goes through a module of its own.
#pragma once

#include <QObject>
#include <QString>

namespace storage {

class OneCopy : public QObject {
    Q_OBJECT

public:
    // Folder: the kept board's folder, which names the copy; "" when no board is kept (every
    // start then runs on its own).
    explicit OneCopy(const QString& Folder, QObject* Parent = nullptr);
    ~OneCopy() override;
    OneCopy(const OneCopy&) = delete;
    OneCopy& operator=(const OneCopy&) = delete;

    enum class Outcome {
        Running,    // this is the running copy; Asked tells of later starts
        HandedOver, // another copy runs and has File now: this one ends
        Silent,     // another copy holds the board but does not answer
    };
    // A lock on a file guards against two starts at once; the system lets it go with the
    // process, so a copy that was killed leaves nothing that stops the next start.
    Outcome Start(const QString& File);

signals:
    // Another start: the window comes to the front, and opens File when it is not "".
    void Asked(const QString& File);

private:
    bool HandOver(const QString& File) const;
    void Listen();

    QString Folder;
    QString Socket;
    int Lock = -1; // the lock file, held while this copy runs
};

} // namespace storage
