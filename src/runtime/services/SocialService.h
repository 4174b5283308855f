#pragma once

#include <map>
#include <string>

#include "runtime/base/Callback.h"

namespace VeskGame {

/// The app events of a social network. This base serves a platform that has none.
class SocialService {
public:
    using Parameters = std::map<std::string, int>;

    virtual ~SocialService() = default;

    virtual bool IsInitialised() const { return false; }
    virtual void Initialise(Callback<> /*onDone*/) {}
    virtual std::string AppId() const { return ""; }
    virtual void ActivateApp() {}
    virtual void LogAppEvent(const std::string& /*name*/, float /*valueToSum*/, const Parameters&) {}
};

}  // namespace VeskGame
