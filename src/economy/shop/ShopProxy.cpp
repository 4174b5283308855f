/*
 * Hands purchases to the store and turns finished ones into items plus a row of the recharge
 * history. Live orders arrive through OnPayDone, and orders lost to a restore of the saves through
 * GrantRestoredOrders or GrantListedOrders; all of them end in GrantAndRecord. The history row,
 * looked up by order id, keeps an order from being granted twice, so the goods and their row have
 * to be written in one transaction.
 */
#include "economy/shop/ShopProxy.h"

#include <cmath>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/app/SaveNotices.h"
#include "core/common/GameTime.h"
#include "core/common/ItemIds.h"
#include "core/data/DBManager.h"
#include "core/data/saves/MendedRows.h"
#include "core/data/saves/RestoredOrders.h"
#include "core/events/MessageBus.h"
#include "core/services/ToolLang.h"
#include "core/ui/Notices.h"
#include "economy/rewards/paid/CampaignProxy.h"
#include "economy/rewards/paid/MonthCardProxy.h"
#include "economy/rewards/paid/RechargeProxy.h"
#include "economy/shop/IAPManager.h"
#include "runtime/base/Log.h"
#include "runtime/base/Saturating.h"
#include "runtime/system/Audio.h"

namespace VeskGame {
namespace {

bool IsRecorded(const std::string& orderId) {
    using Purchase = ClientRWTableHistoryRecharge;
    // An empty id matches nothing, so orders without an id are not taken for repeats of one
    // another.
    return !orderId.empty() && SaveDB().Table<Purchase>().Where(&Purchase::OrderId, orderId).Count() > 0;
}

}  // namespace

void ShopProxy::Pay(const ClientROTablePayPoint& payPoint) {
    IAPManager::Instance()->BuyProductID(payPoint);
}

bool ShopProxy::OnPayDone(bool isSucc, const std::string& payPointId, const std::string& orderId) {
    const auto payPoint = GetItemByPayPoint(payPointId);
    bool isNew = true;
    // The pay point is tested before the transaction because the lambda dereferences it. If the
    // transaction is not entered, isNew stays true and the code below treats the order as a failed
    // one.
    const bool isGranted = isSucc && payPoint && SaveDB().Transaction([&] {
        // A purchase that another copy of the game recorded meanwhile is not granted twice.
        isNew = !IsRecorded(orderId);
        const auto record =
            ClientRWTableHistoryRecharge::Create(orderId, GetProxy<CampaignProxy>()->GetCampaignBonus(), *payPoint);
        // A repeated order returns false here just as a failed write does; isNew tells the two
        // apart afterwards.
        return isNew && GrantAndRecord(*payPoint, record);
    });
    // The goods are in the save from an earlier delivery, so the caller hears true, without a
    // second notice or PAY_DONE.
    if (!isNew) {
        return true;
    }
    if (isSucc && payPoint && !isGranted) {
        // The store keeps the purchase open, and offers it again at the next start.
        Audio::Play("Deny");
        ShowNotSavedNotice();
    } else {
        // Reached after a grant, after a purchase that did not succeed, and for an id that the pay
        // point table lacks. The last two show the failure notice.
        ShowPurchaseNotice(isGranted);
    }
    // Sent for failures as well, with the outcome as its value, so the message alone does not mean
    // that something was bought.
    SendAction(AppActionId::PAY_DONE, isGranted);
    return isGranted;
}

std::optional<ClientROTablePayPoint> ShopProxy::GetItemByPayPoint(const std::string& payPointId) const {
    return ConfigDB().Table<ClientROTablePayPoint>().Where(&ClientROTablePayPoint::Id, payPointId).First();
}

std::vector<ClientROTablePayPoint> ShopProxy::GetAllPayPoints() const {
    return ConfigDB().Table<ClientROTablePayPoint>().All();
}

bool ShopProxy::AddItemWithCampaign(const std::string& itemId, int amount) {
    return AddItemWithBonus(itemId, amount, GetProxy<CampaignProxy>()->GetCampaignBonus());
}

bool ShopProxy::AddItemWithBonus(const std::string& itemId, int amount, float campaignBonus) {
    const float factor = IsCurrency(itemId) ? campaignBonus : 0;
    // The bonus is a share of the amount, rounded down and added on top, and only currencies get
    // it. With an amount of 30 and a bonus of 0.25, 7.5 becomes 7 and 37 are added. The sum is
    // made in 64 bits before Saturated narrows it.
    const auto bonus = static_cast<std::int64_t>(std::floor(factor * static_cast<float>(amount)));
    return GetProxy<AccountProxy>()->AddItem(itemId, Saturated(amount + bonus), AccountProxy::Reason::Purchase);
}

bool ShopProxy::GrantAndRecord(const ClientROTablePayPoint& payPoint, const ClientRWTableHistoryRecharge& record,
                               bool isRestored) {
    AccountProxy& account = *GetProxy<AccountProxy>();
    // The row needs at least one slot, since the first is read directly. Only that one goes
    // through the campaign bonus; the rest are added as they stand.
    const RewardSlots slots = payPoint.Rewards();
    const bool isMonthCard = payPoint.Id == MonthCardProxy::PayPointId;
    // A card given again after a restore counts its days as drawn up to the latest day that the save knows: the
    // moment put back may hold draws of fewer of them.
    const auto giveCard = [&] {
        return isRestored ? MendedRows::RebuildMonthCard(SaveDB(), ConfigDB(), payPoint.Id)
                          : GetProxy<MonthCardProxy>()->BuyMonthCard(TableConsts::MonthCardTypes::Month);
    };
    // Only the order's goods come again: the gifts that paying reached were given, or not, in the moment lost.
    const auto before = account.Account();
    // Read before anything is granted, so that WithholdReachedSince gets the total from before
    // this order.
    const int rechargeBefore = before ? before->Recharge : 0;
    return SaveDB().Transaction([&] {
        // The steps run in order and the first that fails ends the chain with false. The bonus
        // comes from the record, not from the campaign running now, so a restored order gets the
        // bonus stored with it.
        return AddItemWithBonus(slots[0].itemId, slots[0].amount, record.CampaignBonus) &&
               account.AddItem(RewardSlots(slots.begin() + 1, slots.end()), AccountProxy::Reason::Purchase) &&
               account.SaveHistoryRecharge(record, payPoint, isRestored) && (!isMonthCard || giveCard()) &&
               (!payPoint.IsSubscription() || account.ChangeSubscription(true)) &&
               (!isRestored || GetProxy<RechargeProxy>()->WithholdReachedSince(rechargeBefore));
    });
}

void ShopProxy::GrantRestoredOrders() {
    for (const SaveRestoredOrder& order : RestoredOrders::Pending(SaveDB())) {
        const auto payPoint = GetItemByPayPoint(order.Point);
        // This entry stands for the store's whole list, not for one order, and stays pending for
        // GrantListedOrders.
        if (order.IsStoreList()) {
            continue;
        }
        const ClientRWTableHistoryRecharge record = {
            .OrderId = order.OrderId, .Point = order.Point, .CampaignBonus = order.CampaignBonus, .Time = order.Time};
        // Unwritten, the order stays owed and is granted at the next start.
        Sql::MayGoUnwritten(SaveDB().Transaction([&] {
            // An order already in the history, or one whose pay point is not in the table, counts
            // as given, so that it leaves the pending list instead of coming back at each start.
            const bool isGiven = IsRecorded(order.OrderId) || !payPoint || GrantAndRecord(*payPoint, record, true);
            // Marked in the same transaction as the grant, so the game cannot end between the two
            // and leave a granted order pending.
            return isGiven && RestoredOrders::Granted(SaveDB(), order);
        }));
        Log::Warning("the purchase {} of {} was granted again after the restore", order.OrderId, order.Point);
    }
}

void ShopProxy::GrantListedOrders(const std::vector<StoreProduct>& listed) {
    const auto pending = RestoredOrders::Pending(SaveDB());
    const auto storeList = std::ranges::find_if(pending, &SaveRestoredOrder::IsStoreList);
    // Without such an entry no restore is waiting for the store's list, and the listed orders are
    // left alone.
    if (storeList == pending.end()) {
        return;
    }
    Sql::MayGoUnwritten(SaveDB().Transaction([&] {
        for (const StoreProduct& order : listed) {
            const auto payPoint = GetItemByPayPoint(order.definition.id);
            // A card given again counts its days from the order's own day.
            const int paid = order.purchased > 0 ? Saturated(order.purchased) : PhoneSec();
            const ClientRWTableHistoryRecharge record = {
                .OrderId = order.transactionId, .Point = order.definition.id, .Time = paid};
            // Orders with an unknown pay point, without an id or with a history row are passed
            // over. A failed grant returns before the entry is marked as granted, so the list
            // stays owed.
            if (payPoint && !order.transactionId.empty() && !IsRecorded(order.transactionId) &&
                !GrantAndRecord(*payPoint, record, true)) {
                return false;
            }
        }
        return RestoredOrders::Granted(SaveDB(), *storeList);
    }));
}

void ShowPurchaseNotice(bool isSucc) {
    Audio::Play(isSucc ? "Coin" : "Deny");
    ShowNotice(ToolLang::GetMsg(isSucc ? ToolLang::LANG_ShopBuySucc : ToolLang::LANG_ShopBuyFail));
}

}  // namespace VeskGame
