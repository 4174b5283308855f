#pragma once

#include <thread>

#include "online/ScriptedServer.h"
#include "online/net/NetActionId.h"
#include "online/net/NetEngine.h"
#include "support/Game.h"

namespace VeskGame {

/// Adds waiting for the network to a harness or a fixture.
template <class Base>
class Online : public Base {
public:
    /// Runs frames while the network takes its time, in which next to no game time passes.
    void Await(const std::function<bool()>& condition) {
        const float normalFrame = std::exchange(this->frameSeconds, 0.0001f);
        const auto pause = [&] {
            std::this_thread::sleep_for(1ms);
            return condition();
        };
        this->RunUntil(pause, 2s);
        this->frameSeconds = normalFrame;
    }

    void AwaitReplies() {
        const auto isSending = [](const HttpItemMgr::Entry& entry) { return entry.slot->IsSending(); };
        Await([&] { return std::ranges::none_of(NetEngine::Instance()->BGItemMgr.Items, isSending); });
        this->RunFrames(2);
    }
};

/// The fixture of a game that talks to a scripted server.
class OnlineGame : public Online<Game> {
protected:
    OnlineGame() { serverUrl = server.Url("gs.php"); }

    /// Every way in which a reply to that action can go wrong. `msg` is what a sound one would hold.
    static std::vector<ScriptedServer::Reply> BadReplies(int action, const std::string& msg) {
        const std::string sound = ScriptedServer::Success(action, msg);
        return {
            {sound, 500},
            {.body = sound, .isCutOff = true},
            {sound.substr(0, sound.size() - 1)},
            {""},
            {ScriptedServer::Success(action + 10, msg)},
            {ScriptedServer::Success(action, "7")},
            {R"({"code":1000,"action":)" + std::to_string(action + 1) + R"(,"msg":)" + msg + "}"},
            {"{\"note\":\"\xFF\xFE\"," + sound.substr(1)},
            {ScriptedServer::Success(action, std::string(200000, '[') + std::string(200000, ']'))},
            {sound + std::string(2 << 20, ' ')},
        };
    }

    ScriptedServer server;
};

}  // namespace VeskGame
