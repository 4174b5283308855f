#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "standins/server/WebListener.h"

namespace VeskGame {

/// A web server on a free loopback port that answers what the test tells it to, and remembers what it was asked.
class ScriptedServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        std::string redirect;
        /// The connection closes after half of the promised body.
        bool isCutOff = false;
    };

    ScriptedServer();
    ~ScriptedServer() { Release(); }

    /// The text of a successful reply to that request action.
    static std::string Success(int action, const std::string& msg);

    std::string Url(const std::string& path = "") const { return listener.BaseUrl() + path; }

    /// Sets the reply to a path, or to the requests of an action. All else gets a 404.
    void On(const std::string& path, Reply reply);
    void On(int action, Reply reply) { On(std::to_string(action), std::move(reply)); }
    void Accept(int action, const std::string& msg) { On(action, {Success(action, msg)}); }

    /// Keeps replies back until they are released.
    void Hold();
    void Release();

    /// The bodies of the requests for a path or an action so far.
    std::vector<std::string> Received(const std::string& path);
    std::vector<std::string> Received(int action) { return Received(std::to_string(action)); }

private:
    Reply Answer(const std::string& path, const std::string& body);

    std::mutex mutex;
    std::condition_variable released;
    bool isHolding = false;
    std::map<std::string, Reply> replies;
    std::map<std::string, std::vector<std::string>> received;
    Server::WebListener listener{"http://127.0.0.1:0/"};
};

}  // namespace VeskGame
