#pragma once

#include <string>

#include "core/app/DataProxyBase.h"
#include "core/common/TableConsts.h"

namespace VeskGame {

/// Starts the analytics services, and reports the game's events to them.
class AnalyticsProxy : public DataProxyBase {
public:
    void Setup() override;
    void InitAnalytics();
    void InitFirebase();

    static void LogEvent(const std::string& eventName);
    /// Reports a level that was unlocked.
    static void LogEventLevel(TableConsts::GateTypes gateType, const std::string& chapterId, int num);
    /// Purchases are not reported.
    void PaymentSuccess(const std::string& /*orderId*/, const std::string& /*payId*/, float /*price*/,
                        const std::string& /*currency*/, const std::string& /*channel*/) {}
};

}  // namespace VeskGame
