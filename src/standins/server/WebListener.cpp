#include "standins/server/WebListener.h"

#include <regex>
#include <stdexcept>

#include <fmt/format.h>
#include <httplib.h>

namespace VeskGame::Server {
namespace {

constexpr size_t MaxRequestBytes = 64 * 1024;

/// The library's default would let a second server share the port, and half of the requests, with the first.
void ReuseAddressOnly(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

WebListener::WebListener(const std::string& address) : server(std::make_unique<httplib::Server>()) {
    const std::regex loopback(R"(http://(localhost|127(?:\.\d{1,3}){3})(?::(\d{1,5}))?((?:/[\w-]+)*/))");
    std::smatch parts;
    if (!std::regex_match(address, parts, loopback)) {
        throw std::runtime_error(address + " is not an http address on this machine");
    }
    const std::string host = parts[1] == "localhost" ? "127.0.0.1" : parts[1].str();
    int port = parts[2].matched ? std::stoi(parts[2]) : 80;

    server->set_socket_options(&ReuseAddressOnly).set_payload_max_length(MaxRequestBytes).set_keep_alive_timeout(1);
    if (port == 0) {
        port = server->bind_to_any_port(host);
    } else if (!server->bind_to_port(host, port)) {
        port = -1;
    }
    if (port < 0) {
        throw std::runtime_error("cannot listen at " + address + "; is a server running already?");
    }
    basePath = parts[3];
    baseUrl = fmt::format("http://{}:{}{}", host, port, basePath);
}

WebListener::~WebListener() {
    if (thread.joinable()) {
        server->stop();
        thread.join();
    }
}

void WebListener::Start() {
    thread = std::thread([this] {
        server->listen_after_bind();
        hasEnded = true;
    });
    // A server that is not running yet would miss the request to stop.
    while (!server->is_running() && !hasEnded) {
        std::this_thread::yield();
    }
}

}  // namespace VeskGame::Server
