/*
 * Gives paying, charging and claiming steps one shape: check, write, tell the player.
 * `WriteWhileAllowed` sorts the outcome into a `Written`, and `DoneOrTold` or `PaidOrTold` turns
 * that into a sound, a notice and a bool. `Claim` combines the two for rewards, and
 * `ClaimWithNotice` adds a notice of success.
 */
#include "economy/rewards/Claims.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/app/SaveNotices.h"
#include "core/services/ToolLang.h"
#include "core/ui/Notices.h"
#include "runtime/system/Audio.h"

namespace VeskGame {

Written WriteWhileAllowed(const std::function<bool()>& isAllowed, const std::function<bool()>& write) {
    // Starts as true so that a transaction that fails before the check has run is reported as
    // `NotSaved`. Only a check that answered false gives `NotAllowed`.
    bool isStillAllowed = true;
    const bool isWritten = SaveDB().Transaction([&] {
        isStillAllowed = isAllowed();
        return isStillAllowed && write();
    });
    return isWritten ? Written::Done : isStillAllowed ? Written::NotSaved : Written::NotAllowed;
}

bool DoneOrTold(Written result, const char* notAllowedKey) {
    if (result == Written::Done) {
        return true;
    }
    Audio::Play("Deny");
    if (result == Written::NotSaved) {
        ShowNotSavedNotice();
    } else if (notAllowedKey) {
        ShowNotice(ToolLang::GetMsg(notAllowedKey));
    }
    return false;
}

std::string RefusedPurchaseText(const std::string& itemId, int price) {
    const int missing = GetProxy<AccountProxy>()->Shortfall(itemId, price);
    const std::string key = "LANG_NotEnough_" + itemId;
    // The amount is named only if the resource has a text of its own. With 30 missing, the text
    // under `key` is filled with 30; without such a text the general one is shown.
    return missing > 0 && ToolLang::IsLocalized(key) ? ToolLang::GetMsg(key, missing)
                                                     : ToolLang::GetMsg(ToolLang::LANG_ShopBuyFail);
}

bool PaidOrTold(Written result, const std::string& itemId, int price) {
    // Only a refusal needs the price, so the other two outcomes go to `DoneOrTold`, which then
    // needs no key.
    if (result != Written::NotAllowed) {
        return DoneOrTold(result);
    }
    Audio::Play("Deny");
    ShowNotice(RefusedPurchaseText(itemId, price));
    return false;
}

bool Claim(const RewardSlots& rewards, const std::function<bool()>& isStillAllowed,
           const std::function<bool()>& markAsClaimed) {
    const Written result = WriteWhileAllowed(isStillAllowed, [&] {
        // The mark comes first, and the rewards are not granted if it fails. Both run in the
        // transaction of `WriteWhileAllowed`.
        return markAsClaimed() && GetProxy<AccountProxy>()->AddItem(rewards, AccountProxy::Reason::Reward);
    });
    // No key is passed, so a claim that is no longer allowed is answered by the "Deny" sound
    // alone.
    if (!DoneOrTold(result)) {
        return false;
    }
    Audio::Play("Reward");
    return true;
}

bool ClaimWithNotice(const RewardSlots& rewards, const std::function<bool()>& isStillAllowed,
                     const std::function<bool()>& markAsClaimed) {
    const bool isClaimed = Claim(rewards, isStillAllowed, markAsClaimed);
    if (isClaimed) {
        ShowNotice(ToolLang::GetMsg(ToolLang::LANG_RewardDrawSuc));
    }
    return isClaimed;
}

}  // namespace VeskGame
