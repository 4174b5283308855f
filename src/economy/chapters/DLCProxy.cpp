/*
 * Reads the chapters from the level database and the purchases from the save database, with the
 * chapter's id as the link between them. The last chapter played is kept in the account as an id
 * alone, and its row is looked up at each request.
 */
#include "economy/chapters/DLCProxy.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/data/DBManager.h"

namespace VeskGame {

std::vector<ClientROTableDLC> DLCProxy::GetAllDLC() const {
    return LevelsDB().Table<ClientROTableDLC>().All();
}

std::optional<ClientROTableDLC> DLCProxy::GetDLCRO(const std::string& chapterId) const {
    return LevelsDB().Table<ClientROTableDLC>().Where(&ClientROTableDLC::Id, chapterId).First();
}

std::optional<ClientRWTableDLC> DLCProxy::GetDLCRW(const std::string& chapterId) const {
    return SaveDB().Table<ClientRWTableDLC>().Where(&ClientRWTableDLC::Id, chapterId).First();
}

Written DLCProxy::BuyDLC(const ClientROTableDLC& chapter) {
    AccountProxy& account = *GetProxy<AccountProxy>();
    const auto isAffordable = [&] { return account.isEnough(chapter.PriceType, chapter.PriceAmount); };
    return WriteWhileAllowed(isAffordable, [&] {
        // The unlock is written only after the charge has succeeded, and the result is true only
        // if both did.
        return account.CostItem(chapter.PriceType, chapter.PriceAmount, AccountProxy::Reason::ToUseCost) &&
               SaveDB().InsertOrReplaceAll(std::vector{ClientRWTableDLC::Create(chapter.Id, 1)});
    });
}

void DLCProxy::SaveLastPlay(const std::string& chapterId) {
    Sql::MayGoUnwritten(GetProxy<AccountProxy>()->ChangeAccount(
        [&](ClientRWTableAccount& account) { account.LastPlayDLC = chapterId; }));
}

std::optional<ClientROTableDLC> DLCProxy::GetLastPlay() const {
    const auto account = GetProxy<AccountProxy>()->Account();
    // Empty without an account, and also when the stored id matches no chapter.
    return account ? GetDLCRO(account->LastPlayDLC) : std::nullopt;
}

}  // namespace VeskGame
