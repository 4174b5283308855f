#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/account/ItemDataResChange.h"
#include "core/app/DataProxyBase.h"
#include "core/common/TableConsts.h"
#include "core/data/tables/ClientROTablePayPoint.h"
#include "core/data/tables/ClientROTableRank.h"
#include "core/data/tables/ClientROTableRewardData.h"
#include "core/data/tables/ClientROTableShop.h"
#include "core/data/tables/ClientRWTableAccount.h"
#include "core/data/tables/ClientRWTableHistoryRecharge.h"
#include "core/data/tables/ClientRWTableWareHouse.h"
#include "core/data/tables/RewardSlot.h"

namespace VeskGame {

/// Every operation on the player's account row: balances, experience, counters, purchases and settings.
///
/// A change answers whether it was written, and is announced only then. To pay and grant as one step, make both
/// calls inside `SaveDB().Transaction`.
class AccountProxy : public DataProxyBase {
public:
    using Reason = TableConsts::ItemChangeReasonTypes;

    /// What the experience of one won level did.
    struct WinExp {
        bool isLevelUp = false;
        int addedExp = 0;
        /// What `fromLevel` needs.
        int needExp = 0;
        int fromLevel = 0;
        int fromExp = 0;
        int toLevel = 0;
        int toExp = 0;
    };

    void Setup() override;

    /// Read afresh at each call.
    std::optional<ClientRWTableAccount> Account() const;
    [[nodiscard]] bool SaveAccount(const ClientRWTableAccount& account);
    /// Reads the row, lets `change` alter it and writes it back.
    [[nodiscard]] bool ChangeAccount(const std::function<void(ClientRWTableAccount&)>& change);
    void SaveDataOnExit();

    /// A resource goes to its balance and anything else to the warehouse. Granting no item succeeds.
    [[nodiscard]] bool AddItem(const ClientRWTableWareHouse& item, Reason reason);
    [[nodiscard]] bool AddItem(const std::string& itemId, int amount, Reason reason);
    [[nodiscard]] bool AddItem(const ClientROTableRewardData& reward, Reason reason);
    [[nodiscard]] bool AddItem(const ClientROTableShop& offer, Reason reason);
    /// Grants the slots in order, all of them or none.
    [[nodiscard]] bool AddItem(const RewardSlots& slots, Reason reason);
    [[nodiscard]] bool AddResource(const std::string& itemId, int amount, Reason reason);
    /// False when the balance is too low. Without `isSpend` it only tests; `isMission` counts the spending toward the
    /// daily missions.
    [[nodiscard]] bool CostItem(const std::string& itemId, int amount, Reason reason, bool isSpend = true,
                                bool isMission = true);
    bool isEnough(const std::string& itemId, int amount);
    /// How many of a resource a price of `amount` lacks: 0 when the player has enough, or when the price is free.
    int Shortfall(const std::string& itemId, int amount);
    /// Sends "RESOURCE_CHANGED" with the change.
    void RefreshResource(const ItemDataResChange& change);

    /// Normal levels use hints, and those of the extra chapters gold hints.
    static int GetHint(const ClientRWTableAccount& account, TableConsts::GateTypes gateType);
    [[nodiscard]] bool AddHint(TableConsts::GateTypes gateType, int amount);
    [[nodiscard]] bool AddHint(const std::string& itemId, int amount);
    /// Spends one hint, whatever the amount.
    [[nodiscard]] bool CostHint(TableConsts::GateTypes gateType, int amount);
    [[nodiscard]] bool CostHint(const std::string& itemId, int amount);

    static int GetNextLevelNeedExp(int level);
    /// None when it could not be written.
    [[nodiscard]] std::optional<WinExp> AddWinExp();
    std::vector<ClientROTableRank> GetAllRank() const;

    [[nodiscard]] bool SaveBattleHistory(bool isWin);
    bool IsBattleFirstTime() const;
    [[nodiscard]] bool ChangeRate();
    [[nodiscard]] bool ChangeGoFb();
    [[nodiscard]] bool AddShareCount();
    [[nodiscard]] bool AddWatchTimes();
    [[nodiscard]] bool AddGoldHintWatchTimes();
    [[nodiscard]] bool CostGoldHintWatchTimes();
    void SaveFirstLoginTime();
    /// These two send "ACCOUNT_INFO_CHANGED" with the `ClientRWTableAccount`.
    [[nodiscard]] bool ChangeNickName(const std::string& name);
    [[nodiscard]] bool ChangeNameNickCountry(const std::string& name, const std::string& country);

    std::vector<ClientRWTableHistoryRecharge> GetRecharges() const;
    std::optional<ClientRWTableHistoryRecharge> GetRechargeHistory(const std::string& payPoint) const;
    bool HasBuy(const std::string& payPoint) const;
    /// Records a completed purchase, and sends "RECHARGE_CHANGED" with the `ClientROTablePayPoint`.
    [[nodiscard]] bool SaveHistoryRecharge(const std::string& orderId, float campaignBonus,
                                           const ClientROTablePayPoint& payData);
    /// Records a purchase as the record has it, its moment included. A purchase granted again after the saves went
    /// back counts the missions that it completes as claimed: whether they were is what the moment put back lost.
    [[nodiscard]] bool SaveHistoryRecharge(ClientRWTableHistoryRecharge record, const ClientROTablePayPoint& payData,
                                           bool isGrantedAgain = false);

    void SwitchSound();
    void SwitchMusic();
    void SwitchQuality();
    void ChangePrintLog(bool isOn);
    /// These two apply the stored settings.
    void UpdateAudio() const;
    void RefreshQuality() const;

    [[nodiscard]] bool ChangeSubscription(bool isSubscription);
    /// Grants the subscriber's reward, once for each day of the device's calendar.
    [[nodiscard]] bool DrawSubscriptionReward();
    /// Whether the second subscription offer is due.
    bool IsEnableSubscription2() const;
    [[nodiscard]] bool SaveShownSubscription();
    bool IsSubscriptionDiscount() const;

private:
    [[nodiscard]] bool Flip(int ClientRWTableAccount::*flag);
};

}  // namespace VeskGame
