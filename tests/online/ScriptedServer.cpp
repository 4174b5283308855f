/*
 * Answers each request with the reply a test has set for its key, which is either the action named
 * in the body or the path. Requests run on the listener's threads while the test sets replies and
 * reads what arrived, so one mutex guards all shared state, and a condition variable keeps held
 * replies waiting.
 */
#include "online/ScriptedServer.h"

#include <fmt/format.h>
#include <httplib.h>

namespace VeskGame {
namespace {

void Write(const ScriptedServer::Reply& reply, httplib::Response& response) {
    if (!reply.redirect.empty()) {
        response.set_redirect(reply.redirect);
    } else if (reply.isCutOff) {
        // Promises the full size, sends half and then fails: of 100 bytes 50 arrive. The reply is
        // captured by copy because the provider runs after this function has returned.
        response.set_content_provider(reply.body.size(), "text/plain",
                                      [reply](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(reply.body.data(), reply.body.size() / 2);
                                          return false;
                                      });
    } else {
        response.status = reply.status;
        response.set_content(reply.body, "text/plain");
    }
}

}  // namespace

ScriptedServer::ScriptedServer() {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        constexpr std::string_view Envelope = R"({"action":)";
        const bool isAction = request.body.starts_with(Envelope);
        // Takes the six characters after the envelope as the key, so action ids must have six
        // digits. Otherwise "/gs.php" becomes "gs.php".
        Write(Answer(isAction ? request.body.substr(Envelope.size(), 6) : request.path.substr(1), request.body),
              response);
    };
    listener.Routes().Get(".*", handle).Post(".*", handle);
    listener.Start();
}

std::string ScriptedServer::Success(int action, const std::string& msg) {
    // Replies carry the action plus one. The message goes in unquoted, so it must be JSON itself.
    return fmt::format(R"({{"code":200,"action":{},"msg":{}}})", action + 1, msg);
}

void ScriptedServer::On(const std::string& path, Reply reply) {
    const std::lock_guard lock(mutex);
    replies[path] = std::move(reply);
}

void ScriptedServer::Hold() {
    const std::lock_guard lock(mutex);
    isHolding = true;
}

void ScriptedServer::Release() {
    const std::lock_guard lock(mutex);
    isHolding = false;
    released.notify_all();
}

std::vector<std::string> ScriptedServer::Received(const std::string& path) {
    const std::lock_guard lock(mutex);
    return received[path];
}

ScriptedServer::Reply ScriptedServer::Answer(const std::string& path, const std::string& body) {
    std::unique_lock lock(mutex);
    // Recorded before the wait, so a test can see a request whose reply is still held.
    received[path].push_back(body);
    released.wait(lock, [this] { return !isHolding; });
    // Looked up after the wait, so a reply set during the hold still counts.
    return replies.contains(path) ? replies.at(path) : Reply{.status = 404};
}

}  // namespace VeskGame
