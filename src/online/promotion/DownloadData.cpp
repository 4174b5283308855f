/*
 * Tracks one image from waiting, through loading, to done, and builds its queue entry from a
 * promotion row. The two flags are changed together, so an item is never loading and done at once.
 */
#include "online/promotion/DownloadData.h"

#include "runtime/base/Log.h"

namespace VeskGame {

bool DownloadData::IsSafeId(const std::string& id) {
    constexpr size_t MaxLength = 64;
    constexpr const char* Allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
    // "banner-01" passes, while "a.gif" fails because of the dot.
    return !id.empty() && id.size() <= MaxLength && id.find_first_not_of(Allowed) == std::string::npos;
}

DownloadData DownloadData::Create(const ClientRWTablePushAD& ad) {
    // The id alone is the file name, without an extension.
    return {.Id = ad.Id, .Url = ad.Img, .LocalPath = Files::DataFolder() / ad.Id};
}

void DownloadData::DownloadReset() {
    IsDownloading = false;
    IsDone = false;
}

void DownloadData::DownloadStarted() {
    IsDownloading = true;
    IsDone = false;
}

void DownloadData::DownloadCompleted() {
    IsDownloading = false;
    IsDone = true;
    Log::Info("资源下载完成 {}", ToString());
}

std::string DownloadData::ToString() const {
    return fmt::format(" Id={} Url={} LocalPath={}", Id, Url, LocalPath.string());
}

}  // namespace VeskGame
