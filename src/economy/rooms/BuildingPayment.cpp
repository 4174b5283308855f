#include "economy/rooms/BuildingPayment.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/data/DBManager.h"
#include "core/services/ToolLang.h"
#include "core/ui/Notices.h"
#include "runtime/system/Audio.h"

namespace VeskGame {

void PayForBuilding(const std::string& itemId, int amount, const std::function<bool()>& record) {
    AccountProxy& account = *GetProxy<AccountProxy>();
    if (!account.isEnough(itemId, amount)) {
        Audio::Play("Deny");
        ShowNotice(ToolLang::GetMsg(ToolLang::LANG_ShopBuyFail));
        return;
    }
    const auto payAndRecord = [&] {
        return account.CostItem(itemId, amount, AccountProxy::Reason::ToUseCost) && record();
    };
    if (SaveDB().Transaction(payAndRecord)) {
        Audio::Play("Coin");
    }
}

}  // namespace VeskGame
