/*
 * Runs web requests through libcurl, which is loaded at run time and called through pointers. A
 * request holds either a transfer in flight or a finished outcome, and having no transfer marks it
 * as done. The constructor sets up the transfer, a body may be added, and each poll lets libcurl
 * do what it can at once; the last one moves the outcome into the error or the text and drops the
 * transfer.
 */
#include "runtime/system/HttpRequest.h"

#include <array>
#include <cstdlib>

// The checks of option types are macros named like the functions, which are called through pointers here.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <fmt/format.h>

#include "runtime/base/SharedLibrary.h"
#include "runtime/system/Browser.h"

namespace VeskGame {
namespace {

constexpr long MaxRedirects = 5;
constexpr const char* WebProtocols = "http,https";

/// The hosts that the environment keeps away from its proxy, and the machine itself.
std::string HostsWithoutProxy() {
    const char* named = std::getenv("no_proxy");
    named = named ? named : std::getenv("NO_PROXY");
    const std::string hosts = named ? named : "";
    // Setting the option overrides the variable that libcurl would read, so its hosts are joined
    // on here. The "*" has to stand alone, as libcurl takes it for every host only then.
    return hosts == "*" ? hosts : "localhost,127.0.0.0/8,::1," + hosts;
}

/// The web library, opened at the first request.
struct CurlLibrary {
    SharedLibrary library{"libcurl.so.4"};
    LATE_BOUND(library, curl_easy_init);
    LATE_BOUND(library, curl_easy_setopt);
    LATE_BOUND(library, curl_easy_getinfo);
    LATE_BOUND(library, curl_easy_strerror);
    LATE_BOUND(library, curl_easy_cleanup);
    LATE_BOUND(library, curl_multi_init);
    LATE_BOUND(library, curl_multi_add_handle);
    LATE_BOUND(library, curl_multi_perform);
    LATE_BOUND(library, curl_multi_info_read);
    LATE_BOUND(library, curl_multi_remove_handle);
    LATE_BOUND(library, curl_multi_cleanup);
    LATE_BOUND(library, curl_slist_append);
    LATE_BOUND(library, curl_slist_free_all);
};

CurlLibrary& Curl() {
    static CurlLibrary curl;
    return curl;
}

}  // namespace

/// The state of a request in flight, at an address that stays put for the library's callbacks.
struct HttpRequest::Transfer {
    Transfer(const std::string& url, HttpLimits limits) : maxBytes(limits.bytes) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, WebProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, WebProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a request would wait for its name lookup to end.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_ERRORBUFFER, errorText.data());
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        curl.curl_multi_add_handle(multi.get(), easy.get());
    }

    ~Transfer() { curl.curl_multi_remove_handle(multi.get(), easy.get()); }

    // The call goes to a variadic function, which does not convert to the type an option expects:
    // number options must arrive as long, hence the 1L and the casts.
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl.curl_easy_setopt(easy.get(), option, value);
    }

    static size_t Receive(char* bytes, size_t /*itemSize*/, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // A reply of exactly the limit passes. One byte more stops the transfer with
        // CURLE_WRITE_ERROR, which `Failure` reports as a reply too long.
        if (transfer.received.size() + count > transfer.maxBytes) {
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.received.append(bytes, count);
        return count;
    }

    /// What went wrong with the finished transfer, or nothing.
    std::string Failure() const {
        int queued = 0;
        const CURLMsg* message = curl.curl_multi_info_read(multi.get(), &queued);
        // There may be no message when `curl_multi_perform` itself failed, so that case counts as
        // an error too.
        const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
        if (result == CURLE_WRITE_ERROR) {
            return fmt::format("the reply is longer than {} bytes", maxBytes);
        }
        if (result != CURLE_OK) {
            // libcurl does not fill the buffer for every error; the general wording stands in
            // then.
            return errorText.front() ? errorText.data() : curl.curl_easy_strerror(result);
        }
        long status = 0;
        curl.curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Whole division: 204 gives 2 and passes, 304 gives 3 and fails.
        return status / 100 == 2 ? "" : fmt::format("HTTP status {}", status);
    }

    // Order matters. The library comes first because the handles below are made with it, and
    // members die from the last to the first, so the header list and the error text outlive the
    // handle that points to them.
    const CurlLibrary& curl = Curl();
    size_t maxBytes;
    std::string received;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl.curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl.curl_easy_init(), curl.curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl.curl_multi_init(), curl.curl_multi_cleanup};
};

// Defined here, where `Transfer` is complete, as its unique_ptr must be able to delete it.
HttpRequest::HttpRequest() = default;
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

HttpRequest::HttpRequest(const std::string& url, HttpLimits limits) {
    if (!IsWebAddress(url)) {
        // Without a transfer the request counts as done, and the first `Poll` returns true with
        // this error in place.
        error = "not a web address";
    } else if (const SharedLibrary& library = Curl().library; !library.IsComplete()) {
        error = library.Fault();
    } else {
        transfer = std::make_unique<Transfer>(url, limits);
    }
}

HttpRequest HttpRequest::Get(const std::string& url, HttpLimits limits) {
    return {url, limits};
}

HttpRequest HttpRequest::Post(const std::string& url, const std::string& body, HttpLimits limits) {
    HttpRequest request(url, limits);
    request.SetBody("application/octet-stream", body);
    return request;
}

HttpRequest HttpRequest::PostForm(const std::string& url, const FormFields& fields, HttpLimits limits) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // The fields {"a b", "1"} and {"c", "&"} give "a%20b=1&c=%26".
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", EscapeUrl(name), EscapeUrl(value));
    }
    HttpRequest request(url, limits);
    request.SetBody("application/x-www-form-urlencoded", body);
    return request;
}

HttpRequest HttpRequest::Answered(std::string reply) {
    HttpRequest request;
    request.text = std::move(reply);
    return request;
}

void HttpRequest::SetBody(const std::string& contentType, const std::string& body) {
    if (!transfer) {
        return;
    }
    transfer->headers.reset(transfer->curl.curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str()));
    transfer->Set(CURLOPT_HTTPHEADER, transfer->headers.get());
    // The size has to be set before the copy, or libcurl would measure the body up to its first
    // zero byte.
    transfer->Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    transfer->Set(CURLOPT_COPYPOSTFIELDS, body.data());
}

bool HttpRequest::Poll() {
    if (!transfer) {
        return true;
    }
    int running = 0;
    // An error from libcurl falls through to the end of the request, so that it is not polled for
    // ever.
    if (transfer->curl.curl_multi_perform(transfer->multi.get(), &running) == CURLM_OK && running > 0) {
        return false;
    }
    error = transfer->Failure();
    if (error.empty()) {
        text = std::move(transfer->received);
    }
    transfer.reset();
    return true;
}

}  // namespace VeskGame
