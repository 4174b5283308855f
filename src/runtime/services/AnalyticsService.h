#pragma once

#include <string>

#include "runtime/base/Callback.h"

namespace VeskGame {

/// A service that counts named events. This base serves a platform that has none.
class AnalyticsService {
public:
    enum class Status { Available, Disabled, Unavailable };

    virtual ~AnalyticsService() = default;

    /// Checks what the service needs, and mends what it can. The answer arrives on the main thread.
    virtual void CheckDependencies(Callback<Status> /*onChecked*/) {}
    virtual void LogEvent(const std::string& /*name*/) {}
};

}  // namespace VeskGame
