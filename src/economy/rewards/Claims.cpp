#include "economy/rewards/Claims.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/data/DBManager.h"
#include "core/services/ToolLang.h"
#include "core/ui/Notices.h"
#include "runtime/system/Audio.h"

namespace VeskGame {

bool Claim(const RewardSlots& rewards, const std::function<bool()>& markAsClaimed) {
    const bool isClaimed = SaveDB().Transaction(
        [&] { return markAsClaimed() && GetProxy<AccountProxy>()->AddItem(rewards, AccountProxy::Reason::Reward); });
    Audio::Play(isClaimed ? "Reward" : "Deny");
    return isClaimed;
}

bool ClaimWithNotice(const RewardSlots& rewards, const std::function<bool()>& markAsClaimed) {
    const bool isClaimed = Claim(rewards, markAsClaimed);
    if (isClaimed) {
        ShowNotice(ToolLang::GetMsg(ToolLang::LANG_RewardDrawSuc));
    }
    return isClaimed;
}

}  // namespace VeskGame
