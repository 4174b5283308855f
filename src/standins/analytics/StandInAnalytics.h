#pragma once

#include "runtime/services/AnalyticsService.h"
#include "standins/analytics/EventFile.h"

namespace VeskGame {

/// Serves for an analytics service by noting its events in the event file.
class StandInAnalytics : public AnalyticsService {
public:
    void CheckDependencies(Callback<Status> onChecked) override { onChecked(Status::Available); }
    void LogEvent(const std::string& name) override { EventFile::Note("analytics " + name); }
};

}  // namespace VeskGame
