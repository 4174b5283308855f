#pragma once

#include <string>

#include "core/data/tables/ClientRWTablePushAD.h"
#include "runtime/base/Files.h"

namespace VeskGame {

/// One image in the download queue.
struct DownloadData {
    /// Whether an id may name a file in the data folder: short, and only of letters, digits, "-" and "_". Such a name
    /// can neither leave the folder nor pass for a save.
    static bool IsSafeId(const std::string& id);
    static DownloadData Create(const ClientRWTablePushAD& ad);

    void DownloadReset();
    void DownloadStarted();
    void DownloadCompleted();
    bool IsPending() const { return !IsDone && !IsDownloading; }
    std::string ToString() const;

    std::string Id;
    std::string Url;
    Path LocalPath;
    bool IsDownloading = false;
    /// Fetched in this run, and on disk.
    bool IsDone = false;
    int ErrorCount = 0;
};

}  // namespace VeskGame
