/*
 * Shows and drives the savings plan. Each tick runs RefreshReward, which advances the plan through
 * RebateProxy and then redraws the countdown and the coins. The buttons change only with a full
 * Refresh or on REBATE_COIN_CHANGED. The plan itself stays in the proxy, and the dialog reads it
 * anew each time.
 */
#include "economy/rewards/paid/DialogRebate.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/DurationTexts.h"
#include "core/common/GlobalVariables.h"
#include "core/events/MessageBus.h"
#include "core/services/ToolLang.h"
#include "economy/rewards/paid/RebateProxy.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

REGISTER_COMPONENT(DialogRebate);

void DialogRebate::Fields(FieldList& fields) {
    DialogBase::Fields(fields);
    fields.Add("goIsRebate", goIsRebate);
    fields.Add("goNotRebate", goNotRebate);
    fields.Add("goBtnBuy", goBtnBuy);
    fields.Add("goBtnDraw", goBtnDraw);
    fields.Add("costAmountLabel", costAmountLabel);
    fields.Add("drawAmountLabel", drawAmountLabel);
    fields.Add("coolDownLabel", coolDownLabel);
    fields.Optional("termsLabel", termsLabel);
}

void DialogRebate::OnBegin() {
    DialogBase::OnBegin();
    OnClick(goBtnBuy, this, &DialogRebate::OnBuyBtnClicked);
    OnClick(goBtnDraw, this, &DialogRebate::OnDrawBtnClicked);
    // Its handler redraws just the buttons. The message can come from UpdateSec within
    // RefreshReward, which a full Refresh would enter again.
    AddAction(AppActionId::REBATE_COIN_CHANGED, this, &DialogRebate::OnRebateCoinChanged);
}

void DialogRebate::Refresh() {
    // Goes first because it may add coins, and RefreshBtn then decides from them whether the draw
    // button shows.
    RefreshReward();
    RefreshBtn();
    RefreshContent();
}

void DialogRebate::RefreshReward() {
    RebateProxy& rebate = *GetProxy<RebateProxy>();
    // Has to come before the labels: it sets LeftSec and may raise the amount that they show.
    rebate.UpdateSec();
    coolDownLabel->SetText(ToClockHHMMSS(rebate.LeftSec));
    drawAmountLabel->SetText("x" + NumberText(rebate.GetRewardAmount()));
}

void DialogRebate::RefreshBtn() {
    const RebateProxy& rebate = *GetProxy<RebateProxy>();
    goIsRebate->SetActive(rebate.IsRebateEnable());
    goNotRebate->SetActive(!rebate.IsRebateEnable());
    goBtnDraw->SetActive(rebate.IsDrawEnable());
    // Too few coins bring no notice, so the button itself shows it.
    goBtnBuy->GetComponent<Button>()->SetInteractable(
        GetProxy<AccountProxy>()->isEnough(TableConsts::Item_Id_Coin, Settings().RebateCostCoin));
}

void DialogRebate::RefreshContent() {
    const GlobalVariables& settings = Settings();
    costAmountLabel->SetText(NumberText(settings.RebateCostCoin));
    // The terms quote the same settings that RebateProxy calculates with, so the text follows any
    // change to them.
    SetText(termsLabel, ToolLang::GetMsg("LANG_Rebate_Terms", settings.RebateCoinAdded,
                                         ToRentHours(settings.RebateInterval), settings.RebateCoinMax));
}

void DialogRebate::OnBuyBtnClicked() {
    GetProxy<RebateProxy>()->BuyRebate();
    // BuyRebate sends no REBATE_COIN_CHANGED, so without this the buttons would still show the
    // plan as not bought.
    Refresh();
}

void DialogRebate::OnDrawBtnClicked() {
    GetProxy<RebateProxy>()->DrawCoin();
    // The message from DrawCoin redraws only the buttons; this brings the amount up to date as
    // well.
    Refresh();
}

}  // namespace VeskGame
