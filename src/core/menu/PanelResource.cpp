/*
 * Fills the resource bar from the account and the star and charm proxies, and picks the parts to
 * show by the window that the bar belongs to. Refresh does all of it, both when the bar is shown
 * and when RESOURCE_CHANGED arrives, so the owning window must be set before the bar is shown.
 */
#include "core/menu/PanelResource.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/events/MessageBus.h"
#include "core/ui/UIController.h"
#include "economy/rooms/BuildingProxy.h"
#include "play/levels/BattleProxy.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/ProgressBar.h"

namespace VeskGame {

REGISTER_COMPONENT(PanelResource);

void PanelResource::Fields(FieldList& fields) {
    PanelBase::Fields(fields);
    fields.Add("goLevelRoot", goLevelRoot);
    fields.Optional("labelLevel", labelLevel);
    fields.Optional("sliderExp", sliderExp);
    fields.Add("goStarRoot", goStarRoot);
    fields.Optional("labelStar", labelStar);
    fields.Add("goCharmRoot", goCharmRoot);
    fields.Optional("labelCharm", labelCharm);
    fields.Optional("labelCoin", labelCoin);
    fields.Add("goHintRoot", goHintRoot);
    fields.Optional("labelNormalHint", labelNormalHint);
    fields.Optional("labelGoldHint", labelGoldHint);
    fields.Optional("goBtnCoin", goBtnCoin);
}

void PanelResource::OnBegin() {
    PanelBase::OnBegin();
    OnClick(goBtnCoin, this, &PanelResource::OnBtnCoinClick);
    AddAction(AppActionId::RESOURCE_CHANGED, this, &PanelResource::OnResourceChanged);
}

void PanelResource::Refresh() {
    const auto account = GetProxy<AccountProxy>()->Account();
    // Without an account nothing is touched, and the bar keeps what it showed before.
    if (!account) {
        return;
    }
    SetText(labelCoin, NumberText(account->Coin));

    // The shop and the win window do without the level; the hints below appear in the shop alone.
    goLevelRoot->SetActive(!IsBelong(PanelId::Window_Shop) && !IsBelong(PanelId::Window_GameWin));
    SetText(labelLevel, std::to_string(account->UserLevel));
    if (sliderExp) {
        const int need = AccountProxy::GetNextLevelNeedExp(account->UserLevel);
        // The casts make the division a fractional one: 30 of 120 points give 0.25.
        sliderExp->SetValue(static_cast<float>(account->UserExp) / static_cast<float>(need));
    }

    RefreshStarsOrCharm();

    goHintRoot->SetActive(IsBelong(PanelId::Window_Shop));
    SetText(labelNormalHint, NumberText(account->Hint));
    SetText(labelGoldHint, NumberText(account->GoldHint));
}

// Exactly one of the two roots is active after this: charm in the building window, stars
// elsewhere. Only the label of the active one is written.
void PanelResource::RefreshStarsOrCharm() {
    const bool isInRoom = IsBelong(PanelId::Window_Building);
    goStarRoot->SetActive(!isInRoom);
    goCharmRoot->SetActive(isInRoom);
    if (isInRoom) {
        SetText(labelCharm, NumberText(GetProxy<BuildingProxy>()->GetCharm()));
    } else {
        const BattleProxy& battle = *GetProxy<BattleProxy>();
        // Won stars over all stars, each number formatted by itself before they are joined.
        SetText(labelStar, NumberText(battle.GetWinStar()) + "/" + NumberText(battle.GetTotalStar()));
    }
}

void PanelResource::OnBtnCoinClick() {
    OpenPanel(PanelId::Window_Shop);
}

}  // namespace VeskGame
