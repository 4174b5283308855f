/*
 * Joins the listener to the actions: protocol posts get the JSON of `Answer`, and files under the
 * base path come from the `server` folder of the assets.
 */
#include "standins/server/GameServer.h"

#include <httplib.h>

namespace VeskGame::Server {

GameServer::GameServer(const std::string& address, const Path& databaseFile) : listener(address) {
    // Filled in only here because the base address, with its port, is known once the listener has
    // bound.
    actions.emplace(databaseFile, listener.BaseUrl());
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        response.set_content(actions->Answer(request.body), "application/json");
    };
    listener.Routes().Post(listener.BasePath() + R"(tovalin/gs\.php)", answer);
    listener.Routes().set_mount_point(listener.BasePath(), Files::AssetFolder() / "server");
    // Comes last, since handlers may run on other threads from here on.
    listener.Start();
}

}  // namespace VeskGame::Server
