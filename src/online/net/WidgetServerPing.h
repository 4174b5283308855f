#pragma once

#include <memory>
#include <string>

#include "core/ui/WidgetBase.h"
#include "runtime/base/Callback.h"
#include "runtime/scene/Routine.h"
#include "runtime/system/Pinger.h"

namespace VeskGame {

/// Measures the round-trip time to a server with a number of pings, one after the other.
class WidgetServerPing : public WidgetBase {
public:
    using PingChangedDelegate = Callback<WidgetServerPing&>;

    void OnTick() override;

    void StartPing(std::string url, int count);
    /// Ends the run, and reports it.
    void StopPing();
    /// In whole milliseconds; 0 when nothing was counted.
    int GetAvgPing() const { return PingCountPassed > 0 ? PingTimeTotal / PingCountPassed : 0; }

    PingChangedDelegate OnPingDone;

private:
    Routine Resolve();
    Ping& BuildPing(const std::string& ip);

    std::unique_ptr<Ping> PingHandler;
    std::string PingUrl;
    std::string PingIP;
    int PingCountMax = 0;
    int PingTime = 0;
    int PingCountPassed = 0;
    int PingTimeTotal = 0;
    bool PingEnable = false;
};

}  // namespace VeskGame
