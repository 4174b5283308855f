/*
 * Shows the sum of all purchases, and redraws it when RECHARGE_CHANGED is sent.
 */
#include "economy/rewards/paid/DialogFirstChargeBonus.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/events/MessageBus.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

REGISTER_COMPONENT(DialogFirstChargeBonus);

void DialogFirstChargeBonus::Fields(FieldList& fields) {
    DialogBase::Fields(fields);
    fields.Add("labelRecharge", labelRecharge);
}

void DialogFirstChargeBonus::OnBegin() {
    DialogBase::OnBegin();
    AddAction(AppActionId::RECHARGE_CHANGED, this, &DialogFirstChargeBonus::OnRechargeChanged);
}

// Needs a loaded account, since value() throws without one.
void DialogFirstChargeBonus::RefreshLabel() {
    // The sum stands under its caption as a plain number, not as a price.
    const int cents = GetProxy<AccountProxy>()->Account().value().Recharge;
    // Turns cents into whole units: 1999 gives 19.99, 1950 gives 19.5 and 2000 gives 20. Dividing
    // by 100.0 and not by 100 keeps the cents.
    labelRecharge->SetText(Localization::Current().Number(cents / 100.0, 2, TrailingZeros::Dropped));
}

}  // namespace VeskGame
