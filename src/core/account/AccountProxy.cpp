/*
 * Reads and changes the player's account row, and keeps what depends on it in step. The row is not
 * cached: Account fetches it at each call, and ChangeAccount wraps read, edit and write in one
 * transaction. Grants pass through the AddItem overloads, which send the four resources to
 * AddResource and other items to the warehouse, while spending passes through CostItem. Where
 * missions, purchase records or rewards change along with the row, an outer transaction keeps or
 * drops them together. Messages go through SendWhenSaved, so listeners hear of a change only once
 * it is stored.
 */
#include "core/account/AccountProxy.h"

#include <algorithm>
#include <array>

#include "core/app/DataProxyManager.h"
#include "core/common/GameTime.h"
#include "core/common/GlobalVariables.h"
#include "core/common/ItemIds.h"
#include "core/data/DBManager.h"
#include "core/data/SendWhenSaved.h"
#include "core/events/AppActionId.h"
#include "core/services/ToolAudio.h"
#include "economy/items/WareHouseProxy.h"
#include "economy/rewards/Claims.h"
#include "economy/rewards/missions/DailyMissionProxy.h"
#include "economy/rewards/online/OnlineBonusProxy.h"
#include "runtime/base/Log.h"
#include "runtime/base/Saturating.h"
#include "runtime/system/Screen.h"

