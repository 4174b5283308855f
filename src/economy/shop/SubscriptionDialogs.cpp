/*
 * Runs two subscription offers on a shared base. The base ends either of them through the callback
 * in its panel data, on the close button or on PAY_DONE. The first dialog walks through pages by
 * an index that it keeps itself, while the second toggles a flag in the account and draws its mark
 * from there.
 */
#include "economy/shop/SubscriptionDialogs.h"

#include <algorithm>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/data/sql/Connection.h"
#include "core/diagnostics/WidgetQualityDetect.h"
#include "core/events/MessageBus.h"
#include "economy/shop/WidgetSubscription.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

REGISTER_COMPONENT(DialogSubscription1);
REGISTER_COMPONENT(DialogSubscription2);

void SubscriptionDialog::Fields(FieldList& fields) {
    fields.Optional("goCloseBtn", goCloseBtn);
    fields.Optional("subPage", subPage);
}

void SubscriptionDialog::OnBegin() {
    DialogBase::OnBegin();
    OnClick(goCloseBtn, this, &SubscriptionDialog::OnCloseBtnClick);
    AddAction(AppActionId::PAY_DONE, this, &SubscriptionDialog::OnPayDone);
}

void SubscriptionDialog::Refresh() {
    // The field is optional, so a dialog may come without this page.
    if (subPage) {
        subPage->Refresh();
    }
}

void SubscriptionDialog::OnCloseBtnClick() {
    // When the panel data is of another type, the close button does nothing.
    if (const auto* data = DataAs<BasePanelData>()) {
        data->CloseCallBack();
    }
}

void SubscriptionDialog::OnPayDone() {
    if (!IsLive()) {
        return;
    }
    // The close action switches windows, which would take the purchase's notice away unseen.
    const bool hasNotice = IsPanelOpening(PanelId::Dialog_Confirm);
    // Copied before the callback runs, because the confirm dialog may be gone afterwards.
    const std::any notice = hasNotice ? GetPanelById(PanelId::Dialog_Confirm)->PanelData : std::any();
    OnCloseBtnClick();
    // Opened again only if it was open before, so a payment without a notice does not bring up an
    // empty dialog.
    if (hasNotice) {
        OpenDialog(PanelId::Dialog_Confirm, notice);
    }
}

void DialogSubscription1::Fields(FieldList& fields) {
    SubscriptionDialog::Fields(fields);
    fields.Add("pages", pages);
    fields.Add("goBtns", goBtns);
}

void DialogSubscription1::OnBegin() {
    SubscriptionDialog::OnBegin();
    for (const Ref<Object>& button : goBtns) {
        OnClick(button, this, &DialogSubscription1::OnBtnClick);
    }
    DetectQuality(Owner(), true);
}

void DialogSubscription1::Refresh() {
    SubscriptionDialog::Refresh();
    for (size_t index = 0; index < pages.size(); ++index) {
        // At most one page is active: the one at CurrentIndex, which starts at 0. An index past
        // the last page leaves none active.
        pages[index]->SetActive(index == CurrentIndex);
    }
}

void DialogSubscription1::OnBtnClick(Object& button) {
    // The button's own position plus one is the next page: the button at position 0 gives 1, the
    // second page. The search finds its button because this handler is bound only to those in
    // goBtns.
    CurrentIndex = std::ranges::find(goBtns, &button, &Ref<Object>::Get) - goBtns.begin() + 1;
    Refresh();
}

void DialogSubscription2::Fields(FieldList& fields) {
    SubscriptionDialog::Fields(fields);
    fields.Optional("goBtnNoNotify", goBtnNoNotify);
    fields.Optional("goCheckMark", goCheckMark);
}

void DialogSubscription2::OnBegin() {
    SubscriptionDialog::OnBegin();
    OnClick(goBtnNoNotify, this, &DialogSubscription2::OnNoNotifyBtnClick);
}

void DialogSubscription2::Refresh() {
    SubscriptionDialog::Refresh();
    SetActive(goCheckMark, GetProxy<AccountProxy>()->Account().value().IsNotShowTodaySubscription2Bool());
}

void DialogSubscription2::OnNoNotifyBtnClick() {
    // The mark shows what the save holds.
    Sql::MayGoUnwritten(GetProxy<AccountProxy>()->ChangeAccount([](ClientRWTableAccount& account) {
        // Flips the flag as it stands in the account being changed, not as the mark shows it: set
        // becomes 0, unset becomes 1.
        account.IsNotShowTodaySubscription2 = account.IsNotShowTodaySubscription2Bool() ? 0 : 1;
    }));
    Refresh();
}

}  // namespace VeskGame
