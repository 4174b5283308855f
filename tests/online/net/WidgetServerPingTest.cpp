/*
 * Runs a ping widget against a scripted pinger and checks what it sends, that it reports once a
 * run and which average it gives. The pinger derives each time from its running count, so a run
 * must first set that count back to zero.
 */
#include "online/net/WidgetServerPing.h"
#include "runtime/services/Services.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

/// Knows one host, which answers in 40, 51, 62 ... milliseconds.
class ScriptedPinger : public Pinger {
public:
    std::optional<std::string> Resolve(const std::string& host) override {
        return host == "known" ? std::optional<std::string>("10.0.0.1") : std::nullopt;
    }

    std::unique_ptr<Ping> Send(const std::string& address) override {
        EXPECT_EQ(address, "10.0.0.1");
        return std::make_unique<SlowPing>(40 + 11 * sent++);
    }

    int sent = 0;

private:
    struct SlowPing : Ping {
        explicit SlowPing(int time) : time(time) {}
        // Two empty polls come before the answer.
        std::optional<int> Poll() override { return ++polls < 3 ? std::nullopt : std::optional(time); }

        int time;
        int polls = 0;
    };
};

using ServerPing = EmptyScene;

TEST_F(ServerPing, ReportsOnceWithTheAverageOfWhatItCounted) {
    const auto pinger = std::make_shared<ScriptedPinger>();
    Services::Provide<Pinger>(pinger);
    auto& widget = *AddUi("{name: Ping, WidgetServerPing: {}}").GetComponent<WidgetServerPing>();
    std::vector<int> averages;
    widget.OnPingDone = [&](WidgetServerPing& done) { averages.push_back(done.GetAvgPing()); };

    const struct {
        const char* host;
        // Times of 40 and 51 average 45.5, and 45 is expected, so the half is dropped. A count of
        // 0 still sends one ping yet averages 0, and an unknown host sends none but reports 0 all
        // the same.
        int count, sent, average;
    } runs[] = {{"known", 3, 3, 51}, {"known", 2, 2, 45}, {"known", 0, 1, 0}, {"unknown", 3, 0, 0}};
    for (const auto& run : runs) {
        pinger->sent = 0;
        averages.clear();
        widget.StartPing(run.host, run.count);
        RunFrames(20);
        EXPECT_EQ(pinger->sent, run.sent);
        EXPECT_THAT(averages, testing::ElementsAre(run.average));
    }
    EXPECT_EQ(CountInLog("未知域名错误！unknown"), 1);
}

}  // namespace
}  // namespace VeskGame
