/*
 * Starts the analytics back ends and sends them named events. LogEventLevel sorts level reports:
 * DLC levels go to the analytics service alone, while other levels also go to the social service.
 * The log methods are static and keep no state, so a repeated call sends a repeated event.
 */
#include "online/analytics/AnalyticsProxy.h"

#include "core/common/GlobalConsts.h"
#include "core/common/GlobalVariables.h"
#include "online/platform/ToolCrossPlatform.h"
#include "runtime/base/EnumNames.h"
#include "runtime/base/Log.h"
#include "runtime/services/AnalyticsService.h"
#include "runtime/services/Services.h"
#include "runtime/services/SocialService.h"

namespace VeskGame {
namespace {

// Every level has a name of its own, so the later ones are thinned out.
constexpr int LastLevelAlwaysReported = 300;
constexpr int LaterLevelStep = 50;

}  // namespace

void AnalyticsProxy::Setup() {
    InitAnalytics();
    InitFirebase();
}

void AnalyticsProxy::InitAnalytics() {
    ToolCrossPlatform::Instance()->InitAnalytics(Settings().FlurryId);
}

void AnalyticsProxy::InitFirebase() {
    // The outcome is just logged; LogEvent does not look at it.
    Services::Get<AnalyticsService>().CheckDependencies([](AnalyticsService::Status status) {
        if (status == AnalyticsService::Status::Available) {
            Log::Info("the analytics service is ready");
        } else {
            Log::Error("the analytics service cannot start: {}", NameOf(status));
        }
    });
}

void AnalyticsProxy::LogEvent(const std::string& eventName) {
    Services::Get<AnalyticsService>().LogEvent(eventName);
}

void AnalyticsProxy::LogEventLevel(TableConsts::GateTypes gateType, const std::string& chapterId, int num) {
    if (gateType == TableConsts::GateTypes::DLC) {
        // A DLC chapter is reported once it is entered, at number 1 or below. Number 2 and later
        // send nothing.
        if (num <= 1) {
            LogEvent(fmt::format("{}{}_{}", GlobalConsts::ANALYTICS_EVENT_DLCPrefix, chapterId, num));
        }
        return;
    }
    // The level travels as a parameter under one event name, so this report needs no thinning.
    Services::Get<SocialService>().LogAppEvent("fb_mobile_level_achieved", 1, {{"Level", num}});
    // Levels 1 to 300 are each reported, then 350, 400 and so on; 301 to 349 are skipped, as 349 %
    // 50 is 49.
    if (num <= LastLevelAlwaysReported || num % LaterLevelStep == 0) {
        LogEvent(fmt::format("{}{}", GlobalConsts::ANALYTICS_EVENT_LevelPrefix, num));
    }
}

}  // namespace VeskGame
