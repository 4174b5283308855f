#pragma once

#include <memory>
#include <string>

#include "core/app/ToolSingletonMono.h"
#include "online/platform/UtilsBase.h"

namespace VeskGame {

/// The game's one way to the operating system: facts about the device, sharing, and the start of its analytics.
class ToolCrossPlatform : public ToolSingletonMono<ToolCrossPlatform> {
public:
    void Setup() override;

    void InitAnalytics(const std::string& appId) { UtilBackend->InitAnalytics(appId); }
    void ShareText(const std::string& activityTitle, const std::string& msgTitle, const std::string& msgText) {
        UtilBackend->ShareText(activityTitle, msgTitle, msgText);
    }
    int GetVersionCode() const { return UtilBackend->GetVersionCode(); }
    std::string GetCountry() const { return UtilBackend->GetCountry(); }
    std::string GetLang() const { return UtilBackend->GetLang(); }

    std::unique_ptr<UtilsBase> UtilBackend;
};

}  // namespace VeskGame
