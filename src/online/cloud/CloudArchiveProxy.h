#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "core/app/DataProxyBase.h"

namespace VeskGame {

/// What a cloud-save service needs of the local save.
class CloudArchiveProxy : public DataProxyBase {
public:
    /// Writes out what is held in memory only, so that the save file is complete.
    void SaveLocalArchive();
    /// The bytes of the save file; none when it is missing.
    std::optional<std::string> GetLocalArchive() const;
    /// Puts a downloaded save beside the local one, in place of any earlier download.
    [[nodiscard]] bool SaveCloudToLocal(std::string_view bytes);

    std::chrono::seconds GetTotalPlayTime() const;
    /// How the service lists this save.
    std::string GetArchiveDsp() const;
};

}  // namespace VeskGame
