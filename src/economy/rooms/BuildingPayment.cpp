#include "economy/rooms/BuildingPayment.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/app/SaveNotices.h"
#include "core/services/ToolLang.h"
#include "core/ui/Notices.h"
#include "economy/rewards/Claims.h"
#include "runtime/system/Audio.h"

namespace VeskGame {

namespace {

bool Holds(const std::function<bool()>& isAllowed) {
    return !isAllowed || isAllowed();
}

}  // namespace

bool RecordBuilding(const std::function<bool()>& record, const std::function<bool()>& isAllowed) {
    const Written result = WriteWhileAllowed([&] { return Holds(isAllowed); }, record);
    if (result == Written::Done) {
        return true;
    }
    Audio::Play("Deny");
    if (result == Written::NotSaved) {
        ShowNotSavedNotice();
    }
    return false;
}

void PayForBuilding(const std::string& itemId, int amount, const std::function<bool()>& record,
                    const std::function<bool()>& isAllowed) {
    AccountProxy& account = *GetProxy<AccountProxy>();
    const auto isAffordable = [&] { return Holds(isAllowed) && account.isEnough(itemId, amount); };
    const auto payAndRecord = [&] {
        return account.CostItem(itemId, amount, AccountProxy::Reason::ToUseCost) && record();
    };
    const Written result = isAffordable() ? WriteWhileAllowed(isAffordable, payAndRecord) : Written::NotAllowed;
    if (result == Written::Done) {
        Audio::Play("Coin");
        return;
    }
    Audio::Play("Deny");
    if (result == Written::NotSaved) {
        ShowNotSavedNotice();
    } else {
        ShowNotice(ToolLang::GetMsg(ToolLang::LANG_ShopBuyFail));
    }
}

}  // namespace VeskGame
