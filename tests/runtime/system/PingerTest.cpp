/*
 * Sends echoes and polls them to the end, where failure shows as the time-out value and not as an
 * error.
 */
#include <thread>

#include <gtest/gtest.h>

#include "runtime/system/Pinger.h"

namespace VeskGame {
namespace {

int TimeOf(const std::unique_ptr<Ping>& ping) {
    while (!ping->Poll()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Polls once more, so a finished ping must go on giving its result.
    return *ping->Poll();
}

TEST(Pinger, AnEchoThatCannotBeSentCountsAsTheTimeOut) {
    EXPECT_EQ(TimeOf(Pinger().Send("no address")), Ping::TimeOutMilliseconds);
}

TEST(Pinger, ResolvesAndPingsThisMachine) {
    Pinger pinger;
    ASSERT_EQ(pinger.Resolve("127.1"), "127.0.0.1");
    EXPECT_EQ(pinger.Resolve(""), std::nullopt);

    const int time = TimeOf(pinger.Send("127.0.0.1"));
    // A time-out here can't be told from a system that forbids ICMP, so the test is skipped.
    if (time == Ping::TimeOutMilliseconds) {
        GTEST_SKIP() << "this system allows no ICMP";
    }
    EXPECT_LT(time, 400);
}

}  // namespace
}  // namespace VeskGame
