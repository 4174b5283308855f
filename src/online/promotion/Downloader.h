#pragma once

#include <list>
#include <vector>

#include "core/app/ToolSingletonMono.h"
#include "online/promotion/DownloadData.h"
#include "runtime/scene/Routine.h"
#include "runtime/system/HttpRequest.h"

namespace VeskGame {

/// The queue that fetches promotion images into the data folder, one after the other, and retries those that fail.
class Downloader : public ToolSingletonMono<Downloader> {
public:
    /// A list, so that an item stays in place while its fetch is in flight.
    using Queue = std::list<DownloadData>;

    static constexpr int MaxRetry = 3;

    void Setup() override;

    /// Queues those that are not queued yet. Their ids must have passed `DownloadData::IsSafeId`.
    void Download(const std::vector<ClientRWTablePushAD>& ads);
    void Download(const Queue& items);

    const DownloadData* GetItem(const std::string& id) const { return GetItem(LoadList, id); }
    static const DownloadData* GetItem(const Queue& list, const std::string& id);
    static bool Contains(const Queue& list, const std::string& id) { return GetItem(list, id); }

    Queue LoadList;
    bool IsLoadDone = false;

private:
    void StartDownload();
    void TryNextOne();
    void CheckAllDone();
    Routine WaitForRequest(HttpRequest request, Queue::iterator item);
    static void OnDownloadStarted(DownloadData& item) { item.DownloadStarted(); }
    void OnDownloadDone(DownloadData& item);
    void OnDownloadError(Queue::iterator item);
};

}  // namespace VeskGame
