/*
 * Works through a list of images, writing them to disk and telling the banners about each one.
 * Download adds the new items and starts the search for a pending one; a routine then waits for
 * its request, and both success and failure lead back to TryNextOne. When nothing is left to
 * fetch, the object switches itself off.
 */
#include "online/promotion/Downloader.h"

#include <algorithm>

#include "core/events/MessageBus.h"
#include "runtime/base/Log.h"
#include "runtime/scene/ComponentRegistry.h"
#include "runtime/scene/Object.h"

namespace VeskGame {
namespace {

// 4 << 20 is 4,194,304 bytes, or 4 MiB, for one image.
constexpr HttpLimits ImageLimits{.bytes = 4 << 20, .time = std::chrono::seconds(60)};

}  // namespace

REGISTER_COMPONENT(Downloader);

void Downloader::Setup() {
    Log::Info("加载网络下载管理模块");
    LoadList.clear();
    IsLoadDone = false;
}

void Downloader::Download(const std::vector<ClientRWTablePushAD>& ads) {
    Queue items;
    std::ranges::transform(ads, std::back_inserter(items), &DownloadData::Create);
    Download(items);
}

void Downloader::Download(const Queue& items) {
    const size_t earlierCount = LoadList.size();
    for (const DownloadData& item : items) {
        if (!Contains(LoadList, item.Id)) {
            LoadList.push_back(item);
        }
    }
    // A batch that holds only known ids starts nothing.
    if (LoadList.size() > earlierCount) {
        StartDownload();
    }
}

const DownloadData* Downloader::GetItem(const Queue& list, const std::string& id) {
    const auto found = std::ranges::find(list, id, &DownloadData::Id);
    return found == list.end() ? nullptr : &*found;
}

void Downloader::StartDownload() {
    // CheckAllDone switches the object off, so a new batch has to switch it on again.
    Owner().SetActive(true);
    Log::Info("开始下载资源 条数={}", LoadList.size());
    TryNextOne();
}

void Downloader::TryNextOne() {
    if (const auto item = std::ranges::find_if(LoadList, &DownloadData::IsPending); item != LoadList.end()) {
        OnDownloadStarted(*item);
        // The routine keeps the iterator across frames, which works because adding to or erasing
        // other items from a std::list leaves it valid.
        StartRoutine(*this, WaitForRequest(HttpRequest::Get(item->Url, ImageLimits), item));
    }
    CheckAllDone();
}

void Downloader::CheckAllDone() {
    // Also true for an empty list, so the queue closes even if its last item was dropped after too
    // many errors.
    if (std::ranges::all_of(LoadList, &DownloadData::IsDone)) {
        Log::Info("所有资源下载完成，关闭模块 条数{}", LoadList.size());
        IsLoadDone = true;
        Owner().SetActive(false);
    }
}

Routine Downloader::WaitForRequest(HttpRequest request, Queue::iterator item) {
    do {
        co_await NextFrame();
    } while (!request.Poll());

    if (!request.Error().empty()) {
        Log::Info("数据请求错误！{}/{}", item->Url, request.Error());
        OnDownloadError(item);
    } else if (!Files::Exists(item->LocalPath) && !Files::Write(item->LocalPath, request.Text())) {
        // A file that is already on disk is kept as it is; only a missing one is written, and a
        // failed write counts as an error like a failed request.
        OnDownloadError(item);
    } else {
        OnDownloadDone(*item);
        // Sent after the item is marked done, since the banners check IsDone when they refresh.
        SendAction(AppActionId::PUSH_ADS_CHANGED);
    }
}

void Downloader::OnDownloadDone(DownloadData& item) {
    item.DownloadCompleted();
    TryNextOne();
}

void Downloader::OnDownloadError(Queue::iterator item) {
    // With MaxRetry at 3, the first three failures put the item back to pending and the fourth
    // removes it. Once removed, its id is no longer known, so a later batch can queue it again.
    if (++item->ErrorCount > MaxRetry) {
        Log::Info("资源下载失败 {}", item->ToString());
        LoadList.erase(item);
    } else {
        item->DownloadReset();
    }
    TryNextOne();
}

}  // namespace VeskGame
