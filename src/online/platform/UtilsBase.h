#pragma once

#include <memory>
#include <string>

#include "online/cloud/CloudArchiveBase.h"

namespace VeskGame {

/// The backend of the platform bridge, with the fixed answers of the desktop.
class UtilsBase {
public:
    virtual ~UtilsBase() = default;

    virtual void Setup();
    virtual void InitAnalytics(const std::string& /*appId*/) {}
    virtual void ShareText(const std::string& activityTitle, const std::string& msgTitle, const std::string& msgText);

    virtual std::string GetLang() const { return "en"; }
    virtual std::string GetCountry() const { return "US"; }
    virtual std::string GetChannelId() const { return "pc"; }
    virtual std::string GetVersionName() const { return "1.0.0"; }
    virtual int GetVersionCode() const { return 100; }

    /// The place of a platform's cloud-save service.
    virtual void archiveSetup() {}
    virtual void archiveAuthenticate() {}
    virtual void archiveSave(const std::string& /*bytes*/) {}
    virtual void archiveLoad() {}

    virtual void DumpInfo() const;

    std::shared_ptr<CloudArchiveBase> CloudArchive;

protected:
    void LoadCloudArchive();
};

}  // namespace VeskGame
