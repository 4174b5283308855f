#pragma once

#include <mutex>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "standins/server/PlayerStore.h"

namespace VeskGame::Server {

/// The server's side of the protocol: the text of a request in, the text of its reply out.
class ServerActions {
public:
    /// `baseUrl` is where players reach this server, for the addresses that it hands out.
    ServerActions(const Path& databaseFile, std::string baseUrl);

    /// May be called from any thread.
    std::string Answer(const std::string& requestText);

private:
    nlohmann::json Perform(int action, const nlohmann::json& request);
    nlohmann::json CheckVersion() const;
    nlohmann::json SignUp(const nlohmann::json& request);
    nlohmann::json Upload(const nlohmann::json& request);
    nlohmann::json Ranking(const nlohmann::json& request);
    Player Sender(const nlohmann::json& request);

    std::mutex mutex;
    PlayerStore players;
    std::string baseUrl;
};

}  // namespace VeskGame::Server
