/*
 * Times a server by adding up the answers to several pings and counting them. StartPing clears the
 * counters and leaves the lookup to a routine, which runs a frame later and sends the first ping.
 * From then on OnTick takes each answer and sends the next ping until the count is reached. A
 * finished run and a failed lookup both end in StopPing, so OnPingDone fires for either.
 */
#include "online/net/WidgetServerPing.h"

#include "runtime/base/Log.h"
#include "runtime/scene/ComponentRegistry.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetServerPing);

void WidgetServerPing::OnTick() {
    // PingEnable is set only once the name is resolved, just before the first ping is sent, so
    // PingHandler is not touched before it exists.
    const std::optional<int> roundTrip = PingEnable ? PingHandler->Poll() : std::nullopt;
    if (!roundTrip) {
        return;
    }
    // With a count of 0 the first answer is dropped here and the run ends with an average of 0.
    if (PingCountPassed < PingCountMax) {
        PingTimeTotal += *roundTrip;
        ++PingCountPassed;
    }
    if (PingCountPassed < PingCountMax) {
        BuildPing(PingIP);
    } else {
        StopPing();
    }
}

void WidgetServerPing::StartPing(std::string url, int count) {
    PingCountMax = count;
    PingUrl = std::move(url);
    PingTime = 0;
    PingCountPassed = 0;
    PingTimeTotal = 0;
    PingEnable = false;
    StartRoutine(*this, Resolve());
}

void WidgetServerPing::StopPing() {
    PingEnable = false;
    OnPingDone(*this);
}

Routine WidgetServerPing::Resolve() {
    co_await NextFrame();
    if (const auto address = Pinger::Current().Resolve(PingUrl)) {
        PingEnable = true;
        PingIP = *address;
        BuildPing(PingIP);
    } else {
        Log::Info("未知域名错误！{}", PingUrl);
        StopPing();
    }
}

Ping& WidgetServerPing::BuildPing(const std::string& ip) {
    PingHandler = Pinger::Current().Send(ip);
    return *PingHandler;
}

}  // namespace VeskGame
