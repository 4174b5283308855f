/*
 * Shows the shop window and switches its subscription area between the offer and the bought state.
 * The start of the panel and each PAY_DONE message lead to Refresh, which reads the account
 * afresh, so the panel keeps no copy of the subscription state that could go stale.
 */
#include "economy/shop/PanelShop.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/GlobalVariables.h"
#include "core/events/MessageBus.h"
#include "core/events/WidgetTimer.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Browser.h"
#include "runtime/ui/Grid.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

REGISTER_COMPONENT(PanelShop);

void PanelShop::Fields(FieldList& fields) {
    PanelBase::Fields(fields);
    fields.Add("bundleGrid", bundleGrid);
    fields.Add("goVipRootBuy", goVipRootBuy);
    fields.Add("goVipRootBuyDone", goVipRootBuyDone);
    fields.Optional("goBtnPrivacyPolicy", goBtnPrivacyPolicy);
    fields.Optional("goBtnTermsOfService", goBtnTermsOfService);
}

void PanelShop::OnBegin() {
    PanelBase::OnBegin();
    OnClick(goBtnPrivacyPolicy, this, [] { OpenUrl(Settings().PrivacyUrl); });
    OnClick(goBtnTermsOfService, this, [] { OpenUrl(Settings().ToSUrl); });
    AddAction(AppActionId::PAY_DONE, this, &PanelShop::OnPayDone);
    DelayDoAction(Owner(), Bind(this, &PanelShop::Refresh), 0);
}

void PanelShop::Refresh() {
    const bool isSubscriber = GetProxy<AccountProxy>()->Account().value().IsSubscriptionBool();
    goVipRootBuy->SetActive(!isSubscriber);
    goVipRootBuyDone->SetActive(isSubscriber);
    // Laid out last, once it is settled which of the two roots is active.
    bundleGrid->Reposition();
}

void PanelShop::OnPayDone() {
    // PAY_DONE is sent for failed purchases too; the refresh then reads the same state again.
    if (IsLive()) {
        Refresh();
    }
}

}  // namespace VeskGame
