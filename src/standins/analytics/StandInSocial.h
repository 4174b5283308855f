#pragma once

#include "runtime/services/SocialService.h"

namespace VeskGame {

/// Serves for a social network by noting its app events in the event file.
class StandInSocial : public SocialService {
public:
    bool IsInitialised() const override { return isInitialised; }
    void Initialise(Callback<> onDone) override;
    std::string AppId() const override { return "stand-in"; }
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, float valueToSum, const Parameters& parameters) override;

private:
    bool isInitialised = false;
};

}  // namespace VeskGame
