/*
 * Sends real requests to a scripted server on this machine and checks the bytes, the error texts
 * and the time limit. Requests are finished by polling, and a failed one has an error and an empty
 * text.
 */
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "online/ScriptedServer.h"
#include "runtime/system/HttpRequest.h"

namespace VeskGame {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Takes the request over and hands it back once it is done. It has no limit of its own, so a
// request that never finishes would hang the test.
HttpRequest Finished(HttpRequest request) {
    while (!request.Poll()) {
        std::this_thread::sleep_for(1ms);
    }
    return request;
}

TEST(HttpRequest, CarriesBytesBothWaysAndFollowsRedirects) {
    ScriptedServer server;
    // The explicit length keeps the zero byte, at which a plain literal would end.
    const std::string bytes("a\0\xFF", 3);
    server.On("new", {bytes});
    server.On("old", {.redirect = server.Url("new")});

    EXPECT_EQ(Finished(HttpRequest::Post(server.Url("new"), bytes)).Text(), bytes);
    Finished(HttpRequest::PostForm(server.Url("new"), {{"a b", "1&2"}, {"c", "é"}}));
    // A space becomes %20, an ampersand inside a value %26, and é its two UTF-8 bytes. Plain
    // letters and the separators between fields stay as they are.
    EXPECT_THAT(server.Received("new"), ElementsAre(bytes, "a%20b=1%262&c=%C3%A9"));
    EXPECT_EQ(Finished(HttpRequest::Get(server.Url("old"))).Text(), bytes);
}

TEST(HttpRequest, FailsWithAReasonAndNoText) {
    ScriptedServer server;
    server.On("broken", {"sorry", 500});
    // One byte more than the limit of 100 that the requests below set.
    server.On("long", {std::string(101, 'x')});
    server.On("cut", {.body = "0123456789", .isCutOff = true});
    server.On("to-file", {.redirect = "file:///etc/passwd"});
    server.On("to-ftp", {.redirect = "ftp://127.0.0.1:1/"});
    server.On("loop", {.redirect = server.Url("loop")});
    const std::pair<std::string, std::string> cases[] = {
        {server.Url("broken"), "500"},
        {server.Url("long"), "longer than 100"},
        {server.Url("cut"), "closed"},
        {server.Url("to-file"), "Protocol"},
        {server.Url("to-ftp"), "Protocol"},
        {server.Url("loop"), "redirects"},
        {"file:///etc/passwd", "not a web address"},
        {"http://127.0.0.1:1/", "connect"},
    };
    for (const auto& [url, reason] : cases) {
        const HttpRequest request = Finished(HttpRequest::Get(url, {.bytes = 100}));
        EXPECT_THAT(request.Error(), HasSubstr(reason)) << url;
        EXPECT_EQ(request.Text(), "") << url;
    }
}

TEST(HttpRequest, NeverWaitsForASilentServerAndGivesUpInTime) {
    ScriptedServer server;
    server.Hold();
    HttpRequest request = HttpRequest::Get(server.Url(), {.time = 300ms});
    // The server holds its answer, so this first poll must return at once and unfinished.
    EXPECT_FALSE(request.Poll());
    EXPECT_THAT(Finished(std::move(request)).Error(), HasSubstr("timed out"));
}

TEST(HttpRequest, ReachesLoopbackPastAProxy) {
    const auto fetchWithDeadProxy = [] {
        setenv("http_proxy", "http://127.0.0.1:1/", 1);
        // Exempts only example.org, so the loopback address isn't spared the dead proxy by this
        // variable.
        setenv("no_proxy", "example.org", 1);
        ScriptedServer server;
        server.On("page", {"direct"});
        return Finished(HttpRequest::Get(server.Url("page"))).Text();
    };
    // In a process of its own, since it changes the environment.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports its result through the exit code, and _Exit ends it without running exit
    // handlers or static destructors.
    EXPECT_EXIT(std::_Exit(fetchWithDeadProxy() == "direct" ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace VeskGame
