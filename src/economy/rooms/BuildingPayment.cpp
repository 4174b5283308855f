#include "economy/rooms/BuildingPayment.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/app/SaveNotices.h"
#include "core/services/ToolLang.h"
#include "core/ui/Notices.h"
#include "economy/rewards/Claims.h"
#include "runtime/system/Audio.h"

namespace VeskGame {

bool RecordBuilding(const std::function<bool()>& record) {
    if (SaveDB().Transaction(record)) {
        return true;
    }
    Audio::Play("Deny");
    ShowNotSavedNotice();
    return false;
}

void PayForBuilding(const std::string& itemId, int amount, const std::function<bool()>& record) {
    AccountProxy& account = *GetProxy<AccountProxy>();
    const auto isAffordable = [&] { return account.isEnough(itemId, amount); };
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
