// SPDX-License-Identifier: GPL-3.0-or-later
// How one start of the program talks to the copy that runs: a local socket, through Qt Network.
// Built as a module of its own (libvintrel_talk.so) that the program loads only when it talks,
// so the network libraries cost the window's start nothing.
#pragma once

#include <QString>
#include <functional>

class QObject;

namespace storage {

inline constexpr int TalkVersion = 1;

struct TalkApi {
    int Version;
    // Hands File (an absolute path, or "") to the copy that listens on Socket; true once it has
    // answered.
    bool (*HandOver)(const QString& Socket, const QString& File);
    // Listens on Socket, which only this user may reach, for later starts until Parent goes;
    // each start's file goes to Asked. A socket left by a copy that was killed is replaced;
    // when none can be made, this copy runs on its own.
    void (*Listen)(const QString& Socket, QObject* Parent,
                   std::function<void(const QString&)> Asked);
};

} // namespace storage

#define VINTREL_TALK_ENTRY "vintrel_talk_api"
