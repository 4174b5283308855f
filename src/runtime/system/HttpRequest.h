#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace VeskGame {

/// How much a server may send, and how long it may take, before the request ends with an error.
struct HttpLimits {
    size_t bytes = 1 << 20;
    /// Real time. Zero leaves the time-out to the caller.
    std::chrono::milliseconds time = std::chrono::seconds(30);
};

/// One exchange with a web server, which never waits: it moves on each time it is polled, and ends when destroyed.
///
/// Only http and https are spoken, also after a redirect, and certificates are verified. A status other than 2xx is
/// an error.
class HttpRequest {
public:
    using FormFields = std::vector<std::pair<std::string, std::string>>;

    static HttpRequest Get(const std::string& url, HttpLimits limits = {});
    static HttpRequest Post(const std::string& url, const std::string& body, HttpLimits limits = {});
    static HttpRequest PostForm(const std::string& url, const FormFields& fields, HttpLimits limits = {});
    /// A request that never left, and is done with that reply.
    static HttpRequest Answered(std::string reply);

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    /// Does what can be done without waiting. True once the request is done.
    bool Poll();

    /// Empty unless the request has failed.
    const std::string& Error() const { return error; }
    /// The bytes of the reply; empty unless the request has succeeded.
    const std::string& Text() const { return text; }

private:
    struct Transfer;

    HttpRequest();
    HttpRequest(const std::string& url, HttpLimits limits);
    void SetBody(const std::string& contentType, const std::string& body);

    std::unique_ptr<Transfer> transfer;
    std::string error;
    std::string text;
};

}  // namespace VeskGame
