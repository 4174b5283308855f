/*
 * Gives the desktop behaviour of the platform backend: sharing only writes to the log, and Setup
 * creates the plain cloud archive.
 */
#include "online/platform/UtilsBase.h"

#include "runtime/base/Log.h"

namespace VeskGame {

void UtilsBase::Setup() {
    Log::Info("加载跨平台逻辑");
    LoadCloudArchive();
}

void UtilsBase::ShareText(const std::string& activityTitle, const std::string& msgTitle, const std::string& msgText) {
    Log::Info("分享：activityTitle={} msgTitle={} msgText={}", activityTitle, msgTitle, msgText);
}

// The getters are virtual, so a derived backend that keeps this method logs its own answers here.
void UtilsBase::DumpInfo() const {
    Log::Info("==========DumpInfo==========");
    Log::Info("GetLang={}", GetLang());
    Log::Info("GetCountry={}", GetCountry());
    Log::Info("GetVersionName={}", GetVersionName());
    Log::Info("GetVersionCode={}", GetVersionCode());
}

void UtilsBase::LoadCloudArchive() {
    CloudArchive = std::make_shared<CloudArchiveBase>();
    CloudArchive->Setup();
}

}  // namespace VeskGame