namespace VeskGame {
namespace {

using AccountRow = ClientRWTableAccount;
using TableConsts::GateTypes;

constexpr int ExpPerWin = 100;
/// Each user level needs one more win than the last, up to this many.
constexpr int MostWinsPerLevel = 5;
constexpr int SubscriberDailyCoins = 150;
constexpr int SecondsPerDay = 86400;
constexpr int QualitySamples = 2;

// Ties an item id to its balance column through a pointer to member, so that one piece of code can
// grant, spend or read any of the four balances. A new resource needs a row in the table below.
struct Resource {
    std::string_view itemId;
    int AccountRow::*balance;
    const char* spendingMissionId;
};

constexpr std::array<Resource, 4> Resources = {{
    {TableConsts::Item_Id_Coin, &AccountRow::Coin, TableConsts::Mission_Id_Cost_Coin},
    {TableConsts::Item_Id_Star, &AccountRow::Star, TableConsts::Mission_Id_Cost_Star},
    {TableConsts::Item_Id_Hint, &AccountRow::Hint, TableConsts::Mission_Id_Cost_Hint},
    {TableConsts::Item_Id_GoldHint, &AccountRow::GoldHint, TableConsts::Mission_Id_Cost_GoldHint},
}};

/// Null, and logged, for any other item.
const Resource* FindResource(const std::string& itemId, int amount) {
    const auto found = std::ranges::find(Resources, itemId, &Resource::itemId);
    if (found == Resources.end()) {
        Log::Error("未知物品错误！{}/{}", itemId, amount);
        return nullptr;
    }
    return &*found;
}

bool IsNoItem(const std::string& itemId) {
    return RewardSlot{itemId}.IsEmpty();
}

/// Null for a kind of level that has no hints.
const char* HintItemOf(GateTypes gateType) {
    switch (gateType) {
        case GateTypes::Normal:
            return TableConsts::Item_Id_Hint;
        case GateTypes::DLC:
            return TableConsts::Item_Id_GoldHint;
        default:
            return nullptr;
    }
}

// Negative when `time` lies ahead of the clock, so a check against a positive interval fails until
// the clock has caught up.
std::int64_t SecondsSince(std::int64_t time) {
    return PhoneSec() - time;
}

}  // namespace

void AccountProxy::Setup() {
    RefreshQuality();
    // The first scene's tune starts at the end of this frame, before the menu has asked for the switches.
    UpdateAudio();
}

std::optional<AccountRow> AccountProxy::Account() const {
    auto account = SaveDB().Table<AccountRow>().First();
    if (!account) {
        Log::Error("未找到账号信息错误！");
    }
    return account;
}

bool AccountProxy::SaveAccount(const AccountRow& account) {
    return SaveDB().Update(account);
}

// Without an account row `change` is not called and the answer is false. `change` works on a copy,
// which reaches the database only through SaveAccount at the end.
bool AccountProxy::ChangeAccount(const std::function<void(AccountRow&)>& change) {
    return SaveDB().Transaction([&] {
        auto account = Account();
        if (!account) {
            return false;
        }
        change(*account);
        return SaveAccount(*account);
    });
}

// OnlineBonusProxy is registered later than this proxy, so an early exit can find none.
void AccountProxy::SaveDataOnExit() {
    if (auto* onlineBonus = GetProxy<OnlineBonusProxy>()) {
        onlineBonus->SaveDataOnExit();
    }
}

// The overloads below turn their argument into this form and end here, so the choice between
// balance and warehouse is made in one place.
bool AccountProxy::AddItem(const ClientRWTableWareHouse& item, Reason reason) {
    if (IsNoItem(item.ItemId)) {
        return true;
    }
    if (IsResource(item.ItemId)) {
        return AddResource(item.ItemId, item.Num, reason);
    }
    return GetProxy<WareHouseProxy>()->AddItem(item, true);
}

bool AccountProxy::AddItem(const std::string& itemId, int amount, Reason reason) {
    return IsNoItem(itemId) || AddItem(ClientROTableRewardData::Create(itemId, amount), reason);
}

bool AccountProxy::AddItem(const ClientROTableRewardData& reward, Reason reason) {
    return AddItem(ClientRWTableWareHouse::Create(reward), reason);
}

bool AccountProxy::AddItem(const ClientROTableShop& offer, Reason reason) {
    return AddItem(ClientRWTableWareHouse::Create(offer), reason);
}

bool AccountProxy::AddItem(const RewardSlots& slots, Reason reason) {
    const auto add = [&](const RewardSlot& slot) { return AddItem(slot.itemId, slot.amount, reason); };
    // all_of stops at the first slot that is refused, and the false it returns makes the
    // transaction take back the slots already granted.
    return SaveDB().Transaction([&] { return std::ranges::all_of(slots, add); });
}

// An unknown item is refused before any transaction opens. The message takes its two numbers from
// before and after the addition, so it tells what the balance really gained even when the sum
// reached its limit.
bool AccountProxy::AddResource(const std::string& itemId, int amount, Reason reason) {
    const Resource* resource = FindResource(itemId, amount);
    return resource && ChangeAccount([&](AccountRow& account) {
               int& balance = account.*resource->balance;
               const int before = balance;
               AddSaturating(balance, amount);
               RefreshResource(ItemDataResChange::Create(itemId, before, balance, true, reason));
           });
}

// Only the four resources can be spent here: a warehouse item is logged as unknown and refused.
// The checks come first, so a call without `isSpend` leaves before anything is written, counted or
// announced.
bool AccountProxy::CostItem(const std::string& itemId, int amount, Reason reason, bool isSpend, bool isMission) {
    if (IsNoItem(itemId)) {
        return true;
    }
    const Resource* resource = FindResource(itemId, amount);
    auto account = Account();
    if (!resource || !account || (*account).*resource->balance < amount) {
        return false;
    }
    if (!isSpend) {
        return true;
    }
    int& balance = (*account).*resource->balance;
    const int before = balance;
    // Subtracting in 64 bits keeps the step itself from overflowing before the result is brought
    // back into the range of int.
    balance = Saturated(std::int64_t{before} - amount);
    return SaveDB().Transaction([&] {
        if (isMission) {
            // Spending 30 coins moves the coin mission by 30. It shares the transaction with the
            // balance, so a refused save takes the progress back too.
            GetProxy<DailyMissionProxy>()->Progress(resource->spendingMissionId, amount);
        }
        RefreshResource(ItemDataResChange::Create(itemId, before, balance, false, reason));
        return SaveAccount(*account);
    });
}

// A trial run of CostItem. The reason passed has no effect, because the call returns before a
// message is made.
bool AccountProxy::isEnough(const std::string& itemId, int amount) {
    return CostItem(itemId, amount, Reason::ToUseCost, false, false);
}

// With a balance of 30, a price of 50 gives 20 and a price of 20 gives max(0, -10) = 0. An unknown
// item or a missing account also gives 0, so use isEnough to decide whether the player can pay.
int AccountProxy::Shortfall(const std::string& itemId, int amount) {
    if (IsNoItem(itemId)) {
        return 0;
    }
    const Resource* resource = FindResource(itemId, amount);
    const auto account = Account();
    return resource && account ? std::max(0, amount - (*account).*resource->balance) : 0;
}

void AccountProxy::RefreshResource(const ItemDataResChange& change) {
    // A change that names no item only asks for a redraw, and carries nothing that could pass for a balance.
    SendWhenSaved(AppActionId::RESOURCE_CHANGED, IsNoItem(change.ItemId) ? std::any() : std::any(change));
}

int AccountProxy::GetHint(const AccountRow& account, GateTypes gateType) {
    const char* itemId = HintItemOf(gateType);
    // The pointer needs no check, because both ids that HintItemOf can return are in Resources. An
    // id added there must be added to the table as well.
    return itemId ? account.*FindResource(itemId, 0)->balance : 0;
}

bool AccountProxy::AddHint(GateTypes gateType, int amount) {
    const char* itemId = HintItemOf(gateType);
    return itemId && AddHint(itemId, amount);
}

bool AccountProxy::AddHint(const std::string& itemId, int amount) {
    return AddItem(itemId, amount, Reason::Reward);
}

bool AccountProxy::CostHint(GateTypes gateType, int /*amount*/) {
    const char* itemId = HintItemOf(gateType);
    return itemId && CostHint(itemId, 1);
}

bool AccountProxy::CostHint(const std::string& itemId, int amount) {
    return CostItem(itemId, amount, Reason::ToUseCost);
}

// Level 1 needs 100, level 3 needs 300, and level 5 and all above it need 500.
int AccountProxy::GetNextLevelNeedExp(int level) {
    return std::min(level, MostWinsPerLevel) * ExpPerWin;
}

// A win raises the level once at most, and the experience then restarts at 0. At level 2 with 100,
// a win makes 200, which meets the 200 needed, so the result goes from level 2 with 100 to level 3
// with 0.
std::optional<AccountProxy::WinExp> AccountProxy::AddWinExp() {
    WinExp gain{.addedExp = ExpPerWin};
    const bool isSaved = ChangeAccount([&gain](AccountRow& account) {
        gain.fromLevel = account.UserLevel;
        gain.fromExp = account.UserExp;
        // Taken before the level changes, since the test below and the caller both need the
        // requirement of the old level.
        gain.needExp = GetNextLevelNeedExp(account.UserLevel);
        AddSaturating(account.UserExp, gain.addedExp);
        gain.isLevelUp = account.UserExp >= gain.needExp;
        if (gain.isLevelUp) {
            AddSaturating(account.UserLevel, 1);
            account.UserExp = 0;
        }
        gain.toLevel = account.UserLevel;
        gain.toExp = account.UserExp;
    });
    return isSaved ? std::optional(gain) : std::nullopt;
}

std::vector<ClientROTableRank> AccountProxy::GetAllRank() const {
    return ConfigDB().Table<ClientROTableRank>().All();
}

// ChangeAccount opens its own transaction inside this one, so the mission step and the counters
// are stored together or not at all.
bool AccountProxy::SaveBattleHistory(bool isWin) {
    return SaveDB().Transaction([&] {
        if (isWin) {
            GetProxy<DailyMissionProxy>()->ProgressOnce(TableConsts::Mission_Id_Win_Times);
        }
        return ChangeAccount([isWin](AccountRow& account) {
            AddSaturating(account.BattleCount, 1);
            AddSaturating(isWin ? account.WinCount : account.FailCount, 1);
        });
    });
}

// True until SaveBattleHistory has stored a first result, won or lost. A missing account answers
// false.
bool AccountProxy::IsBattleFirstTime() const {
    const auto account = Account();
    return account && account->BattleCount == 0;
}

bool AccountProxy::ChangeRate() {
    return ChangeAccount([](AccountRow& account) { account.IsRate = 1; });
}

bool AccountProxy::ChangeGoFb() {
    return ChangeAccount([](AccountRow& account) { account.IsGoFb = 1; });
}

bool AccountProxy::AddShareCount() {
    return ChangeAccount([](AccountRow& account) { AddSaturating(account.ShareCount, 1); });
}

bool AccountProxy::AddWatchTimes() {
    return ChangeAccount([](AccountRow& account) { AddSaturating(account.AdWatchTimes, 1); });
}

bool AccountProxy::AddGoldHintWatchTimes() {
    return ChangeAccount([](AccountRow& account) {
        AddSaturating(account.GoldHintWatchAD, 1);
        AddSaturating(account.AdWatchTimes, 1);
    });
}

// Clears the count whatever it had reached. AdWatchTimes, which AddGoldHintWatchTimes raises
// alongside it, keeps its total.
bool AccountProxy::CostGoldHintWatchTimes() {
    return ChangeAccount([](AccountRow& account) { account.GoldHintWatchAD = 0; });
}

// Zero means that no login has been recorded, so later calls leave the first time alone.
// IsSubscriptionDiscount measures from it.
void AccountProxy::SaveFirstLoginTime() {
    auto account = Account();
    if (!account || account->FirstLoginTime != 0) {
        return;
    }
    account->FirstLoginTime = PhoneSec();
    if (SaveAccount(*account)) {
        Log::Info("首次登陆时间 {}", account->FirstLoginTime);
    }
}

bool AccountProxy::ChangeNickName(const std::string& name) {
    return ChangeAccount([&](AccountRow& account) {
        account.NickName = name;
        // Queued after the edit, so that the message carries the row with its new name.
        SendWhenSaved(AppActionId::ACCOUNT_INFO_CHANGED, account);
    });
}

bool AccountProxy::ChangeNameNickCountry(const std::string& name, const std::string& country) {
    return ChangeAccount([&](AccountRow& account) {
        account.NickName = name;
        account.Country = country;
        SendWhenSaved(AppActionId::ACCOUNT_INFO_CHANGED, account);
    });
}

std::vector<ClientRWTableHistoryRecharge> AccountProxy::GetRecharges() const {
    return SaveDB().Table<ClientRWTableHistoryRecharge>().All();
}

std::optional<ClientRWTableHistoryRecharge> AccountProxy::GetRechargeHistory(const std::string& payPoint) const {
    using Purchase = ClientRWTableHistoryRecharge;
    return SaveDB().Table<Purchase>().Where(&Purchase::Point, payPoint).First();
}

bool AccountProxy::HasBuy(const std::string& payPoint) const {
    return GetRechargeHistory(payPoint).has_value();
}

bool AccountProxy::SaveHistoryRecharge(const std::string& orderId, float campaignBonus,
                                       const ClientROTablePayPoint& payData) {
    return SaveHistoryRecharge(ClientRWTableHistoryRecharge::Create(orderId, campaignBonus, payData), payData);
}

// The total paid and the purchase record are written before the missions move. If either is
// refused, the false returned undoes the whole purchase, and no message goes out.
bool AccountProxy::SaveHistoryRecharge(ClientRWTableHistoryRecharge record, const ClientROTablePayPoint& payData,
                                       bool isGrantedAgain) {
    return SaveDB().Transaction([&] {
        if (!ChangeAccount([&](AccountRow& account) { AddSaturating(account.Recharge, payData.Price); }) ||
            !SaveDB().Insert(record)) {
            return false;
        }
        DailyMissionProxy& missions = *GetProxy<DailyMissionProxy>();
        for (const char* mission : {TableConsts::Mission_Id_Recharge, TableConsts::Mission_Id_First_Recharge}) {
            if (isGrantedAgain) {
                missions.ProgressOnceAsClaimed(mission);
            } else {
                missions.ProgressOnce(mission);
            }
        }
        SendWhenSaved(AppActionId::RECHARGE_CHANGED, payData);
        return true;
    });
}

// Only 1 counts as on: 1 becomes 0, and any other value becomes 1.
bool AccountProxy::Flip(int AccountRow::*flag) {
    return ChangeAccount([flag](AccountRow& account) { account.*flag = account.*flag == 1 ? 0 : 1; });
}

void AccountProxy::SwitchSound() {
    if (Flip(&AccountRow::IsSoundOn)) {
        // UpdateAudio reads the row again, so it must follow the write, or it would apply the old
        // setting.
        UpdateAudio();
        SendWhenSaved(AppActionId::SETTING_CHANGED);
    }
}

void AccountProxy::SwitchMusic() {
    if (Flip(&AccountRow::IsMusicOn)) {
        UpdateAudio();
        SendWhenSaved(AppActionId::SETTING_CHANGED);
    }
}

void AccountProxy::SwitchQuality() {
    if (Flip(&AccountRow::IsQualityOn)) {
        RefreshQuality();
        SendWhenSaved(AppActionId::SETTING_CHANGED);
    }
}

void AccountProxy::ChangePrintLog(bool isOn) {
    if (ChangeAccount([isOn](AccountRow& account) { account.IsPrintLogOn = isOn ? 1 : 0; })) {
        SendWhenSaved(AppActionId::SETTING_CHANGED);
    }
}

// Without a ToolAudio instance the row is not read and nothing happens. The stored flags say "on"
// while the calls say "mute", hence the negations.
void AccountProxy::UpdateAudio() const {
    const ToolAudio* audio = ToolAudio::Instance();
    if (const auto account = audio ? Account() : std::nullopt) {
        audio->MuteSound(!account->IsSoundOnBool());
        audio->MuteMusic(!account->IsMusicOnBool());
    }
}

void AccountProxy::RefreshQuality() const {
    if (const auto account = Account()) {
        Screen::SetAntiAliasing(account->IsQualityOnBool() ? QualitySamples : 0);
        Log::Info("抗锯齿[0,2,4]={} 垂直同步[0,1,2]={}", Screen::AntiAliasing(), Screen::VerticalSyncCount);
    }
}

// The flag has to be stored before the reward is drawn, because DrawSubscriptionReward reads it
// from the row. When a subscription ends, that same check refuses the reward.
bool AccountProxy::ChangeSubscription(bool isSubscription) {
    if (!ChangeAccount([isSubscription](AccountRow& account) { account.SetSubscriptionBool(isSubscription); })) {
        return false;
    }
    // False also when it is not due. A write refused inside a transaction around takes that back whole; alone, the
    // reward is drawn at the next start.
    static_cast<void>(DrawSubscriptionReward());
    SendWhenSaved(AppActionId::SUBSCRIPTION_CHANGED);
    return true;
}

// Hands WriteWhileAllowed a condition and a payment. The reward follows the calendar day and not a
// span of 24 hours: drawn at 23:59, it is due again at 00:01.
bool AccountProxy::DrawSubscriptionReward() {
    const int now = PhoneSec();
    const std::string today = GetNowLocalTime();
    // Filled in by isDue for the log lines below. It stays empty when isDue refuses before it gets
    // that far.
    std::string last;
    // Read in the transaction that pays: the reward may have been drawn meanwhile, here or in a second copy.
    const auto isDue = [&] {
        const auto account = Account();
        // A draw time at or after now also refuses, so setting the clock back does not bring a
        // second reward.
        if (!account || !account->IsSubscriptionBool() || account->SubscriptionDrawTime >= now) {
            return false;
        }
        last = GetSecLocalTime(account->SubscriptionDrawTime);
        // Compares text, so both functions must give the date in one form that sorts in order of
        // time.
        return today > last;
    };
    const RewardSlots reward = {{TableConsts::Item_Id_Coin, SubscriberDailyCoins},
                                {TableConsts::Item_Id_Hint, 1},
                                {TableConsts::Item_Id_GoldHint, 1}};
    const auto grant = [&] {
        // The draw time is marked first, and the reward is added only if that succeeded. A failure
        // of either means that neither is kept.
        return ChangeAccount([now](AccountRow& account) { account.SubscriptionDrawTime = now; }) &&
               AddItem(reward, Reason::Reward);
    };
    if (WriteWhileAllowed(isDue, grant) != Written::Done) {
        Log::Info("领取订阅奖励失败 {} {}", last, today);
        return false;
    }
    Log::Info("领取订阅奖励成功 {} {}", last, today);
    return true;
}

// Subscribers are never due. For others the wait runs from the last showing stored by
// SaveShownSubscription: 86400 seconds if the player chose not to see it today, which is a full
// day and not until midnight, or else the interval from the settings.
bool AccountProxy::IsEnableSubscription2() const {
    const auto account = Account();
    if (!account || account->IsSubscriptionBool()) {
        return false;
    }
    const int interval =
        account->IsNotShowTodaySubscription2Bool() ? SecondsPerDay : Settings().IntervalSubscriptionPost;
    return SecondsSince(account->SubscriptionTime) >= interval;
}

bool AccountProxy::SaveShownSubscription() {
    return ChangeAccount([](AccountRow& account) { account.SubscriptionTime = PhoneSec(); });
}

bool AccountProxy::IsSubscriptionDiscount() const {
    const auto account = Account();
    return account && SecondsSince(account->FirstLoginTime) >= Settings().IntervalSubscriptionDiscount;
}

}  // namespace VeskGame
