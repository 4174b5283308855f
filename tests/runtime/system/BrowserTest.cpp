/*
 * Puts a recording function in place of the URL opener, so nothing is really opened and the test
 * sees exactly which addresses get through.
 */
#include <gmock/gmock.h>

#include "runtime/base/AppLocal.h"
#include "runtime/system/Browser.h"

namespace VeskGame {
namespace {

TEST(Browser, OpensOnlyWebAndMailAddressesAndForAServerOnlyWebOnes) {
    const AppScope scope;
    std::vector<std::string> opened;
    SetUrlOpener([&](const std::string& url) { opened.push_back(url); });

    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "/bin/sh", "http://",
                            "http:///etc", " http://a.example", "http://a.example/ b", "http://a.example/\n"}) {
        // A missing host, or a space or line break anywhere, is enough for refusal.
        EXPECT_FALSE(OpenUrl(url)) << url;
    }
    EXPECT_FALSE(OpenWebUrl("mailto:a@b.example"));
    EXPECT_TRUE(OpenUrl("mailto:a@b.example"));
    // The scheme is recognised in capitals too, and the address is handed on unchanged.
    EXPECT_TRUE(OpenWebUrl("HTTPS://a.example/?b=c"));
    EXPECT_THAT(opened, testing::ElementsAre("mailto:a@b.example", "HTTPS://a.example/?b=c"));
}

}  // namespace
}  // namespace VeskGame
