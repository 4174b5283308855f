#pragma once

#include <optional>
#include <string>

#include "standins/server/ServerActions.h"
#include "standins/server/WebListener.h"

namespace VeskGame::Server {

/// The stand-in for the game's server: the protocol, the legal pages and a promotion, served for as long as it lives.
class GameServer {
public:
    /// Throws when it cannot listen at that address or open its database.
    GameServer(const std::string& address, const Path& databaseFile);

    const std::string& BaseUrl() const { return listener.BaseUrl(); }

private:
    std::optional<ServerActions> actions;
    /// Last, so that it stops before what it calls is gone.
    WebListener listener;
};

}  // namespace VeskGame::Server
