#include "economy/shop/ShopProxy.h"

#include <cmath>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/app/SaveNotices.h"
#include "core/common/ItemIds.h"
#include "core/data/DBManager.h"
#include "core/events/MessageBus.h"
#include "core/services/ToolLang.h"
#include "core/ui/Notices.h"
#include "economy/rewards/paid/CampaignProxy.h"
#include "economy/rewards/paid/MonthCardProxy.h"
#include "economy/shop/IAPManager.h"
#include "runtime/base/Saturating.h"
#include "runtime/system/Audio.h"

namespace VeskGame {
namespace {

bool IsRecorded(const std::string& orderId) {
    using Purchase = ClientRWTableHistoryRecharge;
    return !orderId.empty() && SaveDB().Table<Purchase>().Where(&Purchase::OrderId, orderId).Count() > 0;
}

}  // namespace

void ShopProxy::Pay(const ClientROTablePayPoint& payPoint) {
    IAPManager::Instance()->BuyProductID(payPoint);
}

bool ShopProxy::OnPayDone(bool isSucc, const std::string& payPointId, const std::string& orderId) {
    const auto payPoint = GetItemByPayPoint(payPointId);
    bool isNew = true;
    const bool isGranted = isSucc && payPoint && SaveDB().Transaction([&] {
        // A purchase that another copy of the game recorded meanwhile is not granted twice.
        isNew = !IsRecorded(orderId);
        return isNew && GrantAndRecord(*payPoint, orderId);
    });
    if (!isNew) {
        return true;
    }
    if (isSucc && payPoint && !isGranted) {
        // The store keeps the purchase open, and offers it again at the next start.
        Audio::Play("Deny");
        ShowNotSavedNotice();
    } else {
        ShowPurchaseNotice(isGranted);
    }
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
    const float factor = IsCurrency(itemId) ? GetProxy<CampaignProxy>()->GetCampaignBonus() : 0;
    const auto bonus = static_cast<std::int64_t>(std::floor(factor * static_cast<float>(amount)));
    return GetProxy<AccountProxy>()->AddItem(itemId, Saturated(amount + bonus), AccountProxy::Reason::Purchase);
}

bool ShopProxy::GrantAndRecord(const ClientROTablePayPoint& payPoint, const std::string& orderId) {
    AccountProxy& account = *GetProxy<AccountProxy>();
    const RewardSlots slots = payPoint.Rewards();
    const bool isMonthCard = payPoint.Id == MonthCardProxy::PayPointId;
    return SaveDB().Transaction([&] {
        return AddItemWithCampaign(slots[0].itemId, slots[0].amount) &&
               account.AddItem(RewardSlots(slots.begin() + 1, slots.end()), AccountProxy::Reason::Purchase) &&
               account.SaveHistoryRecharge(orderId, GetProxy<CampaignProxy>()->GetCampaignBonus(), payPoint) &&
               (!isMonthCard || GetProxy<MonthCardProxy>()->BuyMonthCard(TableConsts::MonthCardTypes::Month)) &&
               (!payPoint.IsSubscription() || account.ChangeSubscription(true));
    });
}

void ShowPurchaseNotice(bool isSucc) {
    Audio::Play(isSucc ? "Coin" : "Deny");
    ShowNotice(ToolLang::GetMsg(isSucc ? ToolLang::LANG_ShopBuySucc : ToolLang::LANG_ShopBuyFail));
}

}  // namespace VeskGame
