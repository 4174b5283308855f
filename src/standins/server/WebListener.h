#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace VeskGame::Server {

/// A web server on a loopback address, which answers from threads of its own between `Start` and its destruction.
class WebListener {
public:
    /// Takes the port of an address such as "http://127.0.0.1:8437/"; port 0 takes a free one. Throws when the
    /// address is not plain http on this machine, or when its port is taken.
    explicit WebListener(const std::string& address);
    WebListener(const WebListener&) = delete;
    WebListener& operator=(const WebListener&) = delete;
    ~WebListener();

    /// With the port that was taken.
    const std::string& BaseUrl() const { return baseUrl; }
    /// The path of the base address, which begins and ends with a slash.
    const std::string& BasePath() const { return basePath; }

    /// Where to add the handlers, before starting.
    httplib::Server& Routes() { return *server; }
    void Start();

private:
    std::unique_ptr<httplib::Server> server;
    std::string baseUrl;
    std::string basePath;
    std::atomic<bool> hasEnded = false;
    std::thread thread;
};

}  // namespace VeskGame::Server
