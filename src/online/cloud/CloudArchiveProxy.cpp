/*
 * Gives a cloud service access to the local save: its bytes, play time and description, and a
 * place for a download. Call SaveLocalArchive before GetLocalArchive, since the latter reads the
 * database as it stands and flushes nothing itself.
 */
#include "online/cloud/CloudArchiveProxy.h"

#include <fmt/format.h>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/data/DBManager.h"
#include "core/data/tables/ClientRWTableOnlineBonus.h"
#include "runtime/scene/Application.h"

namespace VeskGame {

void CloudArchiveProxy::SaveLocalArchive() {
    GetProxy<AccountProxy>()->SaveDataOnExit();
}

std::optional<std::string> CloudArchiveProxy::GetLocalArchive() const {
    return DBManager::Instance().ClientRWDB.GetBytes();
}

bool CloudArchiveProxy::SaveCloudToLocal(std::string_view bytes) {
    return DataService::SaveCloudBytes(bytes);
}

std::chrono::seconds CloudArchiveProxy::GetTotalPlayTime() const {
    const auto row = SaveDB().Table<ClientRWTableOnlineBonus>().First();
    // A save without an online-bonus row counts as zero seconds.
    return std::chrono::seconds(row ? static_cast<std::int64_t>(row->HistoryOnlineSec) : 0);
}

std::string CloudArchiveProxy::GetArchiveDsp() const {
    const auto account = GetProxy<AccountProxy>()->Account();
    // With version 1.2 and the nickname Fox this gives "Version_1.2 Fox"; without an account the
    // name is empty and the space remains.
    return fmt::format("Version_{} {}", Application::Current().info.version, account ? account->NickName : "");
}

}  // namespace VeskGame
